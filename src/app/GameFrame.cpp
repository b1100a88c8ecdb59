/*
 * Fits the nearest allowed shape into a window and centres it.
 */
#include "app/GameFrame.h"

#include <cmath>

namespace app {

engine::PixelRect fitFrame(int width, int height, float wideRatio, float tallRatio) {
  if (width <= 0 || height <= 0) return {0, 0, width, height};
  const auto tallest = static_cast<int>(std::lround(static_cast<double>(width) * tallRatio));
  if (height > tallest) return {0, (height - tallest) / 2, width, tallest};
  const auto lowest = static_cast<int>(std::lround(static_cast<double>(width) * wideRatio));
  if (height < lowest) {
    // A 1000 by 1000 window with wideRatio 1.6 is lower than 1600, so it gets a frame 625 wide at
    // x = 187.
    const auto w = static_cast<int>(std::lround(static_cast<double>(height) / wideRatio));
    return {(width - w) / 2, 0, w, height};
  }
  return {0, 0, width, height};
}

}  // namespace app
