#pragma once
// The swipe detector component a token object carries. Its settings are in
// force while it is the detector created or enabled last; detection itself
// (one press at a time, one publication per press) is shared.
#include "engine/Component.h"
#include "player/SwipeDetector.h"

class SwipeManager : public engine::Component {
 public:
  SwipeSettings settings;

  void awake() override { Activate(); }
  void onEnable() override { Activate(); }
  void update(float dt) override;

  // The frame's input, as the detector reads it.
  static SwipeInputFrame ReadInput();

 private:
  void Activate();
};
