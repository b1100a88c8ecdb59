#include "engine/ui/CanvasSpace.h"

#include "engine/GameObject.h"
#include "engine/gfx/Canvas.h"
#include "engine/gfx/RectTransform.h"

namespace engine::ui {

bool widgetSpace(const GameObject& go, WidgetSpace& out) {
  auto* rt = go.getComponent<RectTransform>();
  Canvas* canvas = Canvas::of(&go);
  if (!rt || !canvas || !canvas->isActiveAndEnabled()) return false;
  if (!rt->refreshLayout()) return false;
  out.rect = rt->rect();
  // Screen to the object's frame is affine: read it off three points.
  const Vec2 o = rt->screenToLocalPoint({0, 0});
  const Vec2 ex = rt->screenToLocalPoint({1, 0}) - o;
  const Vec2 ey = rt->screenToLocalPoint({0, 1}) - o;
  Mat3 toLocal;
  toLocal.m[0] = ex.x;
  toLocal.m[1] = ey.x;
  toLocal.m[2] = o.x;
  toLocal.m[3] = ex.y;
  toLocal.m[4] = ey.y;
  toLocal.m[5] = o.y;
  out.toLocal = toLocal;
  out.toScreen = toLocal.inverse();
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
