#pragma once
// How a page's CSS pixels become the game's pixels. The canvas is laid out in
// CSS pixels; its drawable holds CSS size x devicePixelRatio pixels, so the
// game is sharp on a phone. Input arrives in CSS pixels from the canvas's top
// left and goes to the game in the frame's pixels with y up, as on the
// desktop.
#include "engine/Math.h"
#include "engine/gfx/Renderer.h"

namespace engine::web {

struct DrawableSize {
  int width = 0, height = 0;
  bool operator==(const DrawableSize&) const = default;
};

// The drawable for a canvas of cssWidth x cssHeight at `pixelRatio`, each
// side rounded to the nearest pixel and at least one pixel.
DrawableSize drawableFor(double cssWidth, double cssHeight, double pixelRatio);

// Maps pointer positions from the canvas's CSS pixels to the game's frame.
class PagePixels {
 public:
  void setCanvas(double cssWidth, double cssHeight, DrawableSize drawable);
  // The game's frame within the drawable (top-left origin), or null for all of it.
  void setFrame(const PixelRect* frame);

  // A point in CSS pixels from the canvas's top left to the frame's pixels,
  // y up from the frame's bottom edge. Points on the bars fall outside the frame.
  Vec2 toFrame(double cssX, double cssY) const;

  DrawableSize drawable() const { return drawable_; }

 private:
  double cssW_ = 0, cssH_ = 0;
  DrawableSize drawable_;
  bool framed_ = false;
  PixelRect frame_;
};

// Dots per inch the game's layout is given: a CSS pixel is a phone's
// density-independent pixel (1/160 inch) on a touch screen and a desktop
// screen's 1/96 inch otherwise.
float pageDpi(double pixelRatio, bool coarsePointer);

}  // namespace engine::web
