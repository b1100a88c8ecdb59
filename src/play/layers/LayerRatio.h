#pragma once
// The screen's shape as the layer layouts use it: r = height / width of the
// output in pixels, and L(a, b), the value a on a screen of ratio 1.6 and b on
// one of 2.1666667, straight-line and unclamped in between and beyond.
#include "data/GameHelper.h"
#include "engine/gfx/Canvas.h"
#include "foundation/NumberUtils.h"

namespace LayerRatio {

inline float current() {
  int w = 0, h = 0;
  engine::engineScreenSize(w, h);
  if (w <= 0 || h <= 0) return GameHelper::highRatio;
  return static_cast<float>(h) / static_cast<float>(w);
}

inline float L(float r, float a, float b) {
  return NumberUtils::LerpRange(r, GameHelper::lowRatio, GameHelper::highRatio, a, b);
}

}  // namespace LayerRatio
