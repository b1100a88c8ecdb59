#pragma once

#include <vector>

#include "engine/Component.h"
#include "engine/ui/LayoutMath.h"

namespace engine {
class RectTransform;
}

namespace engine::ui {

// Places the active children of its object (those with a RectTransform)
// inside its rectangle. The children keep their own sizes unless the group
// says otherwise; the group runs every frame after the tweens, and on
// layoutNow() for code that needs the positions at once.
class LayoutGroup : public Component {
 public:
  Padding padding;
  TextAnchor childAlignment = TextAnchor::UpperLeft;

  // Places the children now.
  void layoutNow();
  void awake() override;
  void lateUpdate(float dt) override { layoutNow(); }

  // The children that take part, in order.
  std::vector<RectTransform*> layoutChildren() const;

 protected:
  // Rectangles for `children`, in the group's own frame (lower left corner at
  // -pivot × size).
  virtual std::vector<Rect> arrange(const Rect& box,
                                    const std::vector<RectTransform*>& children) = 0;
};

// Puts `child` at `r` (in its parent's frame, whose rectangle is `parentRect`)
// with point anchors at the parent's upper left corner.
void placeChild(RectTransform& child, const Rect& parentRect, const Rect& r);
// The size a child has as it stands.
Vec2 childSize(const RectTransform& child);

}  // namespace engine::ui
