/*
 * Turns anchors, pivot and offsets into a size and a local position, and maps the result to screen
 * pixels. A refresh climbs to the outermost canvas, then lays out downwards, each parent's size
 * and pivot feeding its child. The screen queries start with that refresh and work from the four
 * corners it leads to.
 */
#include "engine/gfx/RectTransform.h"

#include <algorithm>
#include <vector>

#include "engine/GameObject.h"
#include "engine/gfx/Canvas.h"

namespace engine {

void RectTransform::stretch(float left, float bottom, float right, float top) {
  anchorMin = {0, 0};
  anchorMax = {1, 1};
  setOffsetMin({left, bottom});
  // offsetMax points outwards from the upper right anchor, so a margin of 10 becomes -10.
  setOffsetMax({-right, -top});
}

void RectTransform::setOffsetMin(Vec2 v) {
  // Read before sizeDelta changes, so the opposite corner stays put: with pivot 0.5, size 100 and
  // position 0, moving the minimum from -50 to -70 gives size 120 and position -10, and the
  // maximum is still 50.
  Vec2 mx = offsetMax();
  sizeDelta = mx - v;
  anchoredPosition = v + Vec2{sizeDelta.x * pivot.x, sizeDelta.y * pivot.y};
}

void RectTransform::setOffsetMax(Vec2 v) {
  Vec2 mn = offsetMin();
  sizeDelta = v - mn;
  anchoredPosition = mn + Vec2{sizeDelta.x * pivot.x, sizeDelta.y * pivot.y};
}

void RectTransform::setSize(Vec2 s) {
  // Uses the parent size of the last layout. Anchors 0 to 1 in a parent 400 wide and a wanted
  // width of 300 give sizeDelta -100.
  Vec2 span{(anchorMax.x - anchorMin.x) * parentSize_.x,
            (anchorMax.y - anchorMin.y) * parentSize_.y};
  sizeDelta = s - span;
  size_ = s;
}

Vec2 RectTransform::layoutIn(Vec2 parentSize, Vec2 parentPivot) {
  parentSize_ = parentSize;
  Vec2 prMin{-parentPivot.x * parentSize.x, -parentPivot.y * parentSize.y};
  Vec2 aMin = prMin + Vec2{anchorMin.x * parentSize.x, anchorMin.y * parentSize.y};
  Vec2 aMax = prMin + Vec2{anchorMax.x * parentSize.x, anchorMax.y * parentSize.y};
  Vec2 span = aMax - aMin;
  size_ = span + sizeDelta;
  // In a centred parent 1000 high, anchors at y 1 and anchoredPosition.y -200 give aMin.y 500,
  // span 0 and at.y 300.
  Vec2 at = aMin + Vec2{span.x * pivot.x, span.y * pivot.y} + anchoredPosition;
  Transform& t = transform();
  t.setLocalPosition({at.x, at.y, t.localPosition().z});
  return size_;
}

bool RectTransform::refreshLayout() {
  // The chain from the canvas down to this object.
  std::vector<GameObject*> chain;
  Canvas* canvas = nullptr;
  for (GameObject* g = gameObject(); g; g = g->parent()) {
    chain.push_back(g);
    if ((canvas = g->getComponent<Canvas>())) break;
  }
  if (!canvas) return false;
  // The outermost canvas decides the size.
  while (GameObject* up = canvas->gameObject()->parent()) {
    Canvas* outer = Canvas::of(up);
    if (!outer) break;
    // Starts at the parent because the inner canvas object is already in the chain.
    for (GameObject* g = canvas->gameObject()->parent(); g; g = g->parent()) {
      chain.push_back(g);
      if (g == outer->gameObject()) break;
    }
    canvas = outer;
  }
  // Collected child first, but a child's layout needs its parent's size.
  std::reverse(chain.begin(), chain.end());
  int w, h;
  engineScreenSize(w, h);
  Vec2 size = canvas->sizeFor(w, h);
  Vec2 pivotOf{0.5f, 0.5f};
  canvas->gameObject()->transform().setLocalPosition({size.x * 0.5f, size.y * 0.5f, 0});
  for (size_t i = 1; i < chain.size(); ++i) {
    // Objects without a RectTransform pass the size and pivot on unchanged.
    if (auto* rt = chain[i]->getComponent<RectTransform>()) {
      size = rt->layoutIn(size, pivotOf);
      pivotOf = rt->pivot;
    }
  }
  return true;
}

bool RectTransform::screenCorners(Vec2 out[4]) {
  if (!refreshLayout()) return false;
  // Canvas space of this object: the canvas object's local frame is canvas
  // space shifted to its centre, so chain the local matrices from it down.
  GameObject* g = gameObject();
  Mat3 m = Mat3::identity();
  Canvas* canvas = nullptr;
  for (; g; g = g->parent()) {
    // Parents multiply from the left, so a point goes through its own object's matrix first.
    m = g->transform().localMatrix() * m;
    if (auto* c = g->getComponent<Canvas>(); c && !Canvas::of(g->parent())) {
      canvas = c;
      break;
    }
  }
  if (!canvas) return false;
  int w, h;
  engineScreenSize(w, h);
  Mat3 toScreen = canvas->canvasToScreen(w, h) * m;
  Rect r = rect();
  // Counter-clockwise from the lower left; the point queries below take 0 to 1 and 0 to 3 as the
  // sides.
  out[0] = toScreen.transformPoint(r.min());
  out[1] = toScreen.transformPoint({r.x + r.width, r.y});
  out[2] = toScreen.transformPoint(r.max());
  out[3] = toScreen.transformPoint({r.x, r.y + r.height});
  return true;
}

bool RectTransform::screenRect(Rect& out) {
  Vec2 c[4];
  if (!screenCorners(c)) return false;
  Vec2 mn = c[0], mx = c[0];
  for (auto& p : c) {
    mn = {std::min(mn.x, p.x), std::min(mn.y, p.y)};
    mx = {std::max(mx.x, p.x), std::max(mx.y, p.y)};
  }
  out = Rect::fromMinMax(mn, mx);
  return true;
}

Vec2 RectTransform::screenToLocalPoint(Vec2 screen) {
  Vec2 c[4];
  if (!screenCorners(c)) return {};
  // Invert the corner mapping: c0 + u * (c1 - c0) + v * (c3 - c0).
  Vec2 ex = c[1] - c[0], ey = c[3] - c[0], d = screen - c[0];
  float det = ex.cross(ey);
  // The sides span no area, as with a zero width, so the mapping cannot be inverted.
  if (det == 0) return {};
  float u = d.cross(ey) / det, v = ex.cross(d) / det;
  Rect r = rect();
  return {r.x + u * r.width, r.y + v * r.height};
}

bool RectTransform::containsScreenPoint(Vec2 screen) {
  Vec2 c[4];
  if (!screenCorners(c)) return false;
  Vec2 ex = c[1] - c[0], ey = c[3] - c[0], d = screen - c[0];
  float det = ex.cross(ey);
  if (det == 0) return false;
  // Corners from (100, 100) to (300, 200) and the point (150, 150) give det 20000, u 0.25 and v
  // 0.5. Measuring along the sides makes this hold for turned rectangles; points on the border
  // count as inside.
  float u = d.cross(ey) / det, v = ex.cross(d) / det;
  return u >= 0 && u <= 1 && v >= 0 && v <= 1;
}

}  // namespace engine
