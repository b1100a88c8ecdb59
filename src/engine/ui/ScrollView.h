#pragma once

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/ui/Action.h"
#include "engine/ui/PointerEvents.h"
#include "engine/ui/ScrollAxis.h"

namespace engine {
class RectTransform;
}

namespace engine::ui {

class Scrollbar;

// A window (`viewport`, its own rectangle by default, which clips what is
// drawn) onto a larger `content` that the player drags. Released with speed,
// the content coasts and slows down; dragged past an end it stretches and
// springs back. The wheel scrolls it too. The content's anchored position is
// what moves, so setting it from code (back to the top, say) works.
//
// Lay the content out with its top edge on the viewport's top (anchors and
// pivot at the top): then a vertical position of 0 shows its start.
class ScrollView : public Component, public PointerHandler, public RaycastTarget {
 public:
  ObjectRef<RectTransform> content;
  ObjectRef<RectTransform> viewport;
  ObjectRef<Scrollbar> verticalScrollbar;
  ObjectRef<Scrollbar> horizontalScrollbar;
  bool horizontal = false;
  bool vertical = true;
  ScrollAxis::Movement movementType = ScrollAxis::Movement::Elastic;
  bool inertia = true;
  float decelerationRate = 0.135f;
  float elasticity = 0.1f;
  // Canvas units per wheel notch.
  float scrollSensitivity = 150.0f;
  // Normalised position whenever it changes (x: 0 left .. 1 right; y: 1 top .. 0 bottom).
  Action<Vec2> onValueChanged;

  // 1 shows the top of the content, 0 its bottom.
  float verticalNormalizedPosition() const;
  void setVerticalNormalizedPosition(float v);
  // 0 shows the left of the content, 1 its right.
  float horizontalNormalizedPosition() const;
  void setHorizontalNormalizedPosition(float v);
  // Stops any coasting or springing.
  void stopMovement();
  bool isDragging() const { return dragging_; }
  const ScrollAxis& verticalAxis() const { return y_; }
  const ScrollAxis& horizontalAxis() const { return x_; }

  void awake() override;
  void start() override;
  void lateUpdate(float dt) override;

  bool takesDrag() const override { return horizontal || vertical; }
  bool acceptsDrag(Vec2 way) const override;
  bool takesScroll() const override { return true; }
  void onBeginDrag(PointerEvent& e) override;
  void onDrag(PointerEvent& e) override;
  void onEndDrag(PointerEvent& e) override;
  void onScroll(PointerEvent& e) override;
  bool hitTest(Vec2 pixel) const override;

  // Works out the scroll ranges from where content and viewport are now.
  void refreshBounds();

 private:
  RectTransform* view() const;
  void writeContent();
  void syncFromContent();
  void updateBars();

  ScrollAxis x_, y_;
  bool dragging_ = false;
  Vec2 written_{0, 0};
  bool haveWritten_ = false;
  Vec2 lastNormalized_{-1, -1};
};

}  // namespace engine::ui
