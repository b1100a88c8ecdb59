/*
 * Keeps one value and maps it both ways: a pointer position becomes a fraction of the rectangle
 * and then a value, and the value becomes anchors for the fill and the handle. Press, drag start
 * and drag use the pointer's absolute position, so the value jumps to where the pointer is. They
 * all end in setValue(), which clamps, rounds, redraws and notifies.
 */
#include "engine/ui/Slider.h"

#include <cmath>

#include "engine/GameObject.h"
#include "engine/gfx/RectTransform.h"
#include "engine/ui/CanvasSpace.h"
#include "engine/ui/EventSystem.h"

namespace engine::ui {

void Slider::awake() {
  if (!gameObject()->getComponent<RectTransform>()) gameObject()->addComponent<RectTransform>();
  EventSystem::ensure();
}

float Slider::normalizedValue() const {
  // An empty range would divide by zero and counts as 0. A reversed range works: from 10 down to
  // 0, the value 2.5 gives 0.75.
  return maxValue == minValue ? 0.0f : clamp01((value_ - minValue) / (maxValue - minValue));
}

void Slider::setNormalizedValue(float t, bool notify) {
  setValue(lerp(minValue, maxValue, clamp01(t)), notify);
}

void Slider::setValue(float v, bool notify) {
  // clamp needs ordered bounds, while minValue may be the larger of the two.
  const float lo = std::min(minValue, maxValue), hi = std::max(minValue, maxValue);
  v = clamp(v, lo, hi);
  if (wholeNumbers) v = std::round(v);
  // Compared after rounding, so with wholeNumbers a drag from 3.6 to 4.2 stays at 4 and does not
  // notify again.
  const bool changed = v != value_;
  value_ = v;
  showValue();
  if (changed && notify) onValueChanged.invoke(value_);
}

void Slider::showValue() {
  const float t = normalizedValue();
  const bool horizontal =
      direction == Direction::LeftToRight || direction == Direction::RightToLeft;
  const bool reversed = direction == Direction::RightToLeft || direction == Direction::TopToBottom;
  const int axis = horizontal ? 0 : 1;
  auto set = [](Vec2& v, int a, float x) { (a == 0 ? v.x : v.y) = x; };
  // At 0.3 the fill spans 0 to 0.3, or 0.7 to 1 when reversed, and takes the full extent across
  // the slider.
  if (RectTransform* f = fillRect.get()) {
    Vec2 mn = f->anchorMin, mx = f->anchorMax;
    set(mn, axis, reversed ? 1 - t : 0);
    set(mx, axis, reversed ? 1 : t);
    set(mn, 1 - axis, 0);
    set(mx, 1 - axis, 1);
    f->setAnchors(mn, mx);
  }
  if (RectTransform* h = handleRect.get()) {
    Vec2 mn = h->anchorMin, mx = h->anchorMax;
    // Both anchors meet at one point along the slider; across it the handle keeps its own anchors.
    const float at = reversed ? 1 - t : t;
    set(mn, axis, at);
    set(mx, axis, at);
    h->setAnchors(mn, mx);
  }
}

void Slider::lateUpdate(float) {
  showValue();
}

void Slider::setFromPointer(Vec2 pixel) {
  WidgetSpace ws;
  if (!widgetSpace(*gameObject(), ws)) return;
  const Vec2 local = ws.toLocal.transformPoint(pixel);
  const Rect r = ws.rect;
  // In a rectangle starting at -100 and 200 wide, a local x of 50 gives 0.75, or 0.25 from right
  // to left. Points beyond the ends are clamped by setNormalizedValue(), and a rectangle without
  // extent gives 0.
  float t = 0;
  switch (direction) {
    case Direction::LeftToRight:
      t = r.width > 0 ? (local.x - r.x) / r.width : 0;
      break;
    case Direction::RightToLeft:
      t = r.width > 0 ? 1 - (local.x - r.x) / r.width : 0;
      break;
    case Direction::BottomToTop:
      t = r.height > 0 ? (local.y - r.y) / r.height : 0;
      break;
    case Direction::TopToBottom:
      t = r.height > 0 ? 1 - (local.y - r.y) / r.height : 0;
      break;
  }
  setNormalizedValue(t);
}

void Slider::onPointerDown(PointerEvent& e) {
  setFromPointer(e.position);
}
void Slider::onBeginDrag(PointerEvent& e) {
  setFromPointer(e.position);
}
void Slider::onDrag(PointerEvent& e) {
  setFromPointer(e.position);
}

bool Slider::hitTest(Vec2 pixel) const {
  return containsScreenPoint(*gameObject(), pixel);
}

}  // namespace engine::ui
