#pragma once
// Step-wise routines as C++20 coroutines.
//
//   engine::Routine SetMaze() {
//     co_await engine::nextFrame();          // resume in the next frame
//     build();
//     co_await engine::seconds(0.5f);        // resume 0.5 s of game time later
//     co_await other();                      // run another routine to its end
//   }
//   startRoutine(SetMaze());                 // in a Component, owned by it
//   engine::Routines::start(owner, SetMaze());
//
// A started routine runs at once up to its first co_await (like a call).
// Waiting routines are resumed in the routine phase of the frame (after
// updates, before timers). A routine owned by an object ends, without being
// resumed again, when the object is destroyed. `seconds(t)` always waits at
// least until the next frame.

#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <vector>

#include "engine/Object.h"

namespace engine {

namespace detail {
struct RoutineState;
}

/// A coroutine; owns its frame until it is started (then the engine owns it).
class Routine {
 public:
  struct promise_type {
    detail::RoutineState* state = nullptr;
    std::coroutine_handle<> continuation;  // routine awaiting this one
    std::exception_ptr exception;
    Routine get_return_object() {
      return Routine(std::coroutine_handle<promise_type>::from_promise(*this));
    }
    std::suspend_always initial_suspend() noexcept { return {}; }
    struct FinalAwaiter {
      bool await_ready() noexcept { return false; }
      void await_suspend(std::coroutine_handle<promise_type> h) noexcept;
      void await_resume() noexcept {}
    };
    FinalAwaiter final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { exception = std::current_exception(); }
  };
  using Handle = std::coroutine_handle<promise_type>;

  Routine() = default;
  explicit Routine(Handle h) : handle_(h) {}
  Routine(Routine&& o) noexcept : handle_(o.handle_) { o.handle_ = {}; }
  Routine& operator=(Routine&& o) noexcept;
  Routine(const Routine&) = delete;
  Routine& operator=(const Routine&) = delete;
  ~Routine();

  bool valid() const { return static_cast<bool>(handle_); }
  Handle release() {
    Handle h = handle_;
    handle_ = {};
    return h;
  }

  /// `co_await child()` inside a routine: runs the child to its end first.
  /// The child runs at once; when it waits, the parent waits with it and the
  /// manager resumes the parent after the child's end. Handing over this way
  /// (rather than returning the next coroutine from await_suspend) needs no
  /// tail calls, which some targets lack.
  struct Awaiter {
    Handle child;
    bool await_ready() const noexcept { return !child || child.done(); }
    bool await_suspend(std::coroutine_handle<> parent) noexcept;
    void await_resume();
  };
  Awaiter operator co_await() && { return Awaiter{handle_}; }

 private:
  Handle handle_{};
};

/// Wait: resume in the next frame's routine phase.
struct NextFrame {
  int frames = 1;
  bool await_ready() const noexcept { return false; }
  void await_suspend(std::coroutine_handle<>) const;
  void await_resume() const noexcept {}
};
/// Wait: resume on the first frame `t` seconds of game time later (at least one frame).
struct WaitSeconds {
  float t;
  bool await_ready() const noexcept { return false; }
  void await_suspend(std::coroutine_handle<>) const;
  void await_resume() const noexcept {}
};
/// Wait: resume on the first routine phase in which pred() is true (checked from the next frame).
struct WaitUntil {
  std::function<bool()> pred;
  bool await_ready() const noexcept { return false; }
  void await_suspend(std::coroutine_handle<>) const;
  void await_resume() const noexcept {}
};
inline NextFrame nextFrame() {
  return {1};
}
inline NextFrame frames(int n) {
  return {n < 1 ? 1 : n};
}
inline WaitSeconds seconds(float t) {
  return {t};
}
inline WaitUntil waitUntil(std::function<bool()> pred) {
  return {std::move(pred)};
}

/// Weak handle to a started routine.
class RoutineHandle {
 public:
  RoutineHandle() = default;
  explicit RoutineHandle(std::uint64_t id) : id_(id) {}
  std::uint64_t id() const { return id_; }
  bool isRunning() const;
  /// Ends the routine; it is never resumed again. Safe from inside itself.
  void stop();

 private:
  std::uint64_t id_ = 0;
};

struct Routines {
  /// Start a routine owned by `owner` (may be nullptr); it runs to its first wait now.
  static RoutineHandle start(const Object* owner, Routine r);
  static void stopAll(const Object* owner);
};

namespace detail {
struct RoutineState {
  std::uint64_t id = 0;
  LifeToken owner;
  bool owned = false;
  const Object* ownerPtr = nullptr;
  Routine::Handle root{};
  std::coroutine_handle<> leaf{};
  // Set when an awaited child ended while resumed by the manager: its parent
  // (now the leaf) goes on in the same resume.
  bool handOver = false;
  enum class Wait { None, Frame, Seconds, Until } wait = Wait::None;
  std::uint64_t readyFrame = 0;
  double resumeAt = 0;
  std::function<bool()> pred;
  bool running = false;
  bool stopped = false;
  bool finished = false;
  bool ownerGone() const { return owned && owner.expired(); }
};
}  // namespace detail

/// The engine-owned store of routines.
class RoutineManager {
 public:
  RoutineManager();
  ~RoutineManager();
  RoutineHandle start(const Object* owner, Routine r);
  /// The routine phase: resume every routine whose wait is over.
  void resume();
  void stopAll(const Object* owner);
  void clear();
  std::size_t count() const;
  detail::RoutineState* find(std::uint64_t id);
  /// Free a stopped routine's frame now (unless it is the one running).
  void release(detail::RoutineState& s);
  /// The routine being resumed right now (for the awaitables).
  static detail::RoutineState* current();

 private:
  std::vector<std::unique_ptr<detail::RoutineState>> states_;
  void run(detail::RoutineState& s);
  void destroyFrame(detail::RoutineState& s);
  bool resuming_ = false;
};

}  // namespace engine
