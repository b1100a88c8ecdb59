#pragma once
#include <cmath>

class MathUtils {
 public:
  // True when the two values differ by less than 0.0001.
  static bool IsEqualFloat(float p1, float p2) { return std::fabs(p1 - p2) < 0.0001f; }
};
