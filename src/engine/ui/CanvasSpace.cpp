/*
 * Converts between a widget's own rectangle and window pixels. widgetSpace() builds the matrices
 * both ways from the rectangle's screen corners, and screenDeltaToLocal() uses its inverse to turn
 * drag distances into local units. When widgetSpace() fails it leaves its output untouched, and
 * the drag distance comes back unconverted.
 */
#include "engine/ui/CanvasSpace.h"

#include "engine/GameObject.h"
#include "engine/gfx/Canvas.h"
#include "engine/gfx/RectTransform.h"

namespace engine::ui {

bool widgetSpace(const GameObject& go, WidgetSpace& out) {
  auto* rt = go.getComponent<RectTransform>();
  Canvas* canvas = Canvas::of(&go);
  if (!rt || !canvas || !canvas->isActiveAndEnabled()) return false;
  Vec2 c[4];
  if (!rt->screenCorners(c)) return false;
  out.rect = rt->rect();
  // The corners come lower left, lower right, upper right, upper left; the
  // object's frame maps onto them affinely.
  const Rect r = out.rect;
  // ex and ey are the pixels moved per local unit. A rectangle from -50 to 50 whose lower edge
  // runs from pixel x 200 to 400 gives ex.x = 2 and m[2] = 200 + 100 = 300, where the local origin
  // lands. An empty side takes a unit axis to avoid dividing by zero.
  const Vec2 ex = r.width != 0 ? (c[1] - c[0]) / r.width : Vec2{1, 0};
  const Vec2 ey = r.height != 0 ? (c[3] - c[0]) / r.height : Vec2{0, 1};
  Mat3 m;
  m.m[0] = ex.x;
  m.m[1] = ey.x;
  m.m[3] = ex.y;
  m.m[4] = ey.y;
  m.m[2] = c[0].x - ex.x * r.x - ey.x * r.y;
  m.m[5] = c[0].y - ex.y * r.x - ey.y * r.y;
  out.toScreen = m;
  out.toLocal = m.inverse();
  out.canvasOrder = canvas->sortingOrder;
  return true;
}

bool containsScreenPoint(const GameObject& go, Vec2 pixel) {
  auto* rt = go.getComponent<RectTransform>();
  if (!rt || !Canvas::of(&go)) return false;
  return rt->containsScreenPoint(pixel);
}

Vec2 screenDeltaToLocal(const GameObject& go, Vec2 pixelDelta) {
  WidgetSpace ws;
  if (!widgetSpace(go, ws)) return pixelDelta;
  return ws.toLocal.transformVector(pixelDelta);
}

}  // namespace engine::ui
