#pragma once

#include "engine/Math.h"

namespace engine {
class GameObject;
}

namespace engine::ui {

// Where a widget lies on the window: the bridge from the canvas's anchored
// rectangles to window pixels (y up) that hit tests and drags use.
struct WidgetSpace {
  // The object's rectangle in its own space (pivot at the origin).
  Rect rect;
  // Its own space to window pixels (y up) and back.
  Mat3 toScreen;
  Mat3 toLocal;
  // Draw order of its canvas (higher is drawn later, on top).
  long long canvasOrder = 0;
};

// False when the object is not under an active canvas.
bool widgetSpace(const GameObject& go, WidgetSpace& out);

// Whether a window pixel (y up) lies on the object's rectangle.
bool containsScreenPoint(const GameObject& go, Vec2 pixel);

// A window-pixel movement expressed in the object's own space (canvas units
// when the object is not scaled).
Vec2 screenDeltaToLocal(const GameObject& go, Vec2 pixelDelta);

}  // namespace engine::ui
