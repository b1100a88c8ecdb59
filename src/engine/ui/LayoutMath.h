#pragma once

#include <cstddef>
#include <vector>

#include "engine/Math.h"

namespace engine::ui {

// Where a block of children sits inside a layout group when it does not fill
// it, named like text alignment.
enum class TextAnchor {
  UpperLeft,
  UpperCenter,
  UpperRight,
  MiddleLeft,
  MiddleCenter,
  MiddleRight,
  LowerLeft,
  LowerCenter,
  LowerRight,
};

// Horizontal fraction (0 left, 0.5 centre, 1 right) and vertical fraction
// (0 top, 0.5 middle, 1 bottom) of an alignment.
float alignX(TextAnchor a);
float alignY(TextAnchor a);

// Inner margins of a layout group (canvas units). Negative values are allowed
// and pull the children outwards, as some screens' layouts ask.
struct Padding {
  float left = 0, right = 0, top = 0, bottom = 0;
};

// Rectangles (lower-left corner, y up) for children placed one after another
// inside `box`: left to right for a horizontal row, top to bottom for a
// vertical column. Each child keeps its size; on the row's cross axis it is
// aligned within the padded box, and the whole run is aligned along the main
// axis when it is shorter (or longer) than the box. When `stretchCross` is set
// every child takes the whole padded cross size.
std::vector<Rect> layoutLine(const Rect& box, const std::vector<Vec2>& sizes, bool horizontal,
                             const Padding& padding, float spacing, TextAnchor alignment,
                             bool stretchCross = false);

// Grid of equal cells filled row by row from the top left. `columns` fixes the
// number of columns; 0 fits as many as the padded width allows (at least one).
std::vector<Rect> layoutGrid(const Rect& box, std::size_t count, Vec2 cellSize, Vec2 spacing,
                             const Padding& padding, TextAnchor alignment, int columns = 0);

// Columns a flexible grid fits into `width` (at least one).
int gridColumnsFor(float width, float cellWidth, float spacingX, const Padding& padding);

}  // namespace engine::ui
