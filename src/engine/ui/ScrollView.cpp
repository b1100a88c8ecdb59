/*
 * Scrolls by moving the content's anchored position, with one ScrollAxis per direction holding the
 * motion. Each frame and most inputs follow one path: refreshBounds() adopts any outside move and
 * recomputes the ranges, the axes change their positions, and writeContent() stores the result and
 * updates the bars. The value last written is remembered, which is how a move made by other code
 * is told from the view's own.
 */
#include "engine/ui/ScrollView.h"

#include <algorithm>
#include <cmath>

#include "engine/GameObject.h"
#include "engine/gfx/Canvas.h"
#include "engine/gfx/RectTransform.h"
#include "engine/ui/CanvasSpace.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Scrollbar.h"

namespace engine::ui {

void ScrollView::awake() {
  if (!gameObject()->getComponent<RectTransform>()) gameObject()->addComponent<RectTransform>();
  EventSystem::ensure();
}

void ScrollView::start() {
  // What is scrolled is drawn only inside the window.
  if (RectTransform* v = view()) {
    if (!v->gameObject()->getComponent<RectMask>()) v->gameObject()->addComponent<RectMask>();
  }
  for (Scrollbar* b : {verticalScrollbar.get(), horizontalScrollbar.get()}) {
    if (!b) continue;
    const bool isVertical = b == verticalScrollbar.get();
    b->onValueChanged += [this, isVertical](float v) {
      // While the content itself is being dragged, the finger decides the position and the bar's
      // changes are ignored.
      if (dragging_) return;
      if (isVertical)
        setVerticalNormalizedPosition(v);
      else
        setHorizontalNormalizedPosition(v);
    };
  }
  refreshBounds();
}

RectTransform* ScrollView::view() const {
  if (RectTransform* v = viewport.get()) return v;
  return gameObject()->getComponent<RectTransform>();
}

void ScrollView::refreshBounds() {
  RectTransform* c = content.get();
  RectTransform* v = view();
  if (!c || !v) return;
  // This has to come before the ranges are set, because a clamped axis corrects its position in
  // setRange() and must do so from the content's present place.
  syncFromContent();
  WidgetSpace cs, vs;
  if (!widgetSpace(*c->gameObject(), cs) || !widgetSpace(*v->gameObject(), vs)) return;
  // The content's corners in the viewport's frame.
  const Mat3 m = vs.toLocal * cs.toScreen;
  const Vec2 a = m.transformPoint(cs.rect.min()), b = m.transformPoint(cs.rect.max());
  // A mirrored scale swaps the two corners, so the edges are sorted again here.
  const float cl = std::min(a.x, b.x), cr = std::max(a.x, b.x), cb = std::min(a.y, b.y),
              ct = std::max(a.y, b.y);
  const Rect vr = vs.rect;
  // Content units per viewport unit (1 unless something between is scaled).
  const float sx = cs.rect.width > 0 ? (cr - cl) / cs.rect.width : 1;
  const float sy = cs.rect.height > 0 ? (ct - cb) / cs.rect.height : 1;
  // Subtracting the present position leaves the offset the content would have at position 0, so
  // the ranges stay put while it scrolls. With a viewport 400 high and content 1000 high whose top
  // is 50 above the viewport's at p.y = 50, top0 is 0 and y runs from 0 to 600.
  const Vec2 p = c->anchoredPosition;
  // Position moves the content one to one (in its parent's units).
  const float top0 = (ct - (vr.y + vr.height)) / (sy > 0 ? sy : 1) - p.y;
  const float extraY = std::max(0.0f, (ct - cb) - vr.height) / (sy > 0 ? sy : 1);
  const float left0 = (cl - vr.x) / (sx > 0 ? sx : 1) - p.x;
  const float extraX = std::max(0.0f, (cr - cl) - vr.width) / (sx > 0 ? sx : 1);
  // The settings are copied on each refresh, so changes to the public fields take effect while
  // running. The movement type must be in place before setRange() reads it.
  for (ScrollAxis* ax : {&x_, &y_}) {
    ax->movement = movementType;
    ax->inertia = inertia;
    ax->decelerationRate = decelerationRate;
    ax->elasticity = elasticity;
  }
  y_.viewSize = vr.height;
  x_.viewSize = vr.width;
  y_.setRange(-top0, -top0 + extraY);
  // For x the maximum shows the left edge: content 200 wider than the viewport and aligned left at
  // 0 runs from -200 to 0. Content that fits gets a range of a single point.
  x_.setRange(-left0 - extraX, -left0);
}

void ScrollView::syncFromContent() {
  RectTransform* c = content.get();
  if (!c) return;
  // Someone else moved the content (back to the top, say): take it from there.
  if (!haveWritten_ || !(c->anchoredPosition == written_)) {
    x_.position = c->anchoredPosition.x;
    y_.position = c->anchoredPosition.y;
    x_.velocity = y_.velocity = 0;
    written_ = c->anchoredPosition;
    haveWritten_ = true;
  }
}

void ScrollView::writeContent() {
  RectTransform* c = content.get();
  if (!c) return;
  Vec2 p = c->anchoredPosition;
  // A direction that is switched off keeps whatever coordinate the content already has.
  if (horizontal) p.x = x_.position;
  if (vertical) p.y = y_.position;
  c->anchoredPosition = p;
  written_ = p;
  haveWritten_ = true;
  updateBars();
}

void ScrollView::updateBars() {
  const Vec2 n{horizontalNormalizedPosition(), verticalNormalizedPosition()};
  if (Scrollbar* b = verticalScrollbar.get()) {
    const float range = y_.maximum - y_.minimum;
    // A 400 window with 600 left to scroll gives a handle of 0.4; with nothing to scroll it fills
    // the bar.
    b->setSize(range > 0 ? y_.viewSize / (y_.viewSize + range) : 1.0f);
    b->setValue(n.y, false);
  }
  if (Scrollbar* b = horizontalScrollbar.get()) {
    const float range = x_.maximum - x_.minimum;
    b->setSize(range > 0 ? x_.viewSize / (x_.viewSize + range) : 1.0f);
    b->setValue(n.x, false);
  }
  if (!(n == lastNormalized_)) {
    // Stored before the call, so a handler that scrolls again is compared with the new value. The
    // initial -1 lies outside the normalized range, so the first update is reported.
    lastNormalized_ = n;
    onValueChanged.invoke(n);
  }
}

float ScrollView::verticalNormalizedPosition() const {
  const float range = y_.maximum - y_.minimum;
  // In a range of 0 to 600, position 150 gives 0.75. Overshoot is clamped away, and content that
  // fits counts as being at its top.
  return range > 0 ? clamp01((y_.maximum - y_.position) / range) : 1.0f;
}

void ScrollView::setVerticalNormalizedPosition(float v) {
  refreshBounds();
  y_.jumpTo(y_.maximum - clamp01(v) * (y_.maximum - y_.minimum));
  writeContent();
}

float ScrollView::horizontalNormalizedPosition() const {
  const float range = x_.maximum - x_.minimum;
  return range > 0 ? clamp01((x_.maximum - x_.position) / range) : 0.0f;
}

void ScrollView::setHorizontalNormalizedPosition(float v) {
  refreshBounds();
  x_.jumpTo(x_.maximum - clamp01(v) * (x_.maximum - x_.minimum));
  writeContent();
}

void ScrollView::stopMovement() {
  x_.velocity = y_.velocity = 0;
}

void ScrollView::lateUpdate(float dt) {
  refreshBounds();
  if (horizontal) x_.update(dt);
  if (vertical) y_.update(dt);
  writeContent();
}

void ScrollView::onBeginDrag(PointerEvent&) {
  refreshBounds();
  dragging_ = true;
  if (horizontal) x_.beginDrag();
  if (vertical) y_.beginDrag();
}

void ScrollView::onDrag(PointerEvent& e) {
  if (!dragging_) return;
  const Vec2 d = screenDeltaToLocal(*view()->gameObject(), e.delta);
  if (horizontal) x_.drag(d.x);
  if (vertical) y_.drag(d.y);
  writeContent();
}

void ScrollView::onEndDrag(PointerEvent&) {
  dragging_ = false;
  // Both axes are released whatever the switches say, so one switched off during the drag does not
  // stay held.
  x_.endDrag();
  y_.endDrag();
}

void ScrollView::onScroll(PointerEvent& e) {
  refreshBounds();
  // Wheel away from the user shows what is above.
  if (vertical)
    y_.jumpTo(y_.position - e.scrollDelta.y * scrollSensitivity);
  else if (horizontal)
    x_.jumpTo(x_.position + e.scrollDelta.y * scrollSensitivity);
  // With both directions on, the vertical wheel moves y and the sideways wheel x. With only one
  // on, the vertical wheel drives it.
  if (horizontal && vertical) x_.jumpTo(x_.position + e.scrollDelta.x * scrollSensitivity);
  writeContent();
}

bool ScrollView::acceptsDrag(Vec2 way) const {
  if (horizontal && vertical) return true;
  // A way of (10, 4) is sideways, so a view that scrolls only vertically refuses it; an exact
  // diagonal counts as vertical.
  const bool sideways = std::abs(way.x) > std::abs(way.y);
  return horizontal ? sideways : !sideways;
}

bool ScrollView::hitTest(Vec2 pixel) const {
  return containsScreenPoint(*gameObject(), pixel);
}

}  // namespace engine::ui
