#pragma once

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/ui/Action.h"
#include "engine/ui/PointerEvents.h"

namespace engine {
class RectTransform;
}

namespace engine::ui {

// A value between minValue and maxValue picked by pressing or dragging along
// the slider's rectangle. `fillRect` (stretched from the start to the value)
// and `handleRect` (placed at the value) are its own children, made by the
// screen that uses it.
class Slider : public Component, public PointerHandler, public RaycastTarget {
 public:
  enum class Direction { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

  Direction direction = Direction::LeftToRight;
  float minValue = 0;
  float maxValue = 1;
  bool wholeNumbers = false;
  bool interactable = true;
  ObjectRef<RectTransform> fillRect;
  ObjectRef<RectTransform> handleRect;
  Action<float> onValueChanged;

  float value() const { return value_; }
  // Clamped (and rounded with wholeNumbers); onValueChanged runs when it changed and `notify`.
  void setValue(float v, bool notify = true);
  float normalizedValue() const;
  void setNormalizedValue(float t, bool notify = true);

  void awake() override;
  void lateUpdate(float dt) override;

  bool takesPress() const override { return interactable; }
  bool takesDrag() const override { return interactable; }
  void onPointerDown(PointerEvent& e) override;
  void onBeginDrag(PointerEvent& e) override;
  void onDrag(PointerEvent& e) override;
  bool hitTest(Vec2 pixel) const override;

 private:
  void setFromPointer(Vec2 pixel);
  void showValue();
  float value_ = 0;
};

}  // namespace engine::ui
