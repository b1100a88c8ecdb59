#pragma once

#include "engine/ui/LayoutGroup.h"

namespace engine::ui {

// Children one under another, top to bottom, `spacing` apart (negative
// spacing overlaps them). With childForceExpandWidth every child takes the
// whole padded width.
class VerticalLayoutGroup : public LayoutGroup {
 public:
  float spacing = 0;
  bool childForceExpandWidth = false;

 protected:
  std::vector<Rect> arrange(const Rect& box, const std::vector<RectTransform*>& children) override;
};

}  // namespace engine::ui
