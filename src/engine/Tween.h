#pragma once
// Tweens: animate a value to a target over a duration, after a delay.
//
//   engine::Tween::to(this, alpha, 1.0f, 0.75f).ease(engine::Ease::InQuad);
//   engine::Tween::to(this, [&]{ return cam.size; }, [&](float v){ cam.size = v; }, 5.0f, 1.0f)
//       .ease(engine::Ease::OutCubic).onComplete([this]{ showLayer(); });
//   engine::Tween::localMoveTo(logo, {0, 730, 0}, 0.35f).ease(engine::Ease::OutExpo);
//   auto seq = engine::Tween::sequence(this);
//   seq.append(engine::Tween::fade(this, color, 1, 0.3f)).appendInterval(0.2f).appendCallback(fn);
//
// Rules:
//  - The start value is read when the tween starts (when its delay is over),
//    unless the tween has no duration and no delay: then the target is set at
//    once, inside the creating call ("an animation of zero length sets the
//    value at once"); its onStart/onComplete still run in the tween phase.
//  - Tweens advance in the tween phase of a frame. A tween counts time from
//    the frame it is made in: it gets that frame's phase with dt 0 (so a
//    0.1 s tween made in frame F ends in frame F + 6 at 60 fps).
//  - Loops: count n (-1 endless), Restart jumps back to the start value,
//    Yoyo plays back and forth (the curve runs backwards on the way back).
//  - Callbacks: onStart once when the delay is over; onUpdate after every
//    value change; onStepComplete at the end of each loop; onComplete once at
//    the very end (also when complete() is called). kill() ends it without
//    callbacks (unless kill(true): jump to the end and complete).
//  - A tween owned by an object ends, silently, when the owner is destroyed;
//    by-reference tweens must be owned by the object holding the value (or
//    the value must outlive the tween).
//  - A tween added to a sequence is driven by the sequence (its own delay
//    counts inside the sequence). Sequences loop with Restart only.

#include <cstdint>
#include <functional>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/Ease.h"
#include "engine/Math.h"
#include "engine/Object.h"

namespace engine {

class GameObject;

enum class LoopType { Restart, Yoyo };

/// Weak handle to a tween with chainable settings. Calls on a finished or
/// killed tween do nothing.
class Tween {
 public:
  Tween() = default;
  explicit Tween(std::uint64_t id) : id_(id) {}
  std::uint64_t id() const { return id_; }

  // ---- factories (owner may be nullptr) ----
  static Tween to(const Object* owner, float& value, float target, float duration);
  static Tween to(const Object* owner, Vec2& value, Vec2 target, float duration);
  static Tween to(const Object* owner, Vec3& value, Vec3 target, float duration);
  static Tween to(const Object* owner, Color& value, Color target, float duration);
  static Tween to(const Object* owner, std::function<float()> get, std::function<void(float)> set,
                  float target, float duration);
  static Tween to(const Object* owner, std::function<Vec2()> get, std::function<void(Vec2)> set,
                  Vec2 target, float duration);
  static Tween to(const Object* owner, std::function<Vec3()> get, std::function<void(Vec3)> set,
                  Vec3 target, float duration);
  static Tween to(const Object* owner, std::function<Color()> get, std::function<void(Color)> set,
                  Color target, float duration);
  /// Opacity: only the alpha channel of the colour moves.
  static Tween fade(const Object* owner, Color& color, float alpha, float duration);
  static Tween fade(const Object* owner, std::function<Color()> get, std::function<void(Color)> set,
                    float alpha, float duration);
  /// A number from `from` to `target`, handed to onValue on each step.
  static Tween value(const Object* owner, float from, float target, float duration,
                     std::function<void(float)> onValue);
  // Transform shortcuts (owned by the object).
  static Tween moveTo(GameObject* go, Vec3 worldTarget, float duration);
  static Tween localMoveTo(GameObject* go, Vec3 localTarget, float duration);
  static Tween scaleTo(GameObject* go, Vec3 target, float duration);
  static Tween rotateTo(GameObject* go, float localDegrees, float duration);
  /// An empty sequence (see Sequence).
  static class Sequence sequence(const Object* owner);
  /// Kill every tween owned by `owner` (no callbacks).
  static void killAll(const Object* owner);

  // ---- settings (chainable) ----
  Tween& ease(Ease e);
  Tween& ease(std::function<float(float)> curve);
  Tween& delay(float seconds);
  Tween& loops(int count, LoopType type = LoopType::Restart);
  Tween& onStart(std::function<void()> fn);
  Tween& onUpdate(std::function<void()> fn);
  Tween& onStepComplete(std::function<void()> fn);
  Tween& onComplete(std::function<void()> fn);

