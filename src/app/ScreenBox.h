#pragma once
#include "engine/Component.h"
#include "engine/gfx/Renderer.h"

namespace app {

// Where an object of the program's own screens is drawn, in renderer pixels
// (top-left origin): lets scripts find and tap it, and taps hit it.
class ScreenBox : public engine::Component {
 public:
  engine::PixelRect rect;
  bool contains(float x, float yDown) const {
    return x >= rect.x && x < rect.x + rect.w && yDown >= rect.y && yDown < rect.y + rect.h;
  }
};

}  // namespace app
