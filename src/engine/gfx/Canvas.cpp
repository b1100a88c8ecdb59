/*
 * Maps canvas units to output pixels and lays out the objects below a canvas. Two static lists
 * track canvases: one from awake to destruction, the other only while they are enabled, which
 * allCanvases filters and sorts. pixelRect gives the covered area and scaleFor the pixels per
 * unit; sizeFor and canvasToScreen build on both. layout stores the size, then passes it down the
 * object tree.
 */
#include "engine/gfx/Canvas.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/gfx/Camera.h"
#include "engine/gfx/RectTransform.h"

namespace engine {

namespace {
std::vector<Canvas*>& registry() {
  static std::vector<Canvas*> all;
  return all;
}

std::vector<Canvas*>& existing() {
  static std::vector<Canvas*> all;
  return all;
}

// A child with a RectTransform passes its own size and pivot down; one without hands its parent's
// values through unchanged. An inactive or destroyed child is skipped with its whole subtree,
// which this pass leaves as it was.
void layoutBelow(GameObject& go, Vec2 size, Vec2 pivot) {
  for (auto& ch : go.children()) {
    if (!ch->activeSelf() || ch->isDestroyed()) continue;
    Vec2 s = size, p = pivot;
    if (auto* rt = ch->getComponent<RectTransform>()) {
      s = rt->layoutIn(size, pivot);
      p = rt->pivot;
    }
    layoutBelow(*ch, s, p);
  }
}
}  // namespace

void engineScreenSize(int& w, int& h) {
  w = 1080;
  h = 1920;
  if (Engine* e = Engine::current()) {
    w = e->screen().width;
    h = e->screen().height;
  }
}

void Canvas::awake() {
  auto& e = existing();
  if (std::find(e.begin(), e.end(), this) == e.end()) e.push_back(this);
}

const std::vector<Canvas*>& Canvas::everyCanvas() {
  return existing();
}

void Canvas::onEnable() {
  auto& r = registry();
  if (std::find(r.begin(), r.end(), this) == r.end()) r.push_back(this);
}

void Canvas::onDisable() {
  auto& r = registry();
  r.erase(std::remove(r.begin(), r.end(), this), r.end());
}

Canvas::~Canvas() {
  // Neither list may keep a pointer to a dead canvas; removing one that is already gone does
  // nothing.
  onDisable();
  auto& e = existing();
  e.erase(std::remove(e.begin(), e.end(), this), e.end());
}

std::vector<Canvas*> Canvas::allCanvases() {
  std::vector<Canvas*> out;
  for (Canvas* c : registry())
    if (c->isActiveAndEnabled() && !c->isDestroyed() && !c->gameObject()->isDestroyed())
      out.push_back(c);
  // The stable sort keeps canvases of equal sortingOrder in the order they were enabled.
  std::stable_sort(out.begin(), out.end(), [](const Canvas* a, const Canvas* b) {
    return a->sortingOrder < b->sortingOrder;
  });
  return out;
}

Canvas* Canvas::of(const GameObject* go) {
  for (; go; go = go->parent())
    if (auto* c = go->getComponent<Canvas>()) return c;
  return nullptr;
}

Rect Canvas::pixelRect(int w, int h) const {
  if (camera) return camera->pixelRect(w, h);
  return {0, 0, static_cast<float>(w), static_cast<float>(h)};
}

float Canvas::scaleFor(int w, int h) const {
  Rect r = pixelRect(w, h);
  return referenceHeight > 0 && r.height > 0 ? r.height / referenceHeight : 1.f;
}

// With 1080 x 1920 pixels and 3120 units, the scale is 1920 / 3120 (about 0.615) and the size 1755
// x 3120. scaleFor falls back to 1 when a height is not positive, so the division holds.
Vec2 Canvas::sizeFor(int w, int h) const {
  Rect r = pixelRect(w, h);
  float s = scaleFor(w, h);
  return {r.width / s, r.height / s};
}

Mat3 Canvas::canvasToScreen(int w, int h) const {
  Rect r = pixelRect(w, h);
  float s = scaleFor(w, h);
  return Mat3::translation(r.min()) * Mat3::scaling({s, s});
}

void Canvas::layout(int w, int h) {
  size_ = sizeFor(w, h);
  GameObject* go = gameObject();
  go->transform().setLocalPosition(
      {size_.x * 0.5f, size_.y * 0.5f, go->transform().localPosition().z});
  go->transform().setLocalRotation(0);
  go->transform().setLocalScale(1);
  if (auto* rt = go->getComponent<RectTransform>()) {
    rt->anchorMin = {0, 0};
    rt->anchorMax = {1, 1};
    rt->pivot = {0.5f, 0.5f};
    rt->sizeDelta = {0, 0};
    rt->anchoredPosition = {0, 0};
    rt->layoutIn(size_, {0.5f, 0.5f});
    // Set after layoutIn so that the object ends at the canvas centre whatever position that call
    // gave it.
    go->transform().setLocalPosition({size_.x * 0.5f, size_.y * 0.5f, 0});
  }
  layoutBelow(*go, size_, {0.5f, 0.5f});
}

void Canvas::layout() {
  int w, h;
  engineScreenSize(w, h);
  layout(w, h);
}

}  // namespace engine