  // ---- control ----
  void kill(bool complete = false);
  /// Jump to the end value and run onComplete now.
  void complete();
  void pause();
  void play();
  /// Alive: not finished, not killed, owner alive.
  bool isActive() const;
  bool isPlaying() const;
  /// Time since it was made, delay included.
  float elapsed() const;
  /// delay + duration * loops (-1 for endless).
  float fullDuration() const;
  bool operator==(const Tween&) const = default;

 private:
  std::uint64_t id_ = 0;
};

class Sequence {
 public:
  Sequence() = default;
  explicit Sequence(std::uint64_t id) : id_(id) {}
  std::uint64_t id() const { return id_; }

  /// After everything so far.
  Sequence& append(Tween t);
  /// At the same time as the last appended or joined item.
  Sequence& join(Tween t);
  /// At a given time of the sequence.
  Sequence& insert(float at, Tween t);
  Sequence& appendInterval(float seconds);
  Sequence& appendCallback(std::function<void()> fn);
  Sequence& insertCallback(float at, std::function<void()> fn);
  Sequence& delay(float seconds);
  Sequence& loops(int count);
  Sequence& onStart(std::function<void()> fn);
  Sequence& onComplete(std::function<void()> fn);
  void kill(bool complete = false);
  void complete();
  bool isActive() const;
  /// Length of one pass (without the start delay).
  float duration() const;
  /// As a tween handle (kill, pause, play, isActive...).
  Tween asTween() const { return Tween(id_); }

 private:
  std::uint64_t id_ = 0;
};

namespace detail {
/// The value a tween moves: read the start, write a blend.
struct TweenTrack {
  virtual ~TweenTrack() = default;
  virtual void capture() = 0;
  virtual void apply(float k) = 0;  // k: eased progress, 0 = start value, 1 = target
  virtual void restoreStart() = 0;  // write the start value back
};

struct TweenCore {
  std::uint64_t id = 0;
  std::uint64_t parent = 0;  // sequence driving it, 0 for none
  LifeToken owner;
  bool owned = false;
  const Object* ownerPtr = nullptr;
  std::unique_ptr<TweenTrack> track;
  float delay = 0, duration = 0;
  int loops = 1;
  LoopType loopType = LoopType::Restart;
  Ease ease = Ease::OutQuad;
  std::function<float(float)> customEase;
  std::function<void()> onStart, onUpdate, onStepComplete, onComplete;
  double elapsed = 0;  // since made, delay included
  int loopsDone = 0;
  bool started = false, captured = false, completed = false, killed = false, paused = false;
  bool appliedAtOnce = false;
  std::uint64_t bornFrame = 0;
  // sequences
  bool isSequence = false;
  struct Item {
    double at = 0;
    std::uint64_t tween = 0;
    std::function<void()> callback;
    bool fired = false;
  };
  std::vector<Item> items;
  double seqLength = 0;   // one pass
  double lastItemAt = 0;  // start of the last appended item (for join)

  bool ownerGone() const { return owned && owner.expired(); }
  bool alive() const { return !killed && !completed && !ownerGone(); }
  float easeAt(float p) const;
  double oneLoop() const;      // duration or sequence length
  double totalLength() const;  // delay + loops * one loop; < 0 for endless
};
}  // namespace detail

/// The engine-owned store of tweens.
class TweenManager {
 public:
  TweenManager();
  ~TweenManager();
  detail::TweenCore& make(const Object* owner, std::unique_ptr<detail::TweenTrack> track,
                          float duration, std::uint64_t frame);
  detail::TweenCore& makeSequence(const Object* owner, std::uint64_t frame);
  /// The tween phase of frame `frame` with that frame's dt.
  void advance(float dt, std::uint64_t frame);
  detail::TweenCore* find(std::uint64_t id);
  void killAll(const Object* owner);
  void clear();
  /// Tweens that are alive (sequence members included).
  std::size_t count() const;

  // Used by the handles.
  void goTo(detail::TweenCore& c, double t);
  void completeNow(detail::TweenCore& c);
  void killTree(detail::TweenCore& c);

 private:
  std::vector<std::unique_ptr<detail::TweenCore>> cores_;
  std::unordered_map<std::uint64_t, detail::TweenCore*> index_;
  bool advancing_ = false;
  void goToTween(detail::TweenCore& c, double t);
  void goToSequence(detail::TweenCore& c, double t);
  void finish(detail::TweenCore& c);
  void compact();
};

}  // namespace engine
