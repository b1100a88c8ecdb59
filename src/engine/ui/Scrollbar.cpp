/*
 * Places a handle by its anchors to show a value and a visible fraction, and turns drags along the
 * bar into value changes. setValue() and setSize() clamp to 0..1 and place the handle at once;
 * lateUpdate() places it again each frame, so edits to the public fields show too.
 */
#include "engine/ui/Scrollbar.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/gfx/RectTransform.h"
#include "engine/ui/CanvasSpace.h"
#include "engine/ui/EventSystem.h"

namespace engine::ui {

void Scrollbar::awake() {
  if (!gameObject()->getComponent<RectTransform>()) gameObject()->addComponent<RectTransform>();
  EventSystem::ensure();
}

void Scrollbar::setValue(float v, bool notify) {
  v = clamp01(v);
  // Compared after clamping, so pushing further against an end does not notify.
  const bool changed = v != value_;
  value_ = v;
  showValue();
  if (changed && notify) onValueChanged.invoke(value_);
}

void Scrollbar::setSize(float s) {
  size_ = clamp01(s);
  showValue();
}

void Scrollbar::showValue() {
  RectTransform* h = handleRect.get();
  if (!h) return;
  const float s = std::max(size_, minimumSize);
  const bool vertical = direction == Direction::BottomToTop || direction == Direction::TopToBottom;
  const bool reversed = direction == Direction::TopToBottom || direction == Direction::RightToLeft;
  // The handle start covers only the space the handle leaves free: size 0.4 and value 0.25 give
  // 0.15 to 0.55, or 0.45 to 0.85 when reversed.
  float lo = value_ * (1 - s);
  if (reversed) lo = 1 - s - lo;
  Vec2 mn = h->anchorMin, mx = h->anchorMax;
  if (vertical) {
    mn = {0, lo};
    mx = {1, lo + s};
  } else {
    mn = {lo, 0};
    mx = {lo + s, 1};
  }
  h->setAnchors(mn, mx);
  h->sizeDelta = {0, 0};
  h->anchoredPosition = {0, 0};
}

void Scrollbar::onDrag(PointerEvent& e) {
  auto* rt = gameObject()->getComponent<RectTransform>();
  if (!rt) return;
  const Vec2 d = screenDeltaToLocal(*gameObject(), e.delta);
  const bool vertical = direction == Direction::BottomToTop || direction == Direction::TopToBottom;
  const bool reversed = direction == Direction::TopToBottom || direction == Direction::RightToLeft;
  const float track = (vertical ? rt->size().y : rt->size().x) * (1 - std::max(size_, minimumSize));
  // A handle that fills the bar has no travel, and dividing by it must be avoided. On a bar of 200
  // with size 0.4 the travel is 120, so a drag of 30 adds 0.25.
  if (track <= 0) return;
  float dv = (vertical ? d.y : d.x) / track;
  if (reversed) dv = -dv;
  setValue(value_ + dv);
}

bool Scrollbar::hitTest(Vec2 pixel) const {
  return containsScreenPoint(*gameObject(), pixel);
}

}  // namespace engine::ui
