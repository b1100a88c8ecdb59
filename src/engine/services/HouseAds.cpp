/*
 * Tracks one full-screen card and the banner, and moves the card through load, show, countdown and
 * end. A load sets a flag, a show uses that flag up and starts the countdown, and update runs the
 * countdown down frame by frame. close, skip and update all end a card through finish, which
 * clears the state first and then calls the matching callback if one is set.
 */
#include "engine/services/HouseAds.h"

#include "engine/services/Log.h"
#include "engine/services/Services.h"

namespace engine {

std::optional<AdsMode> parseAdsMode(const std::string& text) {
  if (text == "normal") return AdsMode::Normal;
  if (text == "instant") return AdsMode::Instant;
  if (text == "none") return AdsMode::None;
  return std::nullopt;
}

bool HouseAds::isReachable() {
  return !Services::instance().offline();
}

HouseAds& HouseAds::instance() {
  static HouseAds ads;
  return ads;
}

void HouseAds::showBanner() {
  if (mode_ == AdsMode::None) return;
  bannerShown_ = true;
}

// Our cards are part of the game, so a request loads one at once.
void HouseAds::loadInterstitial() {
  if (mode_ != AdsMode::None) interstitialLoaded_ = true;
}

void HouseAds::loadRewarded() {
  if (mode_ != AdsMode::None) rewardedLoaded_ = true;
}

bool HouseAds::showInterstitial() {
  if (!interstitialLoaded_ || showing_ != Kind::None) return false;
  interstitialLoaded_ = false;
  showing_ = Kind::Interstitial;
  // Both kinds of card share this counter: an interstitial, a rewarded card and another
  // interstitial get creatives 0, 1 and 2, and the fourth card gets 0 again.
  creative_ = shownCount_++ % kCreatives;
  left_ = kInterstitialCountdown;
  log::line("ads: interstitial shown");
  return true;
}

bool HouseAds::showRewarded() {
  if (!rewardedLoaded_ || showing_ != Kind::None) return false;
  rewardedLoaded_ = false;
  showing_ = Kind::Rewarded;
  creative_ = shownCount_++ % kCreatives;
  left_ = kRewardedCountdown;
  log::line("ads: rewarded shown");
  return true;
}

void HouseAds::finish(Kind kind, bool rewarded) {
  // The card goes before the callback runs, so a callback may show the next one.
  showing_ = Kind::None;
  left_ = 0.0f;
  if (kind == Kind::Interstitial) {
    log::line("ads: interstitial closed");
    if (onInterstitialClosed) onInterstitialClosed();
  } else if (kind == Kind::Rewarded) {
    log::line(rewarded ? "ads: rewarded completed" : "ads: rewarded skipped");
    auto& cb = rewarded ? onRewardedCompleted : onRewardedSkipped;
    if (cb) cb();
  }
}

void HouseAds::close() {
  if (canClose()) finish(Kind::Interstitial, false);
}

void HouseAds::skip() {
  if (showing_ == Kind::Rewarded) finish(Kind::Rewarded, false);
}

void HouseAds::update(float dt) {
  if (showing_ == Kind::None) return;
  if (mode_ == AdsMode::Instant) {
    finish(showing_, true);
    return;
  }
  // An interstitial waits at zero until close is called; a rewarded card finishes in the same
  // update that reaches zero.
  left_ = left_ > dt ? left_ - dt : 0.0f;
  if (showing_ == Kind::Rewarded && left_ <= 0.0f) finish(Kind::Rewarded, true);
}

// Assigning a fresh object also drops the three callbacks, so they must be set again afterwards.
void HouseAds::reset() {
  *this = HouseAds();
}

}  // namespace engine
