#pragma once
// Behaviour attached to a game object.
//
// Lifecycle, as the engine calls it:
//   awake()       once, when the component is created (by addComponent; inside
//                 a BuildScope, such as a screen-set builder, it is held back
//                 until the scope ends so the builder can configure fields
//                 first). Called whether or not the object is active.
//   onEnable()    after awake, and again every time the component becomes
//                 active-and-enabled (its own flag and every ancestor active).
//   start()       once, at the beginning of the first update phase in which
//                 the component is active-and-enabled.
//   update(dt)    every frame while active-and-enabled.
//   lateUpdate(dt) every frame while active-and-enabled, after tweens.
//   onDisable()   every time it stops being active-and-enabled, including just
//                 before it is destroyed.
//   onDestroy()   once, when it is destroyed (end of the frame it was marked).
//
// Drawing: the render pass asks each active-and-enabled component
// isDrawable(); drawables are drawn by camera (object layer against the
// camera's mask) in ascending sortingOrder, ties in tree order.

#include <functional>
#include <string>

#include "engine/Object.h"
#include "engine/Routine.h"
#include "engine/Timers.h"

namespace engine {

class GameObject;
class Transform;

class Component : public Object {
 public:
  Component() = default;
  ~Component() override = default;

  GameObject* gameObject() const { return gameObject_; }
  Transform& transform() const;
  const std::string& name() const;

  bool enabled() const { return enabled_; }
  /// Own flag; onEnable/onDisable follow when active-and-enabled changes.
  void setEnabled(bool on);
  /// Own flag set and the object active in the hierarchy.
  bool isActiveAndEnabled() const;
  /// Marked for destruction at the end of the frame.
  bool isDestroyed() const { return destroyed_; }
  /// Destroy this component (not its object) at the end of the frame.
  void destroy();

  /// Components of the same object (see GameObject).
  template <class T>
  T* getComponent() const;
  template <class T>
  T* getComponentInChildren(bool includeInactive = false) const;
  template <class T>
  T* getComponentInParent() const;

  /// Conveniences owned by this component (they end when it is destroyed).
  Timer after(float seconds, std::function<void()> fn) {
    return Timers::after(this, seconds, std::move(fn));
  }
  Timer every(float seconds, std::function<void()> fn) {
    return Timers::every(this, seconds, std::move(fn));
  }
  RoutineHandle startRoutine(Routine r) { return Routines::start(this, std::move(r)); }
  void stopAllRoutines() { Routines::stopAll(this); }

  /// Whether the render pass draws this component (graphics components say yes).
  virtual bool isDrawable() const { return false; }
  /// Draw order among drawables: lower first.
  int sortingOrder = 0;

  // Lifecycle hooks, see the top of this file.
  virtual void awake() {}
  virtual void onEnable() {}
  virtual void start() {}
  virtual void update(float dt) {}
  virtual void lateUpdate(float dt) {}
  virtual void onDisable() {}
  virtual void onDestroy() {}
  /// App lifecycle notices, delivered to active-and-enabled components.
  virtual void onApplicationPause(bool paused) {}
  virtual void onApplicationFocus(bool focused) {}

 private:
  friend class GameObject;
  friend class Engine;
  GameObject* gameObject_ = nullptr;
  bool enabled_ = true;
  bool awoken_ = false;
  bool started_ = false;
  bool destroyed_ = false;
  bool enabledNotified_ = false;  // last onEnable/onDisable sent was onEnable
  bool dead_ = false;             // torn down: gets no more callbacks
  /// Send onEnable/onDisable if active-and-enabled differs from what was last sent.
  void syncEnabledState();
};

}  // namespace engine

#include "engine/GameObject.h"
