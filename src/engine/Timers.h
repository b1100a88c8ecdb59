#pragma once
// One-shot and repeating timers on game time.
//
// Rules (the level clock depends on them):
//  - Timers fire in the timer phase of a frame, after updates and routines.
//  - A timer's measured time grows by the frame's dt in every frame after the
//    one it was made in, except while it is paused (paused time never counts).
//  - A timer fires on the first frame on which its measured time has reached
//    its period, at most once per frame, however long the frame was.
//  - A repeating timer measures its next period from the frame on which it
//    fired (the overshoot is dropped), so a 0.01 s timer ticks once per frame
//    at 60 frames per second.
//  - A timer bound to an owner ends, silently, when the owner is destroyed.
//
//   auto t = engine::Timers::every(this, 0.01f, [this] { tick(); });
//   t.pause(); t.resume(); t.cancel();

#include <cstdint>
#include <functional>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/Object.h"

namespace engine {

/// Weak handle to a timer; every call is a safe no-op once the timer is gone.
class Timer {
 public:
  Timer() = default;
  explicit Timer(std::uint64_t id) : id_(id) {}
  std::uint64_t id() const { return id_; }

  /// Still scheduled (not cancelled, not finished, owner alive).
  bool isAlive() const;
  bool isPaused() const;
  void pause();
  void resume();
  void cancel();
  /// Start measuring the current period again from zero.
  void restart();
  /// Measured time of the current period, and what is left of it.
  float elapsed() const;
  float remaining() const;
  float period() const;
  bool operator==(const Timer&) const = default;

 private:
  std::uint64_t id_ = 0;
};

/// Static entry points, working on the current Engine's timers.
struct Timers {
  /// Call fn once, `seconds` of game time from now. Owner may be nullptr.
  static Timer after(const Object* owner, float seconds, std::function<void()> fn);
  /// Call fn every `seconds` of game time until cancelled.
  static Timer every(const Object* owner, float seconds, std::function<void()> fn);
  static void cancelAll(const Object* owner);
};

/// The engine-owned store of timers. Game code uses Timers / Timer.
class TimerManager {
 public:
  TimerManager();
  ~TimerManager();

  Timer add(const Object* owner, float period, bool repeat, std::function<void()> fn,
            std::uint64_t frame);
  /// Start of frame `frame`: running timers made before it measure dt more.
  void advance(float dt, std::uint64_t frame);
  /// The timer phase: fire every due, running timer once.
  void fire();
  void cancelAll(const Object* owner);
  void clear();
  /// Scheduled timers (cancelled ones are dropped in the next timer phase).
  std::size_t count() const;

  struct Entry {
    std::uint64_t id = 0;
    LifeToken owner;
    bool owned = false;
    const Object* ownerPtr = nullptr;
    float period = 0;
    bool repeat = false;
    bool paused = false;
    bool dead = false;
    double elapsed = 0;
    std::uint64_t bornFrame = 0;
    std::function<void()> fn;
    bool ownerGone() const { return owned && owner.expired(); }
  };
  Entry* find(std::uint64_t id);

 private:
  std::vector<std::unique_ptr<Entry>> entries_;
  std::unordered_map<std::uint64_t, Entry*> index_;
  void compact();
};

}  // namespace engine
