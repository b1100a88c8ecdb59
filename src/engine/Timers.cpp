/*
 * Keeps timers as heap entries in a vector, with an index from id to entry for the handles. In
 * each frame advance() adds time to the running entries and fire() calls those that are due.
 * Cancelling only marks an entry dead, and compact() removes it from both containers at the end of
 * fire(). Handles store just an id and look it up on every call, so a stale one finds nothing.
 */
#include "engine/Timers.h"

#include <algorithm>

#include "engine/Engine.h"

namespace engine {

namespace {
// Sums of float frame times land a hair short of round periods.
constexpr double kDueSlack = 1e-6;

// Also hides entries that are still stored but already dead or without their owner, so handles
// treat them as gone.
TimerManager::Entry* lookup(std::uint64_t id) {
  Engine* e = Engine::current();
  if (!e || id == 0) return nullptr;
  TimerManager::Entry* t = e->timers().find(id);
  return (t && !t->dead && !t->ownerGone()) ? t : nullptr;
}
}  // namespace

bool Timer::isAlive() const {
  return lookup(id_) != nullptr;
}
bool Timer::isPaused() const {
  auto* t = lookup(id_);
  return t && t->paused;
}
void Timer::pause() {
  if (auto* t = lookup(id_)) t->paused = true;
}
void Timer::resume() {
  if (auto* t = lookup(id_)) t->paused = false;
}
void Timer::cancel() {
  if (auto* t = lookup(id_)) t->dead = true;
}
void Timer::restart() {
  if (auto* t = lookup(id_)) {
    t->elapsed = 0;
    // Counts as made in this frame, so measuring starts again with the next frame's dt.
    t->bornFrame = Engine::instance().frameCount();
  }
}
float Timer::elapsed() const {
  auto* t = lookup(id_);
  return t ? static_cast<float>(t->elapsed) : 0.0f;
}
float Timer::remaining() const {
  auto* t = lookup(id_);
  return t ? std::max(0.0f, t->period - static_cast<float>(t->elapsed)) : 0.0f;
}
float Timer::period() const {
  auto* t = lookup(id_);
  return t ? t->period : 0.0f;
}

Timer Timers::after(const Object* owner, float seconds, std::function<void()> fn) {
  Engine& e = Engine::instance();
  return e.timers().add(owner, seconds, false, std::move(fn), e.frameCount());
}

Timer Timers::every(const Object* owner, float seconds, std::function<void()> fn) {
  Engine& e = Engine::instance();
  return e.timers().add(owner, seconds, true, std::move(fn), e.frameCount());
}

void Timers::cancelAll(const Object* owner) {
  if (Engine* e = Engine::current()) e->timers().cancelAll(owner);
}

TimerManager::TimerManager() = default;
TimerManager::~TimerManager() = default;

Timer TimerManager::add(const Object* owner, float period, bool repeat, std::function<void()> fn,
                        std::uint64_t frame) {
  auto e = std::make_unique<Entry>();
  e->id = nextId();
  if (owner) {
    e->owner = owner->lifeToken();
    e->owned = true;
    e->ownerPtr = owner;
  }
  // A negative period becomes 0, which is due at the next fire(), even in the frame the timer was
  // made.
  e->period = period < 0 ? 0 : period;
  e->repeat = repeat;
  e->fn = std::move(fn);
  e->bornFrame = frame;
  Timer handle(e->id);
  index_[e->id] = e.get();
  entries_.push_back(std::move(e));
  return handle;
}

void TimerManager::advance(float dt, std::uint64_t frame) {
  for (auto& p : entries_) {
    Entry& e = *p;
    // A timer made in frame 10 first grows in frame 11, so it isn't charged for time before it
    // existed.
    if (!e.dead && !e.paused && e.bornFrame < frame) e.elapsed += dt;
  }
}

void TimerManager::fire() {
  // Timers made by the callbacks wait for the next frame.
  const std::size_t n = entries_.size();
  for (std::size_t i = 0; i < n; ++i) {
    Entry& e = *entries_[i];
    if (e.dead) continue;
    if (e.ownerGone()) {
      e.dead = true;
      continue;
    }
    // With a period of 0.05 and a dt of 0.02, the measured time goes 0.02, 0.04, 0.06, so the
    // timer fires on the third frame.
    if (e.paused || e.elapsed + kDueSlack < e.period) continue;
    // Settled before the callback runs: inside its own callback a one-shot timer already reads as
    // gone, and restart() on it has no effect.
    if (e.repeat)
      e.elapsed = 0;  // the next period is measured from this frame
    else
      e.dead = true;
    // Entries live on the heap and are only freed by compact(), so the
    // callback may cancel this timer or add others.
    if (e.fn) e.fn();
  }
  compact();
}

void TimerManager::cancelAll(const Object* owner) {
  // Matching the address alone could hit timers of a destroyed owner whose memory was reused,
  // hence the token check.
  for (auto& p : entries_)
    if (p->owned && p->ownerPtr == owner && !p->owner.expired()) p->dead = true;
}

void TimerManager::clear() {
  index_.clear();
  entries_.clear();
}

std::size_t TimerManager::count() const {
  std::size_t n = 0;
  for (auto& p : entries_)
    if (!p->dead && !p->ownerGone()) ++n;
  return n;
}

TimerManager::Entry* TimerManager::find(std::uint64_t id) {
  auto it = index_.find(id);
  return it == index_.end() ? nullptr : it->second;
}

void TimerManager::compact() {
  auto it = std::remove_if(entries_.begin(), entries_.end(), [this](std::unique_ptr<Entry>& e) {
    if (!e->dead) return false;
    // Erased while the entry still exists, so the index never keeps a pointer to a freed one.
    index_.erase(e->id);
    return true;
  });
  entries_.erase(it, entries_.end());
}

}  // namespace engine
