/*
 * Runs coroutines in steps: start() takes one to its first wait, and each resume() pass continues
 * those whose wait is over. While run() executes a routine, t_current points at its state, and the
 * awaitables record there what to wait for and the earliest frame. The state keeps two handles:
 * root, the outermost coroutine whose frame gets destroyed, and leaf, the innermost one to resume
 * next. Destroying the frame empties root, which is how resume() later recognises states to sweep
 * from the vector.
 */
#include "engine/Routine.h"

#include <algorithm>

#include "engine/Engine.h"

namespace engine {

namespace {
// Null outside run(), which restores the previous value on the way out, so a routine may start
// another one.
thread_local detail::RoutineState* t_current = nullptr;
constexpr double kSlack = 1e-6;

detail::RoutineState& currentOrThrow() {
  if (!t_current)
    throw std::logic_error("engine routine waits can only be awaited inside a started Routine");
  return *t_current;
}
}  // namespace

// ---------------------------------------------------------------- Routine

Routine& Routine::operator=(Routine&& o) noexcept {
  if (this != &o) {
    if (handle_) handle_.destroy();
    handle_ = o.handle_;
    o.handle_ = {};
  }
  return *this;
}

Routine::~Routine() {
  if (handle_) handle_.destroy();
}

void Routine::promise_type::FinalAwaiter::await_suspend(
    std::coroutine_handle<promise_type> h) noexcept {
  promise_type& p = h.promise();
  // The parent is not resumed here. It becomes the leaf, and the loop in run() resumes it after
  // this call has unwound.
  if (p.continuation) {
    if (p.state) {
      p.state->leaf = p.continuation;
      p.state->handOver = true;  // the awaiting routine goes on at once
    }
    return;
  }
  if (p.state) p.state->finished = true;
}

bool Routine::Awaiter::await_suspend(std::coroutine_handle<> parent) noexcept {
  detail::RoutineState* s = t_current;
  child.promise().continuation = parent;
  child.promise().state = s;
  // Set before the child runs, because the child may await a routine of its own and move the leaf
  // further down.
  if (s) s->leaf = child;
  child.resume();
  if (!child.done()) return true;
  // The child ended without waiting: the parent goes straight on.
  if (s) {
    // The child's final awaiter has just set handOver. Left set, it would make run() resume the
    // parent again at its next wait, skipping that wait.
    s->leaf = parent;
    s->handOver = false;
  }
  return false;
}

void Routine::Awaiter::await_resume() {
  // The exception surfaces at the parent's co_await. If uncaught there, it climbs one routine at a
  // time to the root, where run() throws it.
  if (child && child.promise().exception) std::rethrow_exception(child.promise().exception);
}

// ---------------------------------------------------------------- waits

void NextFrame::await_suspend(std::coroutine_handle<>) const {
  detail::RoutineState& s = currentOrThrow();
  s.wait = detail::RoutineState::Wait::Frame;
  // Awaited in frame 10, nextFrame() is ready in frame 11 and frames(3) in frame 13.
  s.readyFrame = Engine::instance().frameCount() + static_cast<std::uint64_t>(frames);
}

void WaitSeconds::await_suspend(std::coroutine_handle<>) const {
  detail::RoutineState& s = currentOrThrow();
  Engine& e = Engine::instance();
  s.wait = detail::RoutineState::Wait::Seconds;
  // Keeps a zero or negative t from resuming in the same frame.
  s.readyFrame = e.frameCount() + 1;
  s.resumeAt = e.time() + t;
}

void WaitUntil::await_suspend(std::coroutine_handle<>) const {
  detail::RoutineState& s = currentOrThrow();
  s.wait = detail::RoutineState::Wait::Until;
  s.readyFrame = Engine::instance().frameCount() + 1;
  s.pred = pred;
}

// ---------------------------------------------------------------- handles

bool RoutineHandle::isRunning() const {
  Engine* e = Engine::current();
  if (!e || id_ == 0) return false;
  detail::RoutineState* s = e->routines().find(id_);
  return s && !s->finished && !s->stopped && !s->ownerGone();
}

void RoutineHandle::stop() {
  Engine* e = Engine::current();
  if (!e || id_ == 0) return;
  if (detail::RoutineState* s = e->routines().find(id_)) {
    // Marked before release(), which does nothing while the routine is running. In that case run()
    // sees the mark at the next suspension and frees the frame.
    s->stopped = true;
    e->routines().release(*s);
  }
}

RoutineHandle Routines::start(const Object* owner, Routine r) {
  return Engine::instance().routines().start(owner, std::move(r));
}

void Routines::stopAll(const Object* owner) {
  if (Engine* e = Engine::current()) e->routines().stopAll(owner);
}

// ---------------------------------------------------------------- manager

RoutineManager::RoutineManager() = default;
RoutineManager::~RoutineManager() {
  clear();
}

detail::RoutineState* RoutineManager::current() {
  return t_current;
}

RoutineHandle RoutineManager::start(const Object* owner, Routine r) {
  // An empty routine yields a handle with id 0, which never counts as running.
  if (!r.valid()) return {};
  auto s = std::make_unique<detail::RoutineState>();
  s->id = nextId();
  if (owner) {
    s->owner = owner->lifeToken();
    s->owned = true;
    s->ownerPtr = owner;
  }
  s->root = r.release();
  s->root.promise().state = s.get();
  s->leaf = s->root;
  // The state stays at this address even if the routine starts others and the vector reallocates.
  detail::RoutineState* raw = s.get();
  states_.push_back(std::move(s));
  RoutineHandle h(raw->id);
  run(*raw);  // up to the first wait, like a call
  return h;
}

void RoutineManager::run(detail::RoutineState& s) {
  detail::RoutineState* prev = t_current;
  t_current = &s;
  s.running = true;
  s.wait = detail::RoutineState::Wait::None;
  do {
    // Cleared before each resume, so the loop repeats only when an awaited child ended during this
    // very step.
    s.handOver = false;
    s.leaf.resume();
  } while (s.handOver);
  s.running = false;
  t_current = prev;
  if (s.root.done()) {
    s.finished = true;
    // Copied out first, since the promise holding it is destroyed along with the frame.
    std::exception_ptr ex = s.root.promise().exception;
    if (ex) {
      destroyFrame(s);
      std::rethrow_exception(ex);
    }
  }
  if (s.finished || s.stopped) destroyFrame(s);
}

void RoutineManager::release(detail::RoutineState& s) {
  destroyFrame(s);
}

void RoutineManager::destroyFrame(detail::RoutineState& s) {
  // A coroutine must be suspended when it is destroyed, so a running one is left for run() to
  // free.
  if (s.running || !s.root) return;
  Routine::Handle h = s.root;
  // Emptied before destroy(), so that destructors in the frame which call stop() find nothing left
  // to destroy.
  s.root = {};
  s.leaf = {};
  h.destroy();  // awaited child routines are destroyed with their parents
}

void RoutineManager::resume() {
  resuming_ = true;
  Engine& e = Engine::instance();
  const std::uint64_t frame = e.frameCount();
  const double now = e.time();
  // Routines started during this phase wait for their own next frame.
  const std::size_t n = states_.size();
  for (std::size_t i = 0; i < n; ++i) {
    detail::RoutineState& s = *states_[i];
    if (!s.root) continue;
    if (s.stopped || s.finished || s.ownerGone()) {
      s.stopped = true;
      destroyFrame(s);
      continue;
    }
    if (frame < s.readyFrame) continue;
    using W = detail::RoutineState::Wait;
    bool ready = false;
    switch (s.wait) {
      case W::None:
      case W::Frame:
        ready = true;
        break;
      case W::Seconds:
        ready = now + kSlack >= s.resumeAt;
        break;
      case W::Until:
        ready = !s.pred || s.pred();
        break;
    }
    // The predicate is user code and may have stopped this routine or destroyed its owner.
    if (!ready || s.stopped || s.ownerGone()) continue;
    try {
      run(s);
    } catch (...) {
      resuming_ = false;
      // Sweep before passing the exception on. Routines later in the list miss this pass but keep
      // their wait, so a later pass picks them up.
      states_.erase(
          std::remove_if(states_.begin(), states_.end(), [](auto& p) { return !p->root; }),
          states_.end());
      throw;
    }
  }
  resuming_ = false;
  states_.erase(std::remove_if(states_.begin(), states_.end(), [](auto& p) { return !p->root; }),
                states_.end());
}

void RoutineManager::stopAll(const Object* owner) {
  // The token check matters because a new object can reuse the address of a destroyed one.
  for (auto& s : states_)
    if (s->owned && s->ownerPtr == owner && !s->owner.expired()) {
      s->stopped = true;
      destroyFrame(*s);
    }
}

void RoutineManager::clear() {
  for (auto& s : states_) {
    s->running = false;
    destroyFrame(*s);
  }
  states_.clear();
}

std::size_t RoutineManager::count() const {
  std::size_t n = 0;
  for (auto& s : states_)
    if (s->root && !s->stopped && !s->finished && !s->ownerGone()) ++n;
  return n;
}

detail::RoutineState* RoutineManager::find(std::uint64_t id) {
  for (auto& s : states_)
    if (s->id == id) return s.get();
  return nullptr;
}

}  // namespace engine
