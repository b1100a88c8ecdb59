#pragma once
#include "engine/gfx/Renderer.h"

namespace app {

// The part of a window the game draws in. The screens are laid out for phone
// shapes, from height / width = `wideRatio` (1.6) to `tallRatio` (2.1666667);
// a desktop window may have any shape, so a wider window gets bars at the
// sides and a taller one bars above and below, and the game keeps the nearest
// phone shape in the middle at full pixel size. Pixels, top-left origin.
engine::PixelRect fitFrame(int width, int height, float wideRatio, float tallRatio);

}  // namespace app
