/*
 * Tracks zoom as products of frame-to-frame spread ratios, one emptied by each report and one kept
 * since trackStart() to test the threshold.
 */
#include "engine/input/PinchRecognizer.h"

#include <cmath>

namespace engine {

namespace {
// Mean distance of the fingers from their centre.
float spreadOf(std::span<const GestureTouch> t) {
  if (t.size() < 2) return 0;
  float cx = 0, cy = 0;
  for (const GestureTouch& g : t) cx += g.x, cy += g.y;
  cx /= static_cast<float>(t.size());
  cy /= static_cast<float>(t.size());
  float s = 0;
  for (const GestureTouch& g : t) s += std::hypot(g.x - cx, g.y - cy);
  return s / static_cast<float>(t.size());
}
}  // namespace

PinchRecognizer::PinchRecognizer() {
  minimumNumberOfTouchesToTrack = 2;
  maximumNumberOfTouchesToTrack = 3;
}

void PinchRecognizer::trackStart() {
  pending_ = 1.0;
  travel_ = 1.0;
}

bool PinchRecognizer::accumulate(std::span<const GestureTouch> before,
                                 std::span<const GestureTouch> now) {
  spread = spreadOf(now);
  const float s0 = spreadOf(before);
  // Fingers closer than a pixel give no usable ratio.
  if (before.size() >= 2 && s0 >= 1.0f && spread >= 1.0f) {
    const double r = static_cast<double>(spread) / s0;
    // Ratios multiply rather than add: a spread going 100, 110, 121 gives 1.1 × 1.1 = 1.21.
    pending_ *= r;
    travel_ *= r;
  }
  return std::abs(travel_ - 1.0) >= threshold;
}

bool PinchRecognizer::hasMovement() const {
  // Rounding can leave a product just off 1, so an exact comparison would report movement that is
  // not there.
  return std::abs(pending_ - 1.0) > 1e-7;
}

void PinchRecognizer::publishMovement() {
  // Only the part away from 1 is scaled: a ratio of 1.1 at speed 2 reports 1.2.
  scaleMultiplier = static_cast<float>(1.0 + (pending_ - 1.0) * zoomSpeed);
  pending_ = 1.0;
}

void PinchRecognizer::publishNothing() {
  scaleMultiplier = 1.0f;
}

}  // namespace engine
