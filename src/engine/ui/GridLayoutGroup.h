#pragma once

#include "engine/ui/LayoutGroup.h"

namespace engine::ui {

// Equal cells of `cellSize`, filled row by row from the upper left, `spacing`
// apart. `constraintCount` fixes the number of columns (0: as many as fit).
class GridLayoutGroup : public LayoutGroup {
 public:
  Vec2 cellSize{100, 100};
  Vec2 spacing{0, 0};
  int constraintCount = 0;

  // Columns with the current width.
  int columns() const;

 protected:
  std::vector<Rect> arrange(const Rect& box, const std::vector<RectTransform*>& children) override;
};

}  // namespace engine::ui
