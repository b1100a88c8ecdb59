#pragma once
// Looks of the token: a pulsing direction arrow, the body's shine with its
// squash and bounce, and the target marker's picture.
#include <functional>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Tween.h"

class PlayerArrow : public engine::Component {
 public:
  // Shown arrows draw; hidden ones keep pulsing unseen.
  void SetShown(bool shown);
  bool shown() const { return shown_; }
  void start() override;
  // What switches the picture's drawing (set by whoever draws the arrow).
  std::function<void(bool)> onShownChanged;

 private:
  bool shown_ = true;
};

class PlayerEffect : public engine::Component {
 public:
  float location = 0.0f;  // "_Location": where the shine is across the body, 0..1
  float defaultScale = 1.0f;
  float interval = 2.0f;
  float nextTime = 0.0f;

  void awake() override;
  void start() override;
  void onDestroy() override;
  void HoldAtStart();  // jump the shine to its beginning and hold it
  void Restart();      // play it again from its beginning

 private:
  void Build();
  engine::Sequence shinySequence;
  bool held_ = false;
};

class Target : public engine::Component {
 public:
  // The chosen target picture is applied by whoever draws the marker.
  static inline std::function<void(Target&)> applyCharacter;
  void awake() override {
    if (applyCharacter) applyCharacter(*this);
  }
};
