/*
 * Animates values over game time, singly or grouped in sequences. The factories wrap the target in
 * a track and store it in a TweenCore of the engine's TweenManager, while Tween and Sequence
 * handles keep its id and look it up for each setting or control call. In a frame, advance moves
 * the top-level cores through goTo, and a sequence passes its time on to its members, whose parent
 * field keeps advance from moving them as well. Finished and killed cores stay stored until
 * compact, so callbacks can end tweens while the walk goes on.
 */
#include "engine/Tween.h"

#include <algorithm>
#include <cmath>

#include "engine/Engine.h"
#include "engine/GameObject.h"

namespace engine {

namespace detail {

// A custom curve wins over the named ease; an empty one falls back to it.
float TweenCore::easeAt(float p) const {
  return customEase ? customEase(p) : evaluate(ease, p);
}

double TweenCore::oneLoop() const {
  return isSequence ? seqLength : duration;
}

// The delay counts once, before the first pass: delay 1, duration 2 and 3 loops give 7. An endless
// tween has no end and gives -1.
double TweenCore::totalLength() const {
  if (loops < 0) return -1;
  return delay + oneLoop() * loops;
}

}  // namespace detail

namespace {

using detail::TweenCore;
using detail::TweenTrack;

// Sums of float frame times land a hair short of round durations.
constexpr double kSlack = 1e-6;

// Writes straight to a variable, which must outlive the tween; naming its holder as the owner ends
// the tween in time. from is read by capture and not by the constructor, so a tween waiting in a
// sequence starts from what earlier ones left behind.
template <class T>
struct RefTrack final : TweenTrack {
  T* ref;
  T from{}, to;
  RefTrack(T* r, T target) : ref(r), to(target) {}
  void capture() override { from = *ref; }
  void apply(float k) override { *ref = lerp(from, to, k); }
  void restoreStart() override { *ref = from; }
};

// Does the same through accessors, for values that have no address, such as a transform's world
// position. Undoing also goes through set, with whatever side effects set has.
template <class T>
struct FnTrack final : TweenTrack {
  std::function<T()> get;
  std::function<void(T)> set;
  T from{}, to;
  FnTrack(std::function<T()> g, std::function<void(T)> s, T target)
      : get(std::move(g)), set(std::move(s)), to(target) {}
  void capture() override { from = get(); }
  void apply(float k) override { set(lerp(from, to, k)); }
  void restoreStart() override { set(from); }
};

// Writes the alpha alone, so changes made to the rest of the colour while it runs are kept.
struct AlphaRefTrack final : TweenTrack {
  Color* ref;
  float from = 0, to;
  AlphaRefTrack(Color* r, float a) : ref(r), to(a) {}
  void capture() override { from = ref->a; }
  void apply(float k) override { ref->a = lerp(from, to, k); }
  void restoreStart() override { ref->a = from; }
};

// Reads the colour afresh at each step and replaces just its alpha, so the rest of the colour can
// change meanwhile.
struct AlphaFnTrack final : TweenTrack {
  std::function<Color()> get;
  std::function<void(Color)> set;
  float from = 0, to;
  AlphaFnTrack(std::function<Color()> g, std::function<void(Color)> s, float a)
      : get(std::move(g)), set(std::move(s)), to(a) {}
  void capture() override { from = get().a; }
  void apply(float k) override { set(get().withAlpha(lerp(from, to, k))); }
  void restoreStart() override { set(get().withAlpha(from)); }
};

// Both ends are given, so there is nothing to capture, and the value goes nowhere but to fn.
struct ValueTrack final : TweenTrack {
  float from, to;
  std::function<void(float)> fn;
  ValueTrack(float f, float t, std::function<void(float)> cb) : from(f), to(t), fn(std::move(cb)) {}
  void capture() override {}
  void apply(float k) override {
    if (fn) fn(lerp(from, to, k));
  }
  void restoreStart() override {
    if (fn) fn(from);
  }
};

TweenManager& manager() {
  return Engine::instance().tweens();
}

Tween make(const Object* owner, std::unique_ptr<TweenTrack> track, float duration) {
  Engine& e = Engine::instance();
  // The frame count becomes bornFrame, by which advance knows not to add time in the frame of
  // creation.
  return Tween(e.tweens().make(owner, std::move(track), duration, e.frameCount()).id);
}

// Gives null for id 0, without a current engine, and for a core that is still stored but no longer
// alive.
TweenCore* lookup(std::uint64_t id) {
  Engine* e = Engine::current();
  if (!e || id == 0) return nullptr;
  TweenCore* c = e->tweens().find(id);
  return (c && c->alive()) ? c : nullptr;
}

TweenCore* lookupSeq(std::uint64_t id) {
  TweenCore* c = lookup(id);
  return (c && c->isSequence) ? c : nullptr;
}

// A zero-length tween set its value inside the creating call; if it is now
// delayed or put into a sequence, undo that so it happens at its time.
void undoAtOnce(TweenCore& c) {
  if (!c.appliedAtOnce || c.started) return;
  // Clearing captured makes goToTween read the start value again later. With a float at 3, a
  // zero-length tween to 8 writes 8 at once; a delay puts 3 back, and 8 is written again when the
  // delay is over.
  c.track->restoreStart();
  c.appliedAtOnce = false;
  c.captured = false;
}

}  // namespace

// ---------------------------------------------------------------- factories

Tween Tween::to(const Object* owner, float& value, float target, float duration) {
  return make(owner, std::make_unique<RefTrack<float>>(&value, target), duration);
}
Tween Tween::to(const Object* owner, Vec2& value, Vec2 target, float duration) {
  return make(owner, std::make_unique<RefTrack<Vec2>>(&value, target), duration);
}
Tween Tween::to(const Object* owner, Vec3& value, Vec3 target, float duration) {
  return make(owner, std::make_unique<RefTrack<Vec3>>(&value, target), duration);
}
Tween Tween::to(const Object* owner, Color& value, Color target, float duration) {
  return make(owner, std::make_unique<RefTrack<Color>>(&value, target), duration);
}
Tween Tween::to(const Object* owner, std::function<float()> get, std::function<void(float)> set,
                float target, float duration) {
  return make(owner, std::make_unique<FnTrack<float>>(std::move(get), std::move(set), target),
              duration);
}
Tween Tween::to(const Object* owner, std::function<Vec2()> get, std::function<void(Vec2)> set,
                Vec2 target, float duration) {
  return make(owner, std::make_unique<FnTrack<Vec2>>(std::move(get), std::move(set), target),
              duration);
}
Tween Tween::to(const Object* owner, std::function<Vec3()> get, std::function<void(Vec3)> set,
                Vec3 target, float duration) {
  return make(owner, std::make_unique<FnTrack<Vec3>>(std::move(get), std::move(set), target),
              duration);
}
Tween Tween::to(const Object* owner, std::function<Color()> get, std::function<void(Color)> set,
                Color target, float duration) {
  return make(owner, std::make_unique<FnTrack<Color>>(std::move(get), std::move(set), target),
              duration);
}
Tween Tween::fade(const Object* owner, Color& color, float alpha, float duration) {
  return make(owner, std::make_unique<AlphaRefTrack>(&color, alpha), duration);
}
Tween Tween::fade(const Object* owner, std::function<Color()> get, std::function<void(Color)> set,
                  float alpha, float duration) {
  return make(owner, std::make_unique<AlphaFnTrack>(std::move(get), std::move(set), alpha),
              duration);
}
Tween Tween::value(const Object* owner, float from, float target, float duration,
                   std::function<void(float)> onValue) {
  return make(owner, std::make_unique<ValueTrack>(from, target, std::move(onValue)), duration);
}
// go is both the owner and the pointer held by the lambdas, so the tween ends with the object; it
// must not be null. The target stays a world position even if the parent moves, because
// setPosition converts it anew at each step.
Tween Tween::moveTo(GameObject* go, Vec3 worldTarget, float duration) {
  return make(go,
              std::make_unique<FnTrack<Vec3>>([go] { return go->transform().position(); },
                                              [go](Vec3 v) { go->transform().setPosition(v); },
                                              worldTarget),
              duration);
}
Tween Tween::localMoveTo(GameObject* go, Vec3 localTarget, float duration) {
  return make(go,
              std::make_unique<FnTrack<Vec3>>([go] { return go->transform().localPosition(); },
                                              [go](Vec3 v) { go->transform().setLocalPosition(v); },
                                              localTarget),
              duration);
}
Tween Tween::scaleTo(GameObject* go, Vec3 target, float duration) {
  return make(
      go,
      std::make_unique<FnTrack<Vec3>>([go] { return go->transform().localScale(); },
                                      [go](Vec3 v) { go->transform().setLocalScale(v); }, target),
      duration);
}
// Degrees are blended as plain numbers, with no choice of the shorter way: 350 to 10 turns back
// through 340 degrees.
Tween Tween::rotateTo(GameObject* go, float localDegrees, float duration) {
  return make(go,
              std::make_unique<FnTrack<float>>(
                  [go] { return go->transform().localRotation(); },
                  [go](float v) { go->transform().setLocalRotation(v); }, localDegrees),
              duration);
}
Sequence Tween::sequence(const Object* owner) {
  Engine& e = Engine::instance();
  return Sequence(e.tweens().makeSequence(owner, e.frameCount()).id);
}
void Tween::killAll(const Object* owner) {
  if (Engine* e = Engine::current()) e->tweens().killAll(owner);
}

// ---------------------------------------------------------------- settings

Tween& Tween::ease(Ease e) {
  if (auto* c = lookup(id_)) {
    c->ease = e;
    // easeAt prefers customEase, so a curve set earlier would hide the new choice.
    c->customEase = nullptr;
  }
  return *this;
}
Tween& Tween::ease(std::function<float(float)> curve) {
  if (auto* c = lookup(id_)) c->customEase = std::move(curve);
  return *this;
}
Tween& Tween::delay(float seconds) {
  if (auto* c = lookup(id_)) {
    c->delay = std::max(0.0f, seconds);
    // A delay of 0 leaves the value written at creation in place.
    if (c->delay > 0) undoAtOnce(*c);
  }
  return *this;
}
Tween& Tween::loops(int count, LoopType type) {
  if (auto* c = lookup(id_)) {
    // Any negative count is stored as -1, meaning endless, and 0 is raised to 1 because at least
    // one pass is played.
    c->loops = count < 0 ? -1 : std::max(1, count);
    c->loopType = type;
  }
  return *this;
}
Tween& Tween::onStart(std::function<void()> fn) {
  if (auto* c = lookup(id_)) c->onStart = std::move(fn);
  return *this;
}
Tween& Tween::onUpdate(std::function<void()> fn) {
  if (auto* c = lookup(id_)) c->onUpdate = std::move(fn);
  return *this;
}
Tween& Tween::onStepComplete(std::function<void()> fn) {
  if (auto* c = lookup(id_)) c->onStepComplete = std::move(fn);
  return *this;
}
Tween& Tween::onComplete(std::function<void()> fn) {
  if (auto* c = lookup(id_)) c->onComplete = std::move(fn);
  return *this;
}

// ---------------------------------------------------------------- control

void Tween::kill(bool complete) {
  if (auto* c = lookup(id_)) {
    if (complete)
      manager().completeNow(*c);
    else
      manager().killTree(*c);
  }
}
void Tween::complete() {
  kill(true);
}
void Tween::pause() {
  if (auto* c = lookup(id_)) c->paused = true;
}
void Tween::play() {
  if (auto* c = lookup(id_)) c->paused = false;
}
bool Tween::isActive() const {
  return lookup(id_) != nullptr;
}
bool Tween::isPlaying() const {
  auto* c = lookup(id_);
  return c && !c->paused;
}
// Includes the delay: with a delay of 1, this reads about 1 when the value begins to move.
float Tween::elapsed() const {
  auto* c = lookup(id_);
  return c ? static_cast<float>(c->elapsed) : 0.0f;
}
float Tween::fullDuration() const {
  auto* c = lookup(id_);
  return c ? static_cast<float>(c->totalLength()) : 0.0f;
}

// ---------------------------------------------------------------- sequences

namespace {
// Stands in for totalLength, whose -1 for an endless tween could not be added to a start time.
double itemLength(const TweenCore& c) {
  // An endless member counts as one pass.
  return c.delay + c.oneLoop() * (c.loops < 0 ? 1 : c.loops);
}
}  // namespace

Sequence& Sequence::insert(float at, Tween t) {
  TweenCore* s = lookupSeq(id_);
  TweenCore* c = lookup(t.id());
  // A tween belongs to at most one sequence and a sequence cannot hold itself; such calls are
  // ignored without an error.
  if (!s || !c || c == s || c->parent != 0) return *this;
  undoAtOnce(*c);
  // From here on advance skips c, and the sequence drives it with time measured from item.at.
  c->parent = s->id;
  c->elapsed = 0;
  TweenCore::Item item;
  item.at = std::max(0.0f, at);
  item.tween = c->id;
  s->items.push_back(std::move(item));
  s->lastItemAt = std::max(0.0, static_cast<double>(at));
  // The length grows only if the member sticks out: in a 3 second sequence, a 2 second tween at
  // 0.5 leaves 3 and one at 2 gives 4. It is measured now, so the member's delay and loops have to
  // be set before it is inserted.
  s->seqLength = std::max(s->seqLength, s->lastItemAt + itemLength(*c));
  return *this;
}
Sequence& Sequence::append(Tween t) {
  TweenCore* s = lookupSeq(id_);
  return s ? insert(static_cast<float>(s->seqLength), t) : *this;
}
// Starts t together with the latest item: after a 1 second tween and a second one appended behind
// it, a joined third also starts at 1.
Sequence& Sequence::join(Tween t) {
  TweenCore* s = lookupSeq(id_);
  return s ? insert(static_cast<float>(s->lastItemAt), t) : *this;
}
// Moves the end, which is where append starts, but not lastItemAt, so a join still lines up with
// the item before the gap.
Sequence& Sequence::appendInterval(float seconds) {
  if (TweenCore* s = lookupSeq(id_)) s->seqLength += std::max(0.0f, seconds);
  return *this;
}
Sequence& Sequence::insertCallback(float at, std::function<void()> fn) {
  if (TweenCore* s = lookupSeq(id_)) {
    TweenCore::Item item;
    item.at = std::max(0.0f, at);
    item.callback = std::move(fn);
    const double end = item.at;
    s->items.push_back(std::move(item));
    s->seqLength = std::max(s->seqLength, end);
  }
  return *this;
}
Sequence& Sequence::appendCallback(std::function<void()> fn) {
  TweenCore* s = lookupSeq(id_);
  if (!s) return *this;
  // A join after this starts with the callback; insertCallback alone leaves lastItemAt as it was.
  s->lastItemAt = s->seqLength;
  return insertCallback(static_cast<float>(s->seqLength), std::move(fn));
}
Sequence& Sequence::delay(float seconds) {
  if (TweenCore* s = lookupSeq(id_)) s->delay = std::max(0.0f, seconds);
  return *this;
}
Sequence& Sequence::loops(int count) {
  if (TweenCore* s = lookupSeq(id_)) s->loops = count < 0 ? -1 : std::max(1, count);
  return *this;
}
Sequence& Sequence::onStart(std::function<void()> fn) {
  if (TweenCore* s = lookupSeq(id_)) s->onStart = std::move(fn);
  return *this;
}
Sequence& Sequence::onComplete(std::function<void()> fn) {
  if (TweenCore* s = lookupSeq(id_)) s->onComplete = std::move(fn);
  return *this;
}
void Sequence::kill(bool complete) {
  asTween().kill(complete);
}
void Sequence::complete() {
  asTween().kill(true);
}
bool Sequence::isActive() const {
  return lookupSeq(id_) != nullptr;
}
float Sequence::duration() const {
  TweenCore* s = lookupSeq(id_);
  return s ? static_cast<float>(s->seqLength) : 0.0f;
}

// ---------------------------------------------------------------- manager

TweenManager::TweenManager() = default;
TweenManager::~TweenManager() = default;

TweenCore& TweenManager::make(const Object* owner, std::unique_ptr<TweenTrack> track,
                              float duration, std::uint64_t frame) {
  auto c = std::make_unique<TweenCore>();
  c->id = nextId();
  if (owner) {
    c->owner = owner->lifeToken();
    c->owned = true;
    c->ownerPtr = owner;
  }
  c->track = std::move(track);
  c->duration = std::max(0.0f, duration);
  c->ease = Ease::Linear;
  c->bornFrame = frame;
  if (c->duration <= 0) {
    // Zero length: the value is set at once.
    c->track->capture();
    c->captured = true;
    c->track->apply(1.0f);
    // The tween is neither started nor finished yet. onStart and onComplete run when it is first
    // advanced, which gives the caller time to set them on the returned handle.
    c->appliedAtOnce = true;
  }
  TweenCore& ref = *c;
  // The pointer stays good when cores_ grows, since only the unique_ptrs move.
  index_[c->id] = c.get();
  cores_.push_back(std::move(c));
  return ref;
}

TweenCore& TweenManager::makeSequence(const Object* owner, std::uint64_t frame) {
  auto c = std::make_unique<TweenCore>();
  c->id = nextId();
  if (owner) {
    c->owner = owner->lifeToken();
    c->owned = true;
    c->ownerPtr = owner;
  }
  c->isSequence = true;
  c->bornFrame = frame;
  TweenCore& ref = *c;
  index_[c->id] = c.get();
  cores_.push_back(std::move(c));
  return ref;
}

TweenCore* TweenManager::find(std::uint64_t id) {
  auto it = index_.find(id);
  return it == index_.end() ? nullptr : it->second;
}

void TweenManager::advance(float dt, std::uint64_t frame) {
  advancing_ = true;
  // Tweens made by callbacks during this phase start in the next one.
  const std::size_t n = cores_.size();
  for (std::size_t i = 0; i < n; ++i) {
    // The reference survives tweens being added by callbacks, and compact frees nothing until the
    // loop is over.
    TweenCore& c = *cores_[i];
    if (c.parent != 0) continue;
    if (!c.alive()) {
      // The members may have other owners or none, so they have to be killed explicitly to go with
      // their sequence.
      if (c.ownerGone() && !c.killed) killTree(c);
      continue;
    }
    // Only top-level cores get here; a member follows its sequence's time whatever its own paused
    // flag says.
    if (c.paused) continue;
    // A step of 0 still lets an undelayed tween start, call onStart and apply its first value in
    // the frame that made it.
    const double d = c.bornFrame == frame ? 0.0 : static_cast<double>(dt);
    goTo(c, c.elapsed + d);
  }
  advancing_ = false;
  compact();
}

void TweenManager::goTo(TweenCore& c, double t) {
  if (c.isSequence)
    goToSequence(c, t);
  else
    goToTween(c, t);
}

void TweenManager::finish(TweenCore& c) {
  c.completed = true;
  if (c.isSequence)  // members still running (endless ones) end with it
    for (auto& item : c.items)
      if (TweenCore* ch = find(item.tween); ch && ch->alive()) killTree(*ch);
  // Members killed above get no callback of their own. The core's own onComplete is skipped if it
  // was killed or has lost its owner.
  if (c.onComplete && !c.killed && !c.ownerGone()) c.onComplete();
}

// Puts the tween at an absolute time, delay included, so a sequence can place a member directly.
// User code in a callback may kill the tween or destroy its owner, hence the repeated alive checks
// before the work goes on.
void TweenManager::goToTween(TweenCore& c, double t) {
  if (!c.alive()) return;
  c.elapsed = t;
  if (t + kSlack < c.delay) return;
  // started and captured survive the reset between passes of a looping sequence, so onStart runs
  // once and later passes begin from the same start value.
  if (!c.started) {
    c.started = true;
    if (!c.captured) {
      c.track->capture();
      c.captured = true;
    }
    if (c.onStart) c.onStart();
    if (!c.alive()) return;
  }
  const double local = std::max(0.0, t - c.delay);
  auto finalK = [&c] {
    // An even yoyo count ends where it began: 2 loops go out and back and finish on easeAt(0),
    // while 3 finish on easeAt(1).
    const bool endsAtStart = c.loopType == LoopType::Yoyo && c.loops > 0 && c.loops % 2 == 0;
    return c.easeAt(endsAtStart ? 0.0f : 1.0f);
  };
  if (c.duration <= 0) {
    c.track->apply(finalK());
    if (c.onUpdate) c.onUpdate();
    if (!c.alive()) return;
    finish(c);
    return;
  }
  // With duration 0.5, a local time of 1.25 makes 2.5 passes, so done is 2 and frac becomes 0.5.
  const double passes = (local + kSlack) / c.duration;
  long done = static_cast<long>(std::floor(passes));
  if (c.loops >= 0 && done >= c.loops) {
    c.track->apply(finalK());
    if (c.onUpdate) c.onUpdate();
    // A long frame can end several passes at once, and each gets its call: with 3 loops and
    // loopsDone at 1, two calls follow.
    for (; c.loopsDone < c.loops && c.alive(); ++c.loopsDone)
      if (c.onStepComplete) c.onStepComplete();
    if (!c.alive()) return;
    finish(c);
    return;
  }
  for (; c.loopsDone < done && c.alive(); ++c.loopsDone)
    if (c.onStepComplete) c.onStepComplete();
  if (!c.alive()) return;
  double frac = local / c.duration - static_cast<double>(done);
  // The slack can round done up early: 0.9999995 with duration 0.5 gives done 2 and a frac of
  // -0.000001, which is brought back to 0.
  frac = std::clamp(frac, 0.0, 1.0);
  // Odd passes of a yoyo run backwards: done 1 with frac 0.25 gives p 0.75.
  const bool backward = c.loopType == LoopType::Yoyo && (done % 2 == 1);
  const float p = static_cast<float>(backward ? 1.0 - frac : frac);
  c.track->apply(c.easeAt(p));
  if (c.onUpdate) c.onUpdate();
}

namespace {
// Readies the members for another pass: callbacks may fire again and finished tweens are revived,
// nested sequences included. Members that were killed or have lost their owner stay out.
void resetForLoop(TweenManager& m, TweenCore& s) {
  for (auto& item : s.items) {
    item.fired = false;
    if (item.tween == 0) continue;
    if (TweenCore* ch = m.find(item.tween); ch && !ch->killed && !ch->ownerGone()) {
      ch->completed = false;
      ch->loopsDone = 0;
      ch->elapsed = 0;
      if (ch->isSequence) resetForLoop(m, *ch);
    }
  }
}
}  // namespace

// Plays the sequence up to absolute time t. Passes that a long step skipped are played to their
// end first, so their callbacks and end values are not lost.
void TweenManager::goToSequence(TweenCore& s, double t) {
  if (!s.alive()) return;
  s.elapsed = t;
  if (t + kSlack < s.delay) return;
  if (!s.started) {
    s.started = true;
    if (s.onStart) s.onStart();
    if (!s.alive()) return;
  }
  // Brings the items to time tl within one pass, in the order they were added. A callback fires
  // once per pass. A tween gets its own time, which may lie past its end and so finishes it: one
  // at 1 lasting 0.5 is sent to 1.5 when tl is 2.5.
  auto runItems = [this, &s](double tl) {
    for (std::size_t i = 0; i < s.items.size() && s.alive(); ++i) {
      auto& item = s.items[i];
      if (item.at > tl + kSlack) continue;
      if (item.tween == 0) {
        if (!item.fired) {
          item.fired = true;
          if (item.callback) item.callback();
        }
        continue;
      }
      TweenCore* ch = find(item.tween);
      if (ch && ch->alive()) goTo(*ch, tl - item.at);
    }
  };
  const double local = std::max(0.0, t - s.delay);
  const double L = s.seqLength;
  // Without a length there are no passes to divide by, so the items run once with a large time and
  // the sequence ends, whatever its loop count.
  if (L <= 0) {
    runItems(1e9);
    if (s.alive()) finish(s);
    return;
  }
  const long pass = static_cast<long>(std::floor((local + kSlack) / L));
  // With 3 loops of length 2 and local 5, pass and lastPass are both 2: passes 0 and 1 are
  // completed by the loop below, and the last line plays pass 2 up to 1.
  const long lastPass = s.loops < 0 ? pass : std::min<long>(pass, s.loops - 1);
  while (s.loopsDone < lastPass && s.alive()) {
    runItems(L);
    if (!s.alive()) return;
    if (s.onStepComplete) s.onStepComplete();
    resetForLoop(*this, s);
    ++s.loopsDone;
  }
  if (!s.alive()) return;
  // At local 7 in that example pass is 3, so the final pass, which the loop above left out, is run
  // to its end here.
  if (s.loops >= 0 && pass >= s.loops) {
    runItems(L);
    if (!s.alive()) return;
    if (s.onStepComplete) s.onStepComplete();
    s.loopsDone = s.loops;
    finish(s);
    return;
  }
  // Can come out a hair below 0 when the slack rounded pass up; the slack in runItems still lets
  // items at 0 run then.
  runItems(local - static_cast<double>(pass) * L);
}

void TweenManager::completeNow(TweenCore& c) {
  if (!c.alive()) return;
  if (c.loops < 0) c.loops = c.loopsDone + 1;  // an endless tween ends after this pass
  // Going through goTo runs onStart, the step callbacks and onComplete as in normal play. The
  // slack makes sure the last pass counts as over.
  goTo(c, c.totalLength() + kSlack);
  if (c.alive()) finish(c);  // safety: whatever happened, it is over
}

// Only sets marks and frees nothing, so it can be called from a callback while advance is walking
// cores_.
void TweenManager::killTree(TweenCore& c) {
  c.killed = true;
  for (auto& item : c.items)
    if (TweenCore* ch = find(item.tween)) killTree(*ch);
}

// The token check keeps a new object that reuses a destroyed owner's address from ending the old
// one's tweens. Killing a sequence takes its members along, whoever owns them.
void TweenManager::killAll(const Object* owner) {
  for (auto& c : cores_)
    if (c->owned && c->ownerPtr == owner && !c->owner.expired()) killTree(*c);
}

void TweenManager::clear() {
  index_.clear();
  cores_.clear();
}

std::size_t TweenManager::count() const {
  std::size_t n = 0;
  for (auto& c : cores_)
    if (c->alive()) ++n;
  return n;
}

void TweenManager::compact() {
  // A finished member of a running sequence stays (the sequence may loop).
  std::vector<char> drop(cores_.size(), 0);
  // What to drop is settled while all cores are still in place, because the test looks up parents
  // through index_, and a core freed midway would leave a dangling pointer there.
  for (std::size_t i = 0; i < cores_.size(); ++i) {
    const TweenCore& c = *cores_[i];
    if (c.alive()) continue;
    if (c.parent != 0) {
      const TweenCore* p = find(c.parent);
      if (p && p->alive()) continue;
    }
    drop[i] = 1;
  }
  // w is the next free slot, so survivors close up in their old order: dropping the second of
  // three moves the third into slot 1. index_ stays right for them, as the cores themselves do not
  // move.
  std::size_t w = 0;
  for (std::size_t i = 0; i < cores_.size(); ++i) {
    if (drop[i]) {
      index_.erase(cores_[i]->id);
      continue;
    }
    if (w != i) cores_[w] = std::move(cores_[i]);
    ++w;
  }
  cores_.resize(w);
}

}  // namespace engine
