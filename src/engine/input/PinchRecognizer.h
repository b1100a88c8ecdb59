#pragma once

#include "engine/input/GestureRecognizer.h"

namespace engine {

// Two- (or three-) finger pinch. Reports scaleMultiplier: the change of the fingers'
// spread since the last report (above 1 when they spread, below 1 when they
// close). Like the pan, it only compares fingers present in both frames, so
// fingers landing or lifting do not make the zoom jump.
class PinchRecognizer : public GestureRecognizer {
 public:
  PinchRecognizer();

  // Relative change of spread (0.01 = 1 %) before the pinch begins.
  float threshold = 0.01f;
  // Reported multiplier = 1 + (spread change - 1) × zoomSpeed.
  float zoomSpeed = 1.0f;

  float scaleMultiplier = 1.0f;
  // Spread now (mean finger distance from their centre), pixels.
  float spread = 0;

 protected:
  void trackStart() override;
  bool accumulate(std::span<const GestureTouch> before, std::span<const GestureTouch> now) override;
  bool hasMovement() const override;
  void publishMovement() override;
  void publishNothing() override;

 private:
  double pending_ = 1.0;  // spread ratio not yet reported
  double travel_ = 1.0;   // spread ratio since tracking began
};

}  // namespace engine
