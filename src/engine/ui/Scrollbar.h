#pragma once

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/ui/Action.h"
#include "engine/ui/PointerEvents.h"

namespace engine {
class RectTransform;
}

namespace engine::ui {

// A bar whose handle shows which part of a scrolled list is in view: `size`
// is the visible fraction, `value` where it is (0 at the start of the
// direction, 1 at its end). Dragging the handle moves the value.
class Scrollbar : public Component, public PointerHandler, public RaycastTarget {
 public:
  enum class Direction { BottomToTop, TopToBottom, LeftToRight, RightToLeft };

  Direction direction = Direction::BottomToTop;
  ObjectRef<RectTransform> handleRect;
  // Smallest handle, as a fraction of the bar.
  float minimumSize = 0.05f;
  bool interactable = true;
  Action<float> onValueChanged;

  float value() const { return value_; }
  void setValue(float v, bool notify = true);
  float size() const { return size_; }
  void setSize(float s);

  void awake() override;
  void lateUpdate(float) override { showValue(); }

  bool takesPress() const override { return interactable; }
  bool takesDrag() const override { return interactable; }
  void onDrag(PointerEvent& e) override;
  bool hitTest(Vec2 pixel) const override;

 private:
  void showValue();
  float value_ = 0;
  float size_ = 1;
};

}  // namespace engine::ui
