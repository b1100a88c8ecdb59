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

inline bool NearlyEqualAngle(float a, float b) {
  return std::fabs(a - b) < 0.0001f;
}
