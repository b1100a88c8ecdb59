#pragma once

class NumberUtils {
 public:
  // Maps t linearly from a1..a2 onto b1..b2, unclamped, in single precision:
  // (t - a1) * ((b2 - b1) / (a2 - a1)) + b1. a1 must differ from a2.
  static float LerpRange(float t, float a1, float a2, float b1, float b2) {
    return (t - a1) * ((b2 - b1) / (a2 - a1)) + b1;
  }
};
