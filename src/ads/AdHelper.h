#pragma once
// Pacing of interstitial advertisements. An interstitial may be shown from
// the start of the app; once one has closed, the next may be shown 300 s
// later. The wait is wall-clock time: it runs on while the app is in the
// background (the scheduled tick runs on game time, which stops there, so
// the time away is taken off when the app comes back).
//
// Bookkeeping of the wait, as players and tests rely on it:
//   StartTimer()   ready := false, timeRemaining := 300, _startTime := now,
//                  tick in timeRemaining seconds of game time
//   PauseTimer()   (sent to the background) cancel the tick, _pauseTime := now,
//                  timeRemaining -= now - _startTime
//   RefreshTimer() (focus regained) timeRemaining -= now - _pauseTime; ready
//                  at once when nothing is left, else tick in timeRemaining s
// PauseTimer always measures from the start of the wait, also on a second
// background period within one wait: a wait of 300 s started at t = 0, away
// from 100 to 150 and again from 200 to 210, is over at t = 210.
//
// Ready means both: the wait is over (or none has started yet) and the
// advertising service has an interstitial loaded to show now. Without one
// (offline, nothing loaded yet, a card already up) the action goes ahead at
// once, as within a wait, so leaving a level still considers the rating
// prompt and a restart is not held for a card that never comes. The wait's
// rules are the same either way.
//
// Kept alive (a single instance); it is GameHelper's ad service, so leaving,
// continuing and restarting a level ask it first.

#include <cstdint>
#include <functional>

#include "data/ServiceHolders.h"
#include "engine/Timers.h"
#include "foundation/Singleton.h"

class AdHelper : public Singleton<AdHelper>, public IAdService {
 public:
  enum class InterstitialAdState : std::int32_t { Back = 0, Next = 1, Refresh = 2 };

  static constexpr std::int32_t TARGET_DURATION_SEC = 300;

  // Seconds on the clock the wait is measured with. Defaults to the app's
  // wall clock (engine::Services::wallClock); tests set their own.
  static inline std::function<double()> clock;
  static double Now();

  float timeRemaining = 0.0f;
  double _startTime = 0.0;
  double _pauseTime = 0.0;
  bool isPaused = false;
  bool isShowingInterstital = false;
  InterstitialAdState _adState = InterstitialAdState::Back;

  // Whether the next interstitial may be shown and the service has one to
  // show; every caller asks first.
  bool isReady() const override { return _isReady && ServiceHasInterstitial(); }
  // The pacing alone: the wait is over.
  bool waitOver() const { return _isReady; }
  // The advertising service has an interstitial loaded and no card is up.
  static bool ServiceHasInterstitial();

  // Asks the advertising service for an interstitial. Does not touch isReady.
  void ShowInterstitialAd(InterstitialAdState adState);
  void ShowInterstitialAdForBack() override { ShowInterstitialAd(InterstitialAdState::Back); }
  void ShowInterstitialAd(InterstitialReason reason) override {
    ShowInterstitialAd(static_cast<InterstitialAdState>(reason));
  }

  void StartTimer();
  void PauseTimer();
  void RefreshTimer();
  // The end of the wait.
  void _tick() { _isReady = true; }
  // Whether a tick is scheduled (tests).
  bool tickScheduled() const { return tick_.isAlive(); }

  void awake() override;
  void onDestroy() override;
  void onApplicationPause(bool paused) override;
  void onApplicationFocus(bool focused) override;

 private:
  void schedule();

  bool _isReady = true;
  engine::Timer tick_;
};
