#pragma once
// Where an object shows on screen, for taps by name and hit tests.
#include "engine/Math.h"

namespace engine {

class GameObject;

// The screen rectangle (pixels of the drawable, y up) of an object: its
// RectTransform's rectangle when it is on a canvas; otherwise the bounds of
// its drawables (and its children's) as the topmost camera that sees its
// layer shows them; otherwise a zero-size rectangle at its position. False
// when the object is inactive, or is in the world and no camera sees it.
bool screenRectOf(GameObject& go, Rect& out);

}  // namespace engine
