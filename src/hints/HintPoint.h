#pragma once
// Points of the hint line and the route: world units, board centred on the
// origin; the third coordinate is carried along but never read.
#include <cmath>


struct HintPoint {
  float x = 0.0f;
  float y = 0.0f;
  float z = 0.0f;

  friend bool operator==(const HintPoint&, const HintPoint&) = default;
};

inline float PlaneDistance(const HintPoint& a, const HintPoint& b) {
  return std::hypot(a.x - b.x, a.y - b.y);
}

// The game's range mapping: t from a1..a2 onto b1..b2, unclamped, in single
// precision and in this order of operations.
inline float HintLerpRange(float t, float a1, float a2, float b1, float b2) {
  return (t - a1) * ((b2 - b1) / (a2 - a1)) + b1;
}

inline bool NearlyEqualAngle(float a, float b) { return std::fabs(a - b) < 0.0001f; }

