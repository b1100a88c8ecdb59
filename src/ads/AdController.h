#pragma once
// The bridge from the advertising service's completion callbacks to the
// game's AdEvent: it also starts the pacing wait after every interstitial
// and asks for the next advertisement of the kind that finished. Lives with
// the splash set's long-lived objects (kept alive); listens while active.
#include "engine/Component.h"

class AdController : public engine::Component {
 public:
  void onEnable() override;
  void onDisable() override;

  // The three callbacks (public so tests can call them directly).
  void OnInterstitialClosed();
  void OnRewardedCompleted();
  void OnRewardedSkipped();
};
