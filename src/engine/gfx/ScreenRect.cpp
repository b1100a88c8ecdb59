/*
 * Grows one world-space box over the drawables of an object's active subtree, then maps its
 * corners through a camera and boxes them again, unless a canvas rectangle answers first.
 */
#include "engine/gfx/ScreenRect.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/gfx/Camera.h"
#include "engine/gfx/Canvas.h"
#include "engine/gfx/RectTransform.h"
#include "engine/gfx/Renderable.h"

namespace engine {

namespace {
void addBounds(GameObject& go, const Mat3& parent, bool isRoot, Bounds2& out) {
  if (!go.activeInHierarchy()) return;
  // The root comes with its full world matrix, so its local matrix must not be applied a second
  // time.
  Mat3 world = isRoot ? parent : parent * go.transform().localMatrix();
  for (const auto& c : go.components()) {
    if (!c->isDrawable() || !c->enabled()) continue;
    auto* r = dynamic_cast<Renderable*>(c.get());
    if (!r) continue;
    Bounds2 b = r->localBounds();
    if (b.empty()) continue;
    const Mat3 m = r->boundsInWorld() ? Mat3::identity() : world;
    // Rotation can make any corner the extreme: a square from -1 to 1 turned 45 degrees reaches
    // about 1.41.
    for (Vec2 p :
         {Vec2{b.minX, b.minY}, Vec2{b.maxX, b.minY}, Vec2{b.maxX, b.maxY}, Vec2{b.minX, b.maxY}}) {
      Vec2 q = m.transformPoint(p);
      out.add(q.x, q.y);
    }
  }
  for (const auto& ch : go.children()) addBounds(*ch, world, false, out);
}
}  // namespace

bool screenRectOf(GameObject& go, Rect& out) {
  if (!go.activeInHierarchy()) return false;
  if (auto* rt = go.getComponent<RectTransform>(); rt && Canvas::of(&go))
    return rt->screenRect(out);
  auto cams = Camera::allCameras();
  Camera* cam = nullptr;
  // Only the object's own layer is tested; children on layers this camera does not see still widen
  // the bounds.
  for (auto it = cams.rbegin(); it != cams.rend(); ++it)
    if ((*it)->sees(go.layer)) {
      cam = *it;
      break;
    }
  if (!cam) return false;
  int w, h;
  engineScreenSize(w, h);
  Mat3 toScreen = cam->worldToScreenMatrix(w, h);
  Bounds2 b;
  addBounds(go, go.transform().worldMatrix(), true, b);
  if (b.empty()) {
    Vec2 p = toScreen.transformPoint(go.transform().position().xy());
    out = {p.x, p.y, 0, 0};
    return true;
  }
  // Boxing a box again can loosen the fit, so under rotation the result may exceed what is drawn.
  Bounds2 s;
  for (Vec2 p :
       {Vec2{b.minX, b.minY}, Vec2{b.maxX, b.minY}, Vec2{b.maxX, b.maxY}, Vec2{b.minX, b.maxY}}) {
    Vec2 q = toScreen.transformPoint(p);
    s.add(q.x, q.y);
  }
  out = Rect::fromMinMax({s.minX, s.minY}, {s.maxX, s.maxY});
  return true;
}

}  // namespace engine
