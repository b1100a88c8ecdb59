#pragma once

#include "engine/ui/LayoutGroup.h"

namespace engine::ui {

// Children side by side, left to right, `spacing` apart (negative spacing
// overlaps them). With childForceExpandHeight every child takes the whole
// padded height.
class HorizontalLayoutGroup : public LayoutGroup {
 public:
  float spacing = 0;
  bool childForceExpandHeight = false;

 protected:
  std::vector<Rect> arrange(const Rect& box, const std::vector<RectTransform*>& children) override;
};

}  // namespace engine::ui
