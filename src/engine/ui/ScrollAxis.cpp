/*
 * Moves one scroll position in three ways: drag() places it under the finger, and update() either
 * coasts it on the remaining velocity or springs it back into range. During a drag update() only
 * measures speed, which endDrag() then keeps for the fling or drops.
 */
#include "engine/ui/ScrollAxis.h"

#include <algorithm>
#include <cmath>

namespace engine::ui {

namespace {
// Past the end the content follows the finger less and less.
float rubber(float over, float view) {
  // The result starts at 0.55 of the pull and approaches `view` however far the pull goes: 100
  // past the end of a 400 window gives about 48.
  if (view <= 0) return 0;
  const float a = std::abs(over);
  return (1.0f - 1.0f / (a * 0.55f / view + 1.0f)) * view * (over < 0 ? -1.0f : 1.0f);
}
}  // namespace

bool ScrollAxis::moving() const {
  return dragging_ || velocity != 0 || overshoot() != 0;
}

void ScrollAxis::setRange(float lo, float hi) {
  minimum = lo;
  maximum = std::max(lo, hi);
  // An elastic axis left outside a shrunken range is not moved here; update() springs it back.
  if (movement == Movement::Clamped) position = std::clamp(position, minimum, maximum);
}

float ScrollAxis::overshoot() const {
  if (movement == Movement::Unrestricted) return 0;
  if (position < minimum) return position - minimum;
  if (position > maximum) return position - maximum;
  return 0;
}

void ScrollAxis::beginDrag() {
  dragging_ = true;
  dragOrigin_ = position;
  dragAmount_ = 0;
  velocity = 0;
  springVelocity_ = 0;
  lastFramePosition_ = position;
  stillTime_ = 0;
}

void ScrollAxis::drag(float delta) {
  if (!dragging_) beginDrag();
  dragAmount_ += delta;
  // The rubber band is worked out from the whole travel, not added to the last result, so a finger
  // going back retraces its path.
  float p = dragOrigin_ + dragAmount_;
  if (movement == Movement::Elastic) {
    if (p < minimum)
      p = minimum + rubber(p - minimum, viewSize);
    else if (p > maximum)
      p = maximum + rubber(p - maximum, viewSize);
  } else if (movement == Movement::Clamped) {
    p = std::clamp(p, minimum, maximum);
  }
  position = p;
}

void ScrollAxis::endDrag() {
  dragging_ = false;
  // A finger that rested before lifting does not fling.
  if (!inertia || stillTime_ >= kRestBeforeLift) velocity = 0;
}

void ScrollAxis::jumpTo(float p) {
  position = movement == Movement::Unrestricted ? p : std::clamp(p, minimum, maximum);
  velocity = 0;
  springVelocity_ = 0;
  dragOrigin_ = position;
  dragAmount_ = 0;
}

void ScrollAxis::update(float dt) {
  if (dt <= 0) return;
  if (dragging_) {
    // The speed of the finger over the last frames, smoothed so one jittery
    // frame does not decide the fling; a finger held still brings it to 0.
    const float v = (position - lastFramePosition_) / dt;
    velocity += (v - velocity) * std::min(1.0f, dt * 10.0f);
    stillTime_ = position == lastFramePosition_ ? stillTime_ + dt : 0.0f;
    lastFramePosition_ = position;
    return;
  }
  const float over = overshoot();
  if (over != 0 && movement == Movement::Elastic) {
    // Critically damped spring back to the nearest end.
    const float target = position - over;
    const float omega = 2.0f / std::max(elasticity, 0.001f);
    const float x = omega * dt;
    // Approximates exp(-x) and stays between 0 and 1 for long frames. With elasticity 0.1, content
    // resting 100 past the end is about 95.6 past it after 1/60 s.
    const float e = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    const float change = position - target;
    const float temp = (springVelocity_ + omega * change) * dt;
    springVelocity_ = (springVelocity_ - omega * temp) * e;
    float next = target + (change + temp) * e;
    // The spring only nears its end, so crossing it or coming within 0.01 counts as arrival.
    if ((change > 0) != (next - target > 0) || std::abs(next - target) < 0.01f) {
      next = target;
      springVelocity_ = 0;
    }
    position = next;
    velocity = 0;
    return;
  }
  springVelocity_ = 0;
  if (velocity != 0) {
    // The power of dt makes the slowdown independent of the frame rate. Decay alone would leave a
    // tiny speed for long, so anything below 1 becomes 0.
    velocity *= std::pow(decelerationRate, dt);
    if (std::abs(velocity) < 1.0f) velocity = 0;
    position += velocity * dt;
    if (movement == Movement::Clamped) {
      const float c = std::clamp(position, minimum, maximum);
      if (c != position) velocity = 0;
      position = c;
    }
  }
}

}  // namespace engine::ui
