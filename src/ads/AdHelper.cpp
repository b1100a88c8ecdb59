/*
 * Keeps the wait between interstitials as a remaining time plus one scheduled tick that sets the
 * ready flag. Going to the background cancels the tick and takes off the time run so far;
 * regaining focus takes off the time away, then either ends the wait or schedules the rest.
 */
#include "ads/AdHelper.h"

#include "data/GameHelper.h"
#include "engine/services/HouseAds.h"
#include "engine/services/Services.h"

double AdHelper::Now() {
  return clock ? clock() : engine::Services::instance().wallClock();
}

void AdHelper::awake() {
  Singleton<AdHelper>::awake();
  if (gameObject()->isDestroyed()) return;  // a second one
  GameHelper::adService = this;
}

void AdHelper::onDestroy() {
  tick_.cancel();
  // Clears the pointer only if it is its own, so destroying a duplicate leaves the kept instance
  // registered.
  if (GameHelper::adService == this) GameHelper::adService = nullptr;
  Singleton<AdHelper>::onDestroy();
}

bool AdHelper::ServiceHasInterstitial() {
  const engine::HouseAds& ads = engine::HouseAds::instance();
  return ads.isInterstitialLoaded() && ads.showing() == engine::HouseAds::Kind::None;
}

void AdHelper::ShowInterstitialAd(InterstitialAdState adState) {
  engine::HouseAds::instance().showInterstitial();
  _adState = adState;
  isShowingInterstital = true;
}

void AdHelper::StartTimer() {
  _isReady = false;
  isShowingInterstital = false;
  timeRemaining = static_cast<float>(TARGET_DURATION_SEC);
  _startTime = Now();
  schedule();
}

void AdHelper::PauseTimer() {
  if (_isReady) return;
  tick_.cancel();
  _pauseTime = Now();
  timeRemaining -= static_cast<float>(_pauseTime - _startTime);
}

void AdHelper::RefreshTimer() {
  if (_isReady) return;
  timeRemaining -= static_cast<float>(Now() - _pauseTime);
  // Paused 100 s into a wait, 200 s remain: 50 s away leaves a 150 s tick, 250 s away ends the
  // wait here.
  if (timeRemaining <= 0.0f) {
    _isReady = true;
    return;
  }
  schedule();
}

void AdHelper::schedule() {
  tick_.cancel();
  tick_ = after(timeRemaining, [this] { _tick(); });
}

void AdHelper::onApplicationPause(bool paused) {
  // A repeated pause must not subtract the elapsed time twice.
  if (!paused || isPaused) return;
  PauseTimer();
  isPaused = true;
}

void AdHelper::onApplicationFocus(bool focused) {
  if (!focused || !isPaused) return;
  RefreshTimer();
  isPaused = false;
}
