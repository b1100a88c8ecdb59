/*
 * Pure arithmetic that turns a box, sizes and an alignment into rectangles, without touching any
 * object. Both layouts first measure the whole block, then give the alignment fraction of the
 * leftover space to the leading side. Rectangles are y up, while the vertical fraction grows
 * downwards, so rows are measured down from a top edge and each height is subtracted to reach the
 * lower corner.
 */
#include "engine/ui/LayoutMath.h"

#include <algorithm>
#include <cmath>

namespace engine::ui {

float alignX(TextAnchor a) {
  switch (a) {
    case TextAnchor::UpperLeft:
    case TextAnchor::MiddleLeft:
    case TextAnchor::LowerLeft:
      return 0.0f;
    case TextAnchor::UpperCenter:
    case TextAnchor::MiddleCenter:
    case TextAnchor::LowerCenter:
      return 0.5f;
    default:
      return 1.0f;
  }
}

float alignY(TextAnchor a) {
  switch (a) {
    case TextAnchor::UpperLeft:
    case TextAnchor::UpperCenter:
    case TextAnchor::UpperRight:
      return 0.0f;
    case TextAnchor::MiddleLeft:
    case TextAnchor::MiddleCenter:
    case TextAnchor::MiddleRight:
      return 0.5f;
    default:
      return 1.0f;
  }
}

std::vector<Rect> layoutLine(const Rect& box, const std::vector<Vec2>& sizes, bool horizontal,
                             const Padding& padding, float spacing, TextAnchor alignment,
                             bool stretchCross) {
  std::vector<Rect> out;
  out.reserve(sizes.size());
  const float innerW = box.width - padding.left - padding.right;
  const float innerH = box.height - padding.top - padding.bottom;
  // Spacing counts only between neighbours: widths 50 and 30 with spacing 10 make a run of 90.
  float run = 0;
  for (std::size_t i = 0; i < sizes.size(); ++i) {
    run += horizontal ? sizes[i].x : sizes[i].y;
    if (i + 1 < sizes.size()) run += spacing;
  }
  // In a padded width of 200, that run starts at 55 when centred. A run longer than the box gives
  // a negative start, so it sticks out equally at both ends.
  const float ax = alignX(alignment), ay = alignY(alignment);
  // Distance from the padded start along the main axis (left, or top).
  float along = horizontal ? (innerW - run) * ax : (innerH - run) * ay;
  const float top = box.y + box.height - padding.top;
  const float left = box.x + padding.left;
  for (const Vec2& s : sizes) {
    Rect r;
    if (horizontal) {
      const float h = stretchCross ? innerH : s.y;
      // When stretched, h equals innerH and the alignment term drops out.
      r = Rect(left + along, top - (innerH - h) * ay - h, s.x, h);
      along += s.x + spacing;
    } else {
      const float w = stretchCross ? innerW : s.x;
      r = Rect(left + (innerW - w) * ax, top - along - s.y, w, s.y);
      along += s.y + spacing;
    }
    out.push_back(r);
  }
  return out;
}

int gridColumnsFor(float width, float cellWidth, float spacingX, const Padding& padding) {
  const float inner = width - padding.left - padding.right;
  const float step = cellWidth + spacingX;
  // Guards the division below against a zero or negative step.
  if (step <= 0) return 1;
  // The last column needs no gap after it, hence the extra spacingX: a padded width of 320 with
  // cells of 100 and gaps of 10 gives 330 / 110 = 3. The small addend keeps rounding from losing a
  // column that fits exactly.
  return std::max(1, static_cast<int>(std::floor((inner + spacingX + 0.001f) / step)));
}

std::vector<Rect> layoutGrid(const Rect& box, std::size_t count, Vec2 cellSize, Vec2 spacing,
                             const Padding& padding, TextAnchor alignment, int columns) {
  std::vector<Rect> out;
  if (count == 0) return out;
  const int cols =
      columns > 0 ? columns : gridColumnsFor(box.width, cellSize.x, spacing.x, padding);
  // A single short row is aligned by the cells it really has: two cells in a five-column grid are
  // centred as a block two wide.
  const int usedCols =
      static_cast<int>(std::min<std::size_t>(count, static_cast<std::size_t>(cols)));
  // Rounds up, so 7 cells in 3 columns take 3 rows.
  const int rows = static_cast<int>((count + cols - 1) / cols);
  const float blockW = usedCols * cellSize.x + (usedCols - 1) * spacing.x;
  const float blockH = rows * cellSize.y + (rows - 1) * spacing.y;
  const float innerW = box.width - padding.left - padding.right;
  const float innerH = box.height - padding.top - padding.bottom;
  const float x0 = box.x + padding.left + (innerW - blockW) * alignX(alignment);
  const float top = box.y + box.height - padding.top - (innerH - blockH) * alignY(alignment);
  out.reserve(count);
  for (std::size_t i = 0; i < count; ++i) {
    const int c = static_cast<int>(i % cols), r = static_cast<int>(i / cols);
    out.emplace_back(x0 + c * (cellSize.x + spacing.x),
                     top - r * (cellSize.y + spacing.y) - cellSize.y, cellSize.x, cellSize.y);
  }
  return out;
}

}  // namespace engine::ui
