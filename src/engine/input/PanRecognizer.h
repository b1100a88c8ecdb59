#pragma once

#include "engine/input/GestureRecognizer.h"

namespace engine {

// Two- or more-finger drag. Reports the movement of the fingers' centre since
// the last report in pixels (deltaX, deltaY, y up). The movement is measured
// only over fingers that were down in both frames, so a finger landing or
// lifting mid-gesture makes no jump: the pan goes on from where the remaining
// fingers are.
class PanRecognizer : public GestureRecognizer {
 public:
  PanRecognizer();

  // Distance in pixels the centre must travel before the pan begins.
  float thresholdPixels = 8.0f;

  float deltaX = 0;
  float deltaY = 0;
  // Total movement since the pan began.
  float distanceX = 0;
  float distanceY = 0;

 protected:
  void trackStart() override;
  bool accumulate(std::span<const GestureTouch> before, std::span<const GestureTouch> now) override;
  bool hasMovement() const override;
  void publishMovement() override;
  void publishNothing() override;

 private:
  float pendingX_ = 0, pendingY_ = 0;
  float travelX_ = 0, travelY_ = 0;
};

}  // namespace engine
