#pragma once
// Small 2D helpers of the board and the token. Angles on the board run in
// degrees clockwise from straight up; a point at distance d and angle a is
// (d sin a, d cos a).
#include <cmath>

#include "engine/Math.h"

namespace bm {

using Vec2f = engine::Vec2;
inline float Dot(Vec2f a, Vec2f b) {
  return a.x * b.x + a.y * b.y;
}
inline float Length(Vec2f a) {
  return std::sqrt(a.x * a.x + a.y * a.y);
}

inline constexpr float kPi = 3.1415927f;
inline float DegToRad(float deg) {
  return deg / 180.0f * kPi;
}

// The board's polar convention: clockwise from up.
inline Vec2f PolarPoint(float dist, float angleDeg) {
  float r = DegToRad(angleDeg);
  return {dist * std::sin(r), dist * std::cos(r)};
}

inline bool NearlyEqual(float a, float b) {
  return std::fabs(a - b) < 0.0001f;
}

}  // namespace bm
