/*
 * Runs the frame loop and the life of components. step() takes one frame through fixed phases:
 * input, start and update, routines, timers, tweens, late update, destruction, drawing.
 * Destruction is only queued by markForDestroy() and carried out by flushDestroyed(), which lets a
 * frame keep raw component pointers. Components made during a build are queued likewise, and
 * endBuild() wakes them together.
 */
#include "engine/Engine.h"

#include <stdexcept>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/audio/AudioDevice.h"

namespace engine {

namespace {
Engine* g_current = nullptr;
}

// Engines nest: the newest becomes current, and its destructor hands the place back to the one
// before. They should end in reverse order of creation.
Engine::Engine() : previous_(g_current) {
  g_current = this;
}

Engine::~Engine() {
  phase_ = FramePhase::Idle;
  // Everything is torn down while this engine is still current, so onDisable and onDestroy
  // callbacks can reach instance(). Routines, tweens and timers are cleared after the scenes.
  scenes_.setDeferring(false);
  flushDestroyed();
  scenes_.unloadAll();
  routines_.clear();
  tweens_.clear();
  timers_.clear();
  if (g_current == this) g_current = previous_;
}

Engine& Engine::instance() {
  if (!g_current) throw std::logic_error("engine::Engine::instance(): no engine exists");
  return *g_current;
}

Engine* Engine::current() {
  return g_current;
}

// Lists parents before their children, and an inactive object cuts off its whole subtree.
void Engine::collectActive(std::vector<Component*>& out) const {
  struct Walk {
    static void go(const GameObject& g, std::vector<Component*>& out) {
      if (!g.activeInHierarchy()) return;
      for (auto& c : g.components())
        if (c->awoken_ && c->enabled_ && !c->dead_) out.push_back(c.get());
      for (auto& ch : g.children()) go(*ch, out);
    }
  };
  for (auto& s : scenes_.loadedScenes())
    for (auto& r : s->rootObjects()) Walk::go(*r, out);
}

void Engine::collectDrawables(std::vector<Component*>& out) const {
  struct Walk {
    static void go(const GameObject& g, std::vector<Component*>& out) {
      if (!g.activeInHierarchy()) return;
      for (auto& c : g.components())
        if (c->awoken_ && c->enabled_ && !c->dead_ && c->isDrawable()) out.push_back(c.get());
      for (auto& ch : g.children()) go(*ch, out);
    }
  };
  for (auto& s : scenes_.loadedScenes())
    for (auto& r : s->rootObjects()) Walk::go(*r, out);
}

void Engine::step(float dt) {
  // Thrown before the guard exists, so a nested call does not reset the state of the frame already
  // running.
  if (inFrame()) throw std::logic_error("engine::Engine::step() called inside a frame");
  // A callback that throws ends the frame early; the engine stays usable.
  struct Guard {
    Engine& e;
    ~Guard() {
      e.frameList_.clear();
      e.scenes_.setDeferring(false);
      e.phase_ = FramePhase::Idle;
    }
  } guard{*this};
  ++frame_;
  deltaTime_ = dt;
  time_ += dt;
  scenes_.setDeferring(true);
  timers_.advance(dt, frame_);
  audio().newFrame();

  phase_ = FramePhase::Input;
  input_.beginFrame();
  if (inputHook_) inputHook_(input_);

  // Components are only freed in the destroy phase, so the list stays valid
  // for the whole frame; each one is re-checked before it is called.
  phase_ = FramePhase::Update;
  frameList_.clear();
  collectActive(frameList_);
  // All pending start() calls come before the first update(). A component added by one of these
  // callbacks is not in the list and starts next frame at the earliest.
  for (Component* c : frameList_)
    if (!c->started_ && c->isActiveAndEnabled()) {
      // Set before the call, so a start() that throws is not run again.
      c->started_ = true;
      c->start();
    }
  for (Component* c : frameList_)
    if (c->started_ && c->isActiveAndEnabled()) c->update(dt);

  phase_ = FramePhase::Routines;
  routines_.resume();

  phase_ = FramePhase::Timers;
  timers_.fire();

  phase_ = FramePhase::Tweens;
  tweens_.advance(dt, frame_);

  phase_ = FramePhase::LateUpdate;
  for (Component* c : frameList_)
    if (c->started_ && c->isActiveAndEnabled()) c->lateUpdate(dt);
  frameList_.clear();

  phase_ = FramePhase::Destroy;
  flushDestroyed();
  scenes_.processPending();
  // Scene changes can mark more objects, so the queue is emptied a second time before drawing.
  flushDestroyed();
  scenes_.setDeferring(false);

  phase_ = FramePhase::Draw;
  if (drawHook_) drawHook_();
}

void Engine::notifyApplicationPause(bool paused) {
  std::vector<Component*> list;
  collectActive(list);
  // Outside a frame a callback may free components at once, so weak references replace the raw
  // pointers before any callback runs.
  std::vector<ObjectRef<Component>> refs(list.begin(), list.end());
  for (auto& r : refs)
    if (Component* c = r.get(); c && c->isActiveAndEnabled()) c->onApplicationPause(paused);
}

void Engine::notifyApplicationFocus(bool focused) {
  std::vector<Component*> list;
  collectActive(list);
  std::vector<ObjectRef<Component>> refs(list.begin(), list.end());
  for (auto& r : refs)
    if (Component* c = r.get(); c && c->isActiveAndEnabled()) c->onApplicationFocus(focused);
}

void Engine::markForDestroy(GameObject* go) {
  doomedObjects_.emplace_back(go);
}

void Engine::markForDestroy(Component* c) {
  doomedComponents_.emplace_back(c);
}

void Engine::holdAwake(Component* c) {
  heldAwake_.emplace_back(c);
}

void Engine::endBuild() {
  if (buildDepth_ <= 0) return;
  // Only the outermost scope wakes components: at depth 2 the first call leaves 1 and returns.
  if (--buildDepth_ > 0) return;
  // Components added by these awake()s run at once (the scope is over).
  std::vector<ObjectRef<Component>> held;
  held.swap(heldAwake_);
  for (auto& r : held) {
    Component* c = r.get();
    if (!c || c->awoken_ || c->dead_) continue;
    c->awoken_ = true;
    c->awake();
  }
  // A separate pass, so each onEnable() here finds the whole batch already awake.
  for (auto& r : held)
    if (Component* c = r.get()) c->syncEnabledState();
}

void Engine::flushDestroyed() {
  // Callbacks may mark more objects, which land in the emptied queues and are taken by the next
  // pass. The limit of 64 passes stops callbacks that keep marking new ones from hanging the
  // frame.
  for (int guard = 0; guard < 64 && (!doomedObjects_.empty() || !doomedComponents_.empty());
       ++guard) {
    std::vector<ObjectRef<GameObject>> objects;
    objects.swap(doomedObjects_);
    std::vector<ObjectRef<Component>> comps;
    comps.swap(doomedComponents_);
    // Components first: their callbacks run while every object of this
    // batch still exists.
    std::vector<Component*> dying;
    for (auto& r : comps)
      if (Component* c = r.get(); c && !c->dead_) {
        // Set before the callbacks, so a component queued twice is torn down once.
        c->dead_ = true;
        if (c->enabledNotified_) {
          c->enabledNotified_ = false;
          c->onDisable();
        }
        dying.push_back(c);
      }
    std::vector<ObjectRef<Component>> dyingRefs(dying.begin(), dying.end());
    for (auto& r : dyingRefs)
      if (Component* c = r.get(); c && c->awoken_) {
        // A component that never woke skips this block and gets no onDestroy().
        c->awoken_ = false;
        c->onDestroy();
      }
    std::vector<GameObject*> batch;
    for (auto& r : objects)
      if (GameObject* g = r.get()) batch.push_back(g);
    if (!batch.empty()) GameObject::destroyBatch(batch);
    for (auto& r : dyingRefs) {
      Component* c = r.get();
      if (!c) continue;  // went with its object
      auto& list = c->gameObject_->components_;
      for (auto it = list.begin(); it != list.end(); ++it)
        if (it->get() == c) {
          // Ownership moves out first, so the destructor runs when the list no longer holds the
          // entry. The break is needed because erase invalidates the iterator.
          std::unique_ptr<Component> gone = std::move(*it);
          list.erase(it);
          break;
        }
    }
  }
}

}  // namespace engine
