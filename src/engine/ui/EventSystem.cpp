#include "engine/ui/EventSystem.h"

#include <algorithm>
#include <limits>

#include "engine/Engine.h"
#include "engine/gfx/Canvas.h"
#include "engine/gfx/RectTransform.h"
#include "engine/input/Gestures.h"
#include "engine/input/Input.h"
#include "engine/ui/CanvasSpace.h"

namespace engine::ui {

namespace {
ObjectRef<EventSystem> g_current;

template <class Want>
PointerHandler* findHandler(GameObject* from, Want want, GameObject** owner) {
  for (GameObject* g = from; g; g = g->parent()) {
    for (auto& c : g->components()) {
      if (c->isDestroyed() || !c->isActiveAndEnabled()) continue;
      if (auto* h = dynamic_cast<PointerHandler*>(c.get()); h && want(*h)) {
        if (owner) *owner = g;
        return h;
      }
    }
  }
  return nullptr;
}

PointerHandler* handlerOn(GameObject* g, bool (PointerHandler::*want)() const) {
  if (!g || !g->activeInHierarchy()) return nullptr;
  for (auto& c : g->components()) {
    if (c->isDestroyed() || !c->isActiveAndEnabled()) continue;
    if (auto* h = dynamic_cast<PointerHandler*>(c.get()); h && (h->*want)()) return h;
  }
  return nullptr;
}

struct Walk {
  Vec2 pixel;
  int outW = 0, outH = 0;
  long long bestOrder = std::numeric_limits<long long>::min();
  GameObject* best = nullptr;
};

inline Mat3 localMatrixOf(const Transform& t) {
  const float rot = t.localRotation();
  const Vec3 p = t.localPosition(), sc = t.localScale();
  if (rot == 0) {
    Mat3 m;
    m.m[0] = sc.x;
    m.m[2] = p.x;
    m.m[4] = sc.y;
    m.m[5] = p.y;
    return m;
  }
  return Mat3::trs(p.xy(), rot, sc.xy());
}

// Walks the tree in drawing order, carrying each object's frame to the
// screen down from its canvas, and keeps the last hit. Parts clipped away by
// a mask, and groups faded out completely, take no pointers.
void raycastWalk(GameObject& g, Walk& w, bool onCanvas, const Mat3& parentToScreen,
                 long long order) {
  if (!g.activeInHierarchy() || g.isDestroyed()) return;
  Mat3 toScreen;
  // Canvases inside a canvas are part of it; only a canvas root starts one.
  // (One below a switched-off canvas is not drawn, so it takes nothing.)
  Canvas* c = onCanvas ? nullptr : g.getComponent<Canvas>();
  if (c && c->isActiveAndEnabled() && !Canvas::of(g.parent())) {
    // A canvas root: lay it out so every rectangle is up to date.
    c->layout(w.outW, w.outH);
    onCanvas = true;
    order = c->sortingOrder;
    toScreen = c->canvasToScreen(w.outW, w.outH) * localMatrixOf(g.transform());
  } else if (onCanvas) {
    toScreen = parentToScreen * localMatrixOf(g.transform());
  }
  if (onCanvas) {
    if (auto* group = g.getComponent<CanvasGroup>(); group && group->enabled() && group->alpha <= 0)
      return;
    if (auto* rt = g.getComponent<RectTransform>()) {
      const Rect r = rt->rect();
      const Vec2 local = toScreen.inverse().transformPoint(w.pixel);
      const bool inside = r.contains(local);
      if (!inside) {
        if (auto* mask = g.getComponent<RectMask>(); mask && mask->enabled() && mask->clip) return;
      } else if (order >= w.bestOrder) {
        for (auto& c : g.components()) {
          if (c->isDestroyed() || !c->isActiveAndEnabled()) continue;
          auto* t = dynamic_cast<RaycastTarget*>(c.get());
          if (t && t->raycastTarget && t->hitLocal(local, r)) {
            w.bestOrder = order;
            w.best = &g;
            break;
          }
        }
      }
    }
  }
  for (auto& ch : g.children()) raycastWalk(*ch, w, onCanvas, toScreen, order);
}

}  // namespace

EventSystem* EventSystem::current() {
  return g_current.get();
}

EventSystem* EventSystem::ensure() {
  if (EventSystem* e = g_current.get()) return e;
  if (!Engine::current()) return nullptr;
  GameObject* go = GameObject::create("EventSystem");
  go->keepAlive();
  auto* es = go->addComponent<EventSystem>();
  // Set at once: inside a screen builder its awake waits, and the next
  // widget must not make a second one meanwhile.
  g_current = es;
  return es;
}

void EventSystem::awake() {
  if (!g_current) g_current = this;
  // Gestures ask the widgets whether a finger landed on one of them.
  Gestures::instance().elementUnderPointer = [](Vec2 p) -> GameObject* {
    EventSystem* es = EventSystem::current();
    return es ? es->raycast(p) : nullptr;
  };
}

void EventSystem::onDestroy() {
  if (g_current.get() == this) {
    g_current = nullptr;
    Gestures::instance().elementUnderPointer = nullptr;
  }
}

GameObject* EventSystem::raycast(Vec2 pixel) const {
  Engine* eng = Engine::current();
  if (!eng) return nullptr;
  // The event system and the gesture capture ask about the same landing
  // finger in the same frame; the tree is walked once for both.
  if (cacheFrame_ == eng->frameCount() && cachePixel_ == pixel &&
      eng->phase() != FramePhase::Idle) {
    return cacheHit_.get();
  }
  Walk w;
  w.pixel = pixel;
  engineScreenSize(w.outW, w.outH);
  eng->scenes().forEachRoot([&](GameObject& root) { raycastWalk(root, w, false, Mat3{}, 0); });
  cacheFrame_ = eng->frameCount();
  cachePixel_ = pixel;
  cacheHit_ = w.best;
  return w.best;
}

void EventSystem::update(float dt) {
  if (g_current.get() != this) return;
  Engine* eng = Engine::current();
  if (!eng) return;
  // Once per frame even if something calls process() as well.
  if (lastFrame_ == eng->frameCount()) return;
  process(eng->input(), dt);
}

void EventSystem::process(const Input& in, float dt) {
  if (Engine* eng = Engine::current()) lastFrame_ = eng->frameCount();
  if (acceptInput) {
    // Fingers, in the order their changes arrived.
    for (const TouchEvent& e : in.touchEvents()) {
      switch (e.phase) {
        case TouchPhase::Began:
          down(e.id, e.position, dt);
          break;
        case TouchPhase::Moved:
        case TouchPhase::Stationary:
          move(e.id, e.position, dt);
          break;
        case TouchPhase::Ended:
          up(e.id, e.position, dt, false);
          break;
        case TouchPhase::Canceled:
          up(e.id, e.position, dt, true);
          break;
      }
    }
    // The mouse's left button is one more pointer.
    const Vec2 m = in.mousePosition();
    if (in.mouseButtonDown(MouseButton::Left)) down(PointerEvent::kMouse, m, dt);
    if (pointers_.count(PointerEvent::kMouse)) move(PointerEvent::kMouse, m, dt);
    if (in.mouseButtonUp(MouseButton::Left)) up(PointerEvent::kMouse, m, dt, false);
    if (!(m == lastMouse_)) {
      lastMouse_ = m;
      hover(m);
    }
    // The wheel scrolls what is under the mouse.
    const Vec2 wheel = in.wheelDelta();
    if (wheel.x != 0 || wheel.y != 0) {
      GameObject* owner = nullptr;
      if (PointerHandler* h = findHandler(
              raycast(m), [](PointerHandler& p) { return p.takesScroll(); }, &owner)) {
        PointerEvent ev;
        ev.pointerId = PointerEvent::kMouse;
        ev.position = m;
        ev.scrollDelta = wheel;
        ev.deltaTime = dt;
        h->onScroll(ev);
      }
    }
    // Pointers that vanished without lifting (the input was reset on the
    // way to the background) let go of what they held.
    std::vector<int> gone;
    for (auto& [id, p] : pointers_) {
      if (id == PointerEvent::kMouse ? !in.mouseButton(MouseButton::Left) : !in.findTouch(id))
        gone.push_back(id);
    }
    for (int id : gone) up(id, pointers_[id].ev.position, dt, true);
  } else {
    cancelAll();
  }
  Gestures::instance().process(in);
}

float EventSystem::dragThresholdPixels() const {
  float dpi = 0;
  if (Engine* eng = Engine::current()) dpi = eng->screen().dpi;
  return std::max(dragThreshold, dpi * 0.06f);
}

void EventSystem::hover(Vec2 mouse) {
  GameObject* owner = nullptr;
  findHandler(
      raycast(mouse), [](PointerHandler& x) { return x.takesPress(); }, &owner);
  if (owner == hovered_.get()) return;
  if (PointerHandler* old = handlerOn(hovered_.get(), &PointerHandler::takesPress))
    old->onHover(false);
  hovered_ = owner;
  if (PointerHandler* now = handlerOn(owner, &PointerHandler::takesPress)) now->onHover(true);
}

void EventSystem::cancelAll() {
  for (auto& [id, p] : std::map<int, Pointer>(pointers_)) up(id, p.ev.position, 0, true);
}

void EventSystem::onApplicationPause(bool paused) {
  if (!paused) return;
  cancelAll();
  Gestures::instance().reset();
}

void EventSystem::down(int id, Vec2 pos, float dt) {
  if (pointers_.count(id)) up(id, pos, dt, true);
  Pointer p;
  p.ev.pointerId = id;
  p.ev.position = p.ev.pressPosition = pos;
  p.ev.deltaTime = dt;
  GameObject* hit = raycast(pos);
  p.ev.pressTarget = hit;
  if (!hit) return;  // nothing under the pointer: the board's business
  GameObject* owner = nullptr;
  if (PointerHandler* h = findHandler(
          hit, [](PointerHandler& x) { return x.takesPress(); }, &owner)) {
    p.pressObject = owner;
    h->onPointerDown(p.ev);
  }
  // A drag handler is remembered now and told once the pointer travels.
  p.hitObject = hit;
  pointers_[id] = p;
}

void EventSystem::move(int id, Vec2 pos, float dt) {
  auto it = pointers_.find(id);
  if (it == pointers_.end()) return;
  Pointer& p = it->second;
  p.ev.pressTarget = p.hitObject.get();  // null once it is gone
  p.ev.delta = pos - p.ev.position;
  p.ev.position = pos;
  p.ev.deltaTime = dt;
  if (!p.dragging && !p.dragRefused && p.hitObject &&
      distance(pos, p.ev.pressPosition) >= dragThresholdPixels()) {
    // The nearest drag handler that wants a drag this way: a list that
    // scrolls up and down lets a sideways swipe go to the pages around it.
    const Vec2 way = pos - p.ev.pressPosition;
    GameObject* owner = nullptr;
    PointerHandler* d = findHandler(
        p.hitObject.get(), [way](PointerHandler& x) { return x.takesDrag() && x.acceptsDrag(way); },
        &owner);
    p.dragObject = owner;
    p.dragRefused = d == nullptr;
    if (d) {
      p.dragging = true;
      // The drag takes the pointer over: a pressed button under it lets go
      // and will not click.
      if (p.pressObject && p.pressObject.get() != p.dragObject.get()) {
        if (PointerHandler* ph = handlerOn(p.pressObject.get(), &PointerHandler::takesPress))
          ph->onPointerUp(p.ev);
        p.pressObject = nullptr;
      }
      p.ev.eligibleForClick = false;
      // The movement up to the threshold belongs to the drag.
      PointerEvent first = p.ev;
      first.delta = pos - p.ev.pressPosition;
      d->onBeginDrag(first);
      d->onDrag(first);
      return;
    }
  }
  if (p.dragging) {
    if (PointerHandler* d = handlerOn(p.dragObject.get(), &PointerHandler::takesDrag)) {
      if (p.ev.delta.x != 0 || p.ev.delta.y != 0) d->onDrag(p.ev);
    }
    return;
  }
  if (p.pressObject) {
    if (PointerHandler* ph = handlerOn(p.pressObject.get(), &PointerHandler::takesPress)) {
      const bool over = containsScreenPoint(*p.pressObject, pos);
      if (over != p.over) {
        p.over = over;
        if (over)
          ph->onPointerEnter(p.ev);
        else
          ph->onPointerExit(p.ev);
      }
    }
  }
}

void EventSystem::up(int id, Vec2 pos, float dt, bool cancelled) {
  auto it = pointers_.find(id);
  if (it == pointers_.end()) return;
  if (!cancelled) move(id, pos, dt);
  Pointer p = it->second;
  pointers_.erase(it);
  p.ev.pressTarget = p.hitObject.get();
  p.ev.position = pos;
  p.ev.deltaTime = dt;
  if (p.dragging) {
    if (PointerHandler* d = handlerOn(p.dragObject.get(), &PointerHandler::takesDrag))
      d->onEndDrag(p.ev);
  }
  if (p.pressObject) {
    if (PointerHandler* ph = handlerOn(p.pressObject.get(), &PointerHandler::takesPress)) {
      ph->onPointerUp(p.ev);
      // A click only when released over the pressed widget itself.
      if (!cancelled && p.ev.eligibleForClick) {
        GameObject* under = raycast(pos);
        GameObject* owner = nullptr;
        findHandler(
            under, [](PointerHandler& x) { return x.takesPress(); }, &owner);
        if (owner && owner == p.pressObject.get()) {
          if (PointerHandler* again = handlerOn(owner, &PointerHandler::takesPress))
            again->onPointerClick(p.ev);
        }
      }
    }
  }
}

}  // namespace engine::ui
