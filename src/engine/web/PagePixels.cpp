/*
 * Sizes the canvas's drawable and maps pointer positions into the game's frame, using the sizes
 * last given to setCanvas() and setFrame().
 */
#include "engine/web/PagePixels.h"

#include <algorithm>
#include <cmath>

namespace engine::web {

DrawableSize drawableFor(double cssWidth, double cssHeight, double pixelRatio) {
  // Written as a negation so that NaN also becomes 1.
  if (!(pixelRatio > 0)) pixelRatio = 1;
  auto side = [&](double css) {
    const double px = std::round(std::max(0.0, css) * pixelRatio);
    // The cap comes before the cast, since an int cannot hold every double.
    return std::max(1, static_cast<int>(std::min(px, 32768.0)));
  };
  return {side(cssWidth), side(cssHeight)};
}

void PagePixels::setCanvas(double cssWidth, double cssHeight, DrawableSize drawable) {
  cssW_ = cssWidth;
  cssH_ = cssHeight;
  drawable_ = drawable;
}

void PagePixels::setFrame(const PixelRect* frame) {
  framed_ = frame != nullptr;
  if (frame) frame_ = *frame;
}

Vec2 PagePixels::toFrame(double cssX, double cssY) const {
  // Each axis scales by its own ratio: the drawable was rounded per side.
  const double sx = cssW_ > 0 ? drawable_.width / cssW_ : 1.0;
  const double sy = cssH_ > 0 ? drawable_.height / cssH_ : 1.0;
  const double x = cssX * sx, y = cssY * sy;
  if (!framed_) return {static_cast<float>(x), static_cast<float>(drawable_.height - y)};
  // With a canvas of 200 x 100, a drawable of 400 x 200 and a frame 300 x 200 at (50, 0), the
  // point (100, 25) becomes (150, 150).
  return {static_cast<float>(x - frame_.x), static_cast<float>(frame_.y + frame_.h - y)};
}

float pageDpi(double pixelRatio, bool coarsePointer) {
  if (!(pixelRatio > 0)) pixelRatio = 1;
  return static_cast<float>((coarsePointer ? 160.0 : 96.0) * pixelRatio);
}

}  // namespace engine::web
