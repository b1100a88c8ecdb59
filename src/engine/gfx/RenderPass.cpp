#include "engine/gfx/RenderPass.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <typeinfo>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/gfx/Camera.h"
#include "engine/gfx/Canvas.h"
#include "engine/gfx/RectTransform.h"

namespace engine {

namespace {
// The local matrix without trigonometry for the common unturned object.
inline Mat3 localMatrix(const Transform& t) {
  float rot = t.localRotation();
  Vec3 p = t.localPosition(), s = t.localScale();
  if (rot == 0) {
    Mat3 m;
    m.m[0] = s.x;
    m.m[2] = p.x;
    m.m[4] = s.y;
    m.m[5] = p.y;
    return m;
  }
  return Mat3::trs(p.xy(), rot, s.xy());
}

inline bool overlaps(const Bounds2& b, const Rect& view) {
  return b.minX <= view.x + view.width && view.x <= b.maxX && b.minY <= view.y + view.height &&
         view.y <= b.maxY;
}

// dynamic_cast to Renderable, remembered per concrete type: the place of the
// Renderable inside an object depends only on the object's type, and looking
// a type up among the few drawable types is cheaper than a cast per object.
Renderable* asRenderable(Component* c) {
  struct Known {
    const std::type_info* type;
    std::ptrdiff_t offset;  // -1: not a Renderable
  };
  static std::vector<Known> known;
  const std::type_info* t = &typeid(*c);
  for (const Known& k : known)
    if (k.type == t)
      return k.offset < 0 ? nullptr
                          : reinterpret_cast<Renderable*>(reinterpret_cast<char*>(c) + k.offset);
  Renderable* r = dynamic_cast<Renderable*>(c);
  known.push_back({t, r ? reinterpret_cast<char*>(r) - reinterpret_cast<char*>(c) : -1});
  return r;
}

// The walk reads each object, its component list and its components where
// they lie in memory, which is seldom in cache on a big board. Asking for
// them a few siblings ahead lets the loads overlap with the work on the
// siblings before.
template <std::size_t Bytes>
inline void prefetchLines(const void* p) {
  const char* c = static_cast<const char*>(p);
  for (std::size_t off = 0; off < Bytes; off += 64) __builtin_prefetch(c + off);
}

// Three siblings ahead: the object itself.
inline void prefetchObject(const GameObject* go) {
  prefetchLines<sizeof(GameObject)>(go);
}

// Two ahead (its own fields now at hand): its component and child lists.
inline void prefetchLists(const GameObject* go) {
  if (!go->components().empty()) __builtin_prefetch(go->components().data());
  if (!go->children().empty()) __builtin_prefetch(go->children().data());
}

// The next one (its lists now at hand): its components and its first
// children.
inline void prefetchParts(const GameObject* go) {
  for (const auto& c : go->components()) prefetchLines<256>(c.get());
  const auto& kids = go->children();
  const std::size_t n = std::min<std::size_t>(kids.size(), 4);
  for (std::size_t i = 0; i < n; ++i) prefetchObject(kids[i].get());
}

}  // namespace

PixelRect RenderPass::toPixelRect(const Rect& r) const {
  int x0 = static_cast<int>(std::lround(r.x)), x1 = static_cast<int>(std::lround(r.x + r.width));
  int y0 = static_cast<int>(std::lround(outH_ - (r.y + r.height)));
  int y1 = static_cast<int>(std::lround(outH_ - r.y));
  return {x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
}

RenderPass::Item RenderPass::makeItem(Renderable* r, const Mat3& world, int layer, int clip,
                                      float alpha) {
  Item it{r, world, {}, layer, r->sortingLayer, r->sortingOrder, clip, alpha};
  it.bounds = transformBounds(r->localBounds(), r->boundsInWorld() ? Mat3::identity() : world);
  return it;
}

void RenderPass::collectWorld(GameObject& go, const Mat3& parent) {
  if (!go.activeInHierarchy() || go.isDestroyed()) return;
  if (!canvasRoots_.empty() &&
      std::find(canvasRoots_.begin(), canvasRoots_.end(), &go) != canvasRoots_.end())
    return;  // drawn with its canvas
  Mat3 world = parent * localMatrix(go.transform());
  for (const auto& c : go.components()) {
    if (!c->isDrawable() || !c->enabled() || c->isDestroyed()) continue;
    if (auto* r = asRenderable(c.get())) {
      world_.push_back(makeItem(r, world, go.layer, -1, 1.f));
      const Item& it = world_.back();
      if (inOrder_) {
        if (it.sortingLayer < lastLayer_ ||
            (it.sortingLayer == lastLayer_ && it.sortingOrder < lastOrder_)) {
          inOrder_ = false;  // drawn after sorting instead
        } else {
          lastLayer_ = it.sortingLayer;
          lastOrder_ = it.sortingOrder;
          for (View& v : views_) drawItem(it, v);
        }
      }
    }
  }
  const auto& kids = go.children();
  const std::size_t n = kids.size();
  for (std::size_t i = 0; i < n; ++i) {
    if (i + 3 < n) prefetchObject(kids[i + 3].get());
    if (i + 2 < n) prefetchLists(kids[i + 2].get());
    if (i + 1 < n) prefetchParts(kids[i + 1].get());
    collectWorld(*kids[i], world);
  }
}

void RenderPass::collectCanvas(GameObject& go, const Mat3& parent, int clip, float alpha) {
  if (!go.activeInHierarchy() || go.isDestroyed()) return;
  Mat3 world = parent * localMatrix(go.transform());
  RectTransform* rt = nullptr;
  for (const auto& c : go.components()) {
    if (c->isDestroyed()) continue;
    Component* comp = c.get();
    if (auto* g = dynamic_cast<CanvasGroup*>(comp)) {
      if (g->enabled()) alpha *= std::clamp(g->alpha, 0.f, 1.f);
    } else if (auto* m = dynamic_cast<RectMask*>(comp); m && m->enabled() && m->clip) {
      if (!rt) rt = go.getComponent<RectTransform>();
      if (rt) {
        // The mask's rectangle on screen, within the clip above it.
        Rect r = rt->rect();
        Vec2 a = world.transformPoint(r.min()), b = world.transformPoint(r.max());
        Vec2 e = world.transformPoint({r.x + r.width, r.y}),
             f = world.transformPoint({r.x, r.y + r.height});
        float x0 = std::min({a.x, b.x, e.x, f.x}), x1 = std::max({a.x, b.x, e.x, f.x});
        float y0 = std::min({a.y, b.y, e.y, f.y}), y1 = std::max({a.y, b.y, e.y, f.y});
        PixelRect pr{static_cast<int>(std::floor(x0)), static_cast<int>(std::floor(y0)),
                     static_cast<int>(std::ceil(x1) - std::floor(x0)),
                     static_cast<int>(std::ceil(y1) - std::floor(y0))};
        if (clip >= 0) {
          const PixelRect& o = clips_[clip];
          int nx0 = std::max(pr.x, o.x), ny0 = std::max(pr.y, o.y);
          int nx1 = std::min(pr.x + pr.w, o.x + o.w), ny1 = std::min(pr.y + pr.h, o.y + o.h);
          pr = {nx0, ny0, std::max(0, nx1 - nx0), std::max(0, ny1 - ny0)};
        }
        clips_.push_back(pr);
        clip = static_cast<int>(clips_.size()) - 1;
      }
    }
  }
  if (alpha <= 0) return;  // a fully faded group draws nothing
  for (const auto& c : go.components()) {
    if (!c->isDrawable() || !c->enabled() || c->isDestroyed()) continue;
    if (auto* r = asRenderable(c.get())) ui_.push_back(makeItem(r, world, go.layer, clip, alpha));
  }
  for (const auto& ch : go.children()) collectCanvas(*ch, world, clip, alpha);
}

void RenderPass::sortItems(std::vector<Item>& items) {
  auto less = [](const Item& a, const Item& b) {
    if (a.sortingLayer != b.sortingLayer) return a.sortingLayer < b.sortingLayer;
    return a.sortingOrder < b.sortingOrder;
  };
  if (!std::is_sorted(items.begin(), items.end(), less))
    std::stable_sort(items.begin(), items.end(), less);
}

void RenderPass::drawItem(const Item& it, View& v) {
  if (!v.camera->sees(it.layer)) return;
  if (!it.bounds.empty() && !overlaps(it.bounds, v.visible)) {
    ++stats_.culled;
    return;
  }
  it.r->draw(v.ctx, v.worldToPixels * it.world);
  ++stats_.drawn;
}

void RenderPass::drawItems(const std::vector<Item>& items, const Mat3& worldToPixels,
                           const Camera* cam, const Canvas* canvas, const Rect* cull,
                           const PixelRect* baseClip) {
  DrawContext ctx{renderer_, batcher_, worldToPixels, 1.f, cam, canvas};
  int clip = -1;
  for (const Item& it : items) {
    if (cam && !cam->sees(it.layer)) continue;
    if (cull && !it.bounds.empty()) {
      bool seen = overlaps(it.bounds, *cull);
      if (seen && it.clip >= 0) {
        const PixelRect& c = clips_[it.clip];
        seen = overlaps(it.bounds, Rect(float(c.x), float(c.y), float(c.w), float(c.h)));
      }
      if (!seen) {
        ++stats_.culled;
        continue;
      }
    }
    if (it.clip != clip) {
      // Clip rectangles are in screen pixels (y up); the renderer's are y down.
      clip = it.clip;
      if (clip >= 0) {
        const PixelRect& c = clips_[clip];
        PixelRect pr{c.x, outH_ - (c.y + c.h), c.w, c.h};
        batcher_.setClip(&pr);
      } else {
        batcher_.setClip(baseClip);
      }
    }
    ctx.alpha = it.alpha;
    it.r->draw(ctx, worldToPixels * it.world);
    ++stats_.drawn;
  }
  batcher_.flush();
}

void RenderPass::drawCanvas(Canvas& c) {
  ++stats_.canvases;
  c.layout(outW_, outH_);
  ui_.clear();
  clips_.clear();
  Mat3 toScreen = c.canvasToScreen(outW_, outH_);
  // Walk in screen space (pixels, y up), where the clip rectangles are made.
  collectCanvas(*c.gameObject(), toScreen, -1, 1.f);
  sortItems(ui_);
  // Items hold screen-space matrices already.
  Mat3 yDown = Mat3::scaling({1, -1});
  yDown.m[5] = static_cast<float>(outH_);
  PixelRect base{};
  const PixelRect* baseClip = nullptr;
  if (c.camera) {
    base = toPixelRect(c.pixelRect(outW_, outH_));
    baseClip = &base;
  }
  batcher_.setClip(baseClip);
  // What lies outside the canvas (or outside its mask) is not drawn.
  const Rect screen = c.pixelRect(outW_, outH_);
  drawItems(ui_, yDown, nullptr, &c, &screen, baseClip);
}

void RenderPass::render(const SceneManager& scenes) {
  stats_ = {};
  outW_ = renderer_.outputWidth();
  outH_ = renderer_.outputHeight();
  if (Engine* e = Engine::current()) {
    e->screen().width = outW_;
    e->screen().height = outH_;
  }
  std::vector<Camera*> cams = Camera::allCameras();
  std::vector<Canvas*> canvases;
  canvasRoots_.clear();
  for (Canvas* c : Canvas::allCanvases()) {
    if (Canvas::of(c->gameObject()->parent())) continue;  // nested: drawn with its outer canvas
    canvases.push_back(c);
  }
  // Interface objects are never world objects, even when their canvas is
  // switched off (then they are not drawn at all).
  for (Canvas* c : Canvas::everyCanvas())
    if (c->gameObject() && !c->isDestroyed()) canvasRoots_.push_back(c->gameObject());

  Mat3 yDown = Mat3::scaling({1, -1});
  yDown.m[5] = static_cast<float>(outH_);
  views_.clear();
  while (cameraBatchers_.size() < cams.size())
    cameraBatchers_.push_back(std::make_unique<DrawBatcher>(renderer_, true));
  for (size_t i = 0; i < cams.size(); ++i) {
    Camera* cam = cams[i];
    Rect pr = cam->pixelRect(outW_, outH_);
    if (pr.width <= 0 || pr.height <= 0) continue;
    cameraBatchers_[i]->discard();
    const Mat3 toPixels = yDown * cam->worldToScreenMatrix(outW_, outH_);
    DrawBatcher* batcher = cameraBatchers_[i].get();
    views_.push_back({cam, toPixelRect(pr), toPixels, cam->visibleWorldRect(outW_, outH_), batcher,
                      DrawContext{renderer_, *batcher, toPixels, 1.f, cam, nullptr}});
  }

  world_.clear();
  inOrder_ = true;
  lastLayer_ = lastOrder_ = std::numeric_limits<int>::min();
  for (Scene* s : scenes.loadedScenes())
    for (const auto& root : s->rootObjects()) collectWorld(*root, Mat3::identity());
  if (!inOrder_) {
    sortItems(world_);
    stats_.drawn = stats_.culled = 0;
    for (View& v : views_) {
      v.batcher->discard();
      for (const Item& it : world_) drawItem(it, v);
    }
  }

  bool cleared = false;
  for (const View& v : views_)
    if (v.camera->clearFlags == Camera::ClearFlags::SolidColor &&
        v.camera->viewport == Rect{0, 0, 1, 1})
      cleared = true;
  if (!cleared) {
    batcher_.setClip(nullptr);
    renderer_.clear(emptyColor);
  }

  stats_.cameras = static_cast<int>(cams.size());
  for (View& v : views_) {
    renderer_.setClip(&v.clip);
    if (v.camera->clearFlags == Camera::ClearFlags::SolidColor)
      renderer_.clear(v.camera->backgroundColor, &v.clip);
    v.batcher->submit();
    for (Canvas* c : canvases)
      if (c->camera == v.camera) drawCanvas(*c);
  }
  for (Canvas* c : canvases)
    if (!c->camera) drawCanvas(*c);
  batcher_.setClip(nullptr);
}

}  // namespace engine
