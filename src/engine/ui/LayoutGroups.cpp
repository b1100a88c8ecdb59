/*
 * Adapts the row, column and grid groups to the shared layout functions, passing each group's
 * public fields along with the box.
 */
#include "engine/GameObject.h"
#include "engine/gfx/RectTransform.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/VerticalLayoutGroup.h"

namespace engine::ui {

namespace {
std::vector<Vec2> sizesOf(const std::vector<RectTransform*>& children) {
  std::vector<Vec2> s;
  s.reserve(children.size());
  for (RectTransform* c : children) s.push_back(childSize(*c));
  return s;
}
}  // namespace

std::vector<Rect> HorizontalLayoutGroup::arrange(const Rect& box,
                                                 const std::vector<RectTransform*>& children) {
  // The flag true selects a row, so forced expansion applies to height, the cross axis; the column
  // below passes false and expands width.
  return layoutLine(box, sizesOf(children), true, padding, spacing, childAlignment,
                    childForceExpandHeight);
}

std::vector<Rect> VerticalLayoutGroup::arrange(const Rect& box,
                                               const std::vector<RectTransform*>& children) {
  return layoutLine(box, sizesOf(children), false, padding, spacing, childAlignment,
                    childForceExpandWidth);
}

int GridLayoutGroup::columns() const {
  // A positive constraint wins outright. Otherwise the count comes from the current width, and a
  // missing RectTransform counts as width 0.
  if (constraintCount > 0) return constraintCount;
  auto* rt = gameObject()->getComponent<RectTransform>();
  return gridColumnsFor(rt ? rt->size().x : 0, cellSize.x, spacing.x, padding);
}

std::vector<Rect> GridLayoutGroup::arrange(const Rect& box,
                                           const std::vector<RectTransform*>& children) {
  // Children's own sizes are not read here: only their number matters, since each cell has
  // cellSize.
  return layoutGrid(box, children.size(), cellSize, spacing, padding, childAlignment,
                    constraintCount);
}

}  // namespace engine::ui
