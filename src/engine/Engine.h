#pragma once
// The engine: owns the screen sets, timers, tweens, routines and input, keeps
// game time, and runs one frame at a time in this order:
//
//   0. game time advances by dt; running timers measure it
//   1. input: Input::beginFrame(), then the input hook (back end events)
//   2. update(dt) of active, enabled components (start() first, once)
//   3. resume routines whose wait is over
//   4. fire due timers (each at most once)
//   5. advance tweens and run their completions
//   6. lateUpdate(dt)
//   7. destroy what was marked; perform queued screen-set loads
//   8. the draw hook
//
// step(dt) runs exactly one frame, so tests drive fixed 1/60 s steps (see
// FrameLoop). One Engine is current at a time (the most recent one made);
// the static facades (GameObject::create, Timers, Tween, Routines) use it.

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/Object.h"
#include "engine/Routine.h"
#include "engine/SceneManager.h"
#include "engine/Timers.h"
#include "engine/Tween.h"
#include "engine/input/Input.h"

namespace engine {

class Component;
class GameObject;

enum class FramePhase { Idle, Input, Update, Routines, Timers, Tweens, LateUpdate, Destroy, Draw };

/// Screen metrics the back end reports (pixels, dots per inch).
struct Screen {
  int width = 1080;
  int height = 1920;
  float dpi = 160.0f;
};

class Engine {
 public:
  Engine();
  ~Engine();
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;

  /// The current engine; throws std::logic_error when there is none.
  static Engine& instance();
  /// The current engine or nullptr.
  static Engine* current();

  SceneManager& scenes() { return scenes_; }
  TimerManager& timers() { return timers_; }
  TweenManager& tweens() { return tweens_; }
  RoutineManager& routines() { return routines_; }
  Input& input() { return input_; }
  Screen& screen() { return screen_; }

  /// Game time in seconds: the sum of every frame's dt.
  double time() const { return time_; }
  float deltaTime() const { return deltaTime_; }
  /// Frames begun so far; the first step() is frame 1.
  std::uint64_t frameCount() const { return frame_; }
  FramePhase phase() const { return phase_; }
  bool inFrame() const { return phase_ != FramePhase::Idle; }

  /// Run one frame of dt seconds.
  void step(float dt);
  void setInputHook(std::function<void(Input&)> fn) { inputHook_ = std::move(fn); }
  void setDrawHook(std::function<void()> fn) { drawHook_ = std::move(fn); }

  /// Deliver app lifecycle notices to active, enabled components.
  void notifyApplicationPause(bool paused);
  void notifyApplicationFocus(bool focused);

  /// Active, enabled, drawable components of every loaded set, in tree order
  /// (sets in load order, roots in order, pre-order below). Not sorted.
  void collectDrawables(std::vector<Component*>& out) const;

  // Engine internals used by GameObject / BuildScope.
  void markForDestroy(GameObject* go);
  void markForDestroy(Component* c);
  void holdAwake(Component* c);
  int buildDepth() const { return buildDepth_; }
  void beginBuild() { ++buildDepth_; }
  void endBuild();
  /// Run the end-of-frame destruction now (used outside a frame).
  void flushDestroyed();

 private:
  void collectActive(std::vector<Component*>& out) const;

  // Managers first so they outlive the objects torn down in ~Engine.
  TimerManager timers_;
  TweenManager tweens_;
  RoutineManager routines_;
  Input input_;
  Screen screen_;
  SceneManager scenes_;

  double time_ = 0;
  float deltaTime_ = 0;
  std::uint64_t frame_ = 0;
  FramePhase phase_ = FramePhase::Idle;
  std::function<void(Input&)> inputHook_;
  std::function<void()> drawHook_;
  std::vector<Component*> frameList_;
  std::vector<ObjectRef<GameObject>> doomedObjects_;
  std::vector<ObjectRef<Component>> doomedComponents_;
  std::vector<ObjectRef<Component>> heldAwake_;
  int buildDepth_ = 0;
  Engine* previous_ = nullptr;
};

}  // namespace engine

#include "engine/GameObject.h"
