/*
 * Averages the fingers' displacement into two sums, a pending one that each report empties and a
 * travel one that lasts until trackStart() and decides when the pan may begin.
 */
#include "engine/input/PanRecognizer.h"

#include <cmath>

namespace engine {

PanRecognizer::PanRecognizer() {
  minimumNumberOfTouchesToTrack = 2;
  maximumNumberOfTouchesToTrack = 3;
}

void PanRecognizer::trackStart() {
  pendingX_ = pendingY_ = 0;
  travelX_ = travelY_ = 0;
}

bool PanRecognizer::accumulate(std::span<const GestureTouch> before,
                               std::span<const GestureTouch> now) {
  if (!before.empty()) {
    float dx = 0, dy = 0;
    // Fingers are paired by index, so both spans must list them in the same order.
    for (std::size_t i = 0; i < before.size(); ++i) {
      dx += now[i].x - before[i].x;
      dy += now[i].y - before[i].y;
    }
    dx /= static_cast<float>(before.size());
    dy /= static_cast<float>(before.size());
    pendingX_ += dx;
    pendingY_ += dy;
    travelX_ += dx;
    travelY_ += dy;
  }
  // Net displacement counts, not path length: 6 pixels right and 6 back give 0.
  return std::hypot(travelX_, travelY_) >= thresholdPixels;
}

bool PanRecognizer::hasMovement() const {
  return pendingX_ != 0 || pendingY_ != 0;
}

void PanRecognizer::publishMovement() {
  deltaX = pendingX_;
  deltaY = pendingY_;
  if (state() == GestureState::Began) distanceX = distanceY = 0;
  distanceX += deltaX;
  distanceY += deltaY;
  pendingX_ = pendingY_ = 0;
}

void PanRecognizer::publishNothing() {
  deltaX = deltaY = 0;
  if (!isRunning()) distanceX = distanceY = 0;
}

}  // namespace engine
