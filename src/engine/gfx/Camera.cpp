/*
 * Keeps a registry of enabled cameras and converts between world space and screen pixels. Enabling
 * and disabling maintain the registry, from which allCameras() and main() choose by depth. Point
 * conversions in both directions share worldToScreenMatrix(), and the overloads without a size
 * take it from the current engine.
 */
#include "engine/gfx/Camera.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/GameObject.h"

namespace engine {

namespace {
std::vector<Camera*>& registry() {
  static std::vector<Camera*> cams;
  return cams;
}

void screenSize(int& w, int& h) {
  // These defaults stand when no engine is current.
  w = 1080;
  h = 1920;
  if (Engine* e = Engine::current()) {
    w = e->screen().width;
    h = e->screen().height;
  }
}
}  // namespace

void Camera::onEnable() {
  auto& r = registry();
  if (std::find(r.begin(), r.end(), this) == r.end()) r.push_back(this);
}

void Camera::onDisable() {
  auto& r = registry();
  r.erase(std::remove(r.begin(), r.end(), this), r.end());
}

// Ensures the registry holds no dangling pointer; removing a camera that is already gone from it
// does nothing.
Camera::~Camera() {
  onDisable();
}

std::vector<Camera*> Camera::allCameras() {
  std::vector<Camera*> out;
  for (Camera* c : registry())
    if (c->isActiveAndEnabled() && !c->isDestroyed() && !c->gameObject()->isDestroyed())
      out.push_back(c);
  // Lowest depth comes first, and the stable sort keeps cameras of equal depth in registration
  // order.
  std::stable_sort(out.begin(), out.end(),
                   [](const Camera* a, const Camera* b) { return a->depth < b->depth; });
  return out;
}

// Among several tagged cameras the lowest depth wins; with none tagged, the lowest of all is used.
Camera* Camera::main() {
  for (Camera* c : allCameras())
    if (c->gameObject() && c->gameObject()->tag == "MainCamera") return c;
  auto all = allCameras();
  return all.empty() ? nullptr : all.front();
}

Rect Camera::pixelRect(int w, int h) const {
  // Edges are clamped, not the size: x -0.25 with width 1 spans 0 to 0.75, or 810 of 1080 pixels.
  float x0 = std::clamp(viewport.x, 0.f, 1.f), y0 = std::clamp(viewport.y, 0.f, 1.f);
  float x1 = std::clamp(viewport.x + viewport.width, 0.f, 1.f);
  float y1 = std::clamp(viewport.y + viewport.height, 0.f, 1.f);
  return {x0 * w, y0 * h, std::max(0.f, x1 - x0) * w, std::max(0.f, y1 - y0) * h};
}

float Camera::aspect(int w, int h) const {
  Rect r = pixelRect(w, h);
  return r.height > 0 ? r.width / r.height : 1.f;
}

float Camera::worldUnitsPerPixel(int h) const {
  Rect r = pixelRect(1, h);
  return r.height > 0 ? 2 * orthographicSize / r.height : 0.f;
}

Mat3 Camera::worldToScreenMatrix(int w, int h) const {
  Rect pr = pixelRect(w, h);
  // A zero or negative size would break the division below, so a tiny positive one replaces it.
  float size = orthographicSize > 0 ? orthographicSize : 1e-6f;
  // The size is half the visible height: 5 units over 1920 pixels give 192 pixels per unit.
  float ppu = pr.height / (2 * size);
  const Transform& t = gameObject()->transform();
  Vec3 pos = t.position();
  // screen = centre + scale * rotate(-rotation) * (world - position)
  Mat3 view = Mat3::rotation(-t.rotation()) * Mat3::translation({-pos.x, -pos.y});
  return Mat3::translation(pr.center()) * Mat3::scaling({ppu, ppu}) * view;
}

Vec2 Camera::worldToScreenPoint(Vec2 world, int w, int h) const {
  return worldToScreenMatrix(w, h).transformPoint(world);
}

Vec2 Camera::screenToWorldPoint(Vec2 screen, int w, int h) const {
  return worldToScreenMatrix(w, h).inverse().transformPoint(screen);
}

Vec2 Camera::worldToScreenPoint(Vec2 world) const {
  int w, h;
  screenSize(w, h);
  return worldToScreenPoint(world, w, h);
}

Vec2 Camera::screenToWorldPoint(Vec2 screen) const {
  int w, h;
  screenSize(w, h);
  return screenToWorldPoint(screen, w, h);
}

bool Camera::containsScreenPoint(Vec2 screen) const {
  int w, h;
  screenSize(w, h);
  return pixelRect(w, h).contains(screen);
}

Rect Camera::visibleWorldRect(int w, int h) const {
  Mat3 inv = worldToScreenMatrix(w, h).inverse();
  Rect pr = pixelRect(w, h);
  // A rotated camera sees a tilted rectangle, so all four corners are needed to find the upright
  // box around it.
  Vec2 c[4] = {inv.transformPoint(pr.min()), inv.transformPoint({pr.x + pr.width, pr.y}),
               inv.transformPoint(pr.max()), inv.transformPoint({pr.x, pr.y + pr.height})};
  Vec2 mn = c[0], mx = c[0];
  for (auto& p : c) {
    mn = {std::min(mn.x, p.x), std::min(mn.y, p.y)};
    mx = {std::max(mx.x, p.x), std::max(mx.y, p.y)};
  }
  return Rect::fromMinMax(mn, mx);
}

}  // namespace engine
