/*
 * Collects the fingers free for gestures each frame and feeds them to the registered recognisers.
 * Touches that start on a capturing interface element are held back, while right drags and wheel
 * turns are converted into pairs of made-up fingers. Recognisers run in the order they were added,
 * and one that is running keeps the others from beginning unless the two are registered as
 * sharing. The pointers are not owned here.
 */
#include "engine/input/Gestures.h"

#include <algorithm>
#include <cmath>

#include "engine/input/Input.h"
#include "engine/ui/EventSystem.h"

namespace engine {

namespace {
constexpr int kRightA = -1, kRightB = -2, kWheelA = -3, kWheelB = -4;
constexpr float kRightHalfSpread = 60.0f;
constexpr float kWheelStartSpread = 200.0f;
constexpr int kWheelIdleFrames = 8;  // fingers lift this many frames after the last notch
}  // namespace

Gestures& Gestures::instance() {
  static Gestures g;
  return g;
}

void Gestures::add(GestureRecognizer* r) {
  if (r && !contains(r)) recognizers_.push_back(r);
  // Recognisers are driven by the event system; make sure one runs.
  ui::EventSystem::ensure();
}

// Sharing pairs go too, so no pair keeps a pointer to a recogniser that has left.
void Gestures::remove(GestureRecognizer* r) {
  recognizers_.erase(std::remove(recognizers_.begin(), recognizers_.end(), r), recognizers_.end());
  shared_.erase(std::remove_if(shared_.begin(), shared_.end(),
                               [r](auto& p) { return p.first == r || p.second == r; }),
                shared_.end());
}

bool Gestures::contains(const GestureRecognizer* r) const {
  return std::find(recognizers_.begin(), recognizers_.end(), r) != recognizers_.end();
}

// Order within a pair does not matter, as shares() tests it both ways round.
void Gestures::allowSimultaneous(GestureRecognizer* a, GestureRecognizer* b) {
  if (a && b && !shares(a, b)) shared_.emplace_back(a, b);
}

bool Gestures::shares(const GestureRecognizer* a, const GestureRecognizer* b) const {
  for (auto& p : shared_)
    if ((p.first == a && p.second == b) || (p.first == b && p.second == a)) return true;
  return false;
}

// An element under the pixel captures by default. captureRule can overrule that, and an empty
// answer from it leaves the default in place.
bool Gestures::capturesAt(Vec2 pixel) const {
  GameObject* e = nullptr;
  if (elementUnderPointer)
    e = elementUnderPointer(pixel);
  else if (ui::EventSystem* es = ui::EventSystem::current())
    e = es->raycast(pixel);
  if (!e) return false;
  if (captureRule) {
    if (std::optional<bool> say = captureRule(*e)) return *say;
  }
  return true;
}

void Gestures::mouseFingers(const Input& in, std::vector<GestureTouch>& out) {
  const Vec2 m = in.mousePosition();
  // Capture is decided at the press and holds for the whole drag, even when the pointer later
  // crosses an element.
  if (in.mouseButtonDown(MouseButton::Right)) {
    rightDragging_ = true;
    rightCaptured_ = capturesAt(m);
  }
  // Testing the press as well keeps the drag alive for a frame in which the button went down and
  // up again.
  if (rightDragging_ && !in.mouseButton(MouseButton::Right) &&
      !in.mouseButtonDown(MouseButton::Right)) {
    rightDragging_ = false;
  }
  if (rightDragging_ && !rightCaptured_) {
    out.push_back({kRightA, m.x - kRightHalfSpread, m.y});
    out.push_back({kRightB, m.x + kRightHalfSpread, m.y});
  }
  const float wheel = in.wheelDelta().y;
  // The interface is checked just for the first notch; after that the pinch runs on around its
  // fixed centre. Each notch multiplies the spread, so with a wheelNotchScale of 1.1 one notch
  // takes 200 pixels to 220, and the opposite notch takes it back.
  if (wheel != 0 && (wheelSpread_ > 0 || !capturesAt(m))) {
    if (wheelSpread_ <= 0) {
      wheelSpread_ = kWheelStartSpread;
      wheelCentre_ = m;
    }
    wheelSpread_ *= std::pow(wheelNotchScale, wheel);
    wheelIdle_ = 0;
  } else if (wheelSpread_ > 0 && ++wheelIdle_ > kWheelIdleFrames) {
    wheelSpread_ = 0;
  }
  if (wheelSpread_ > 0) {
    out.push_back({kWheelA, wheelCentre_.x - wheelSpread_ / 2, wheelCentre_.y});
    out.push_back({kWheelB, wheelCentre_.x + wheelSpread_ / 2, wheelCentre_.y});
  }
}

void Gestures::process(const Input& in) {
  free_.clear();
  for (const Touch& t : in.touches()) {
    // A new touch settles its capture from where it started. The erase clears a mark left by an
    // earlier finger with the same id.
    if (t.began) {
      if (capturesAt(t.startPosition))
        captured_.insert(t.id);
      else
        captured_.erase(t.id);
    }
    // A finger lifting this frame is left out, which is how recognisers learn that it has gone.
    const bool down = t.phase != TouchPhase::Ended && t.phase != TouchPhase::Canceled;
    if (!down) continue;
    if (captured_.count(t.id)) continue;
    free_.push_back({t.id, t.position.x, t.position.y});
  }
  // Forget captures of fingers that are gone.
  for (auto it = captured_.begin(); it != captured_.end();) {
    const Touch* t = in.findTouch(*it);
    if (!t || t->phase == TouchPhase::Ended || t->phase == TouchPhase::Canceled)
      it = captured_.erase(it);
    else
      ++it;
  }
  if (mouseStandIns) mouseFingers(in, free_);

  // A copy: a callback may add or remove recognisers.
  const std::vector<GestureRecognizer*> list = recognizers_;
  for (GestureRecognizer* r : list) {
    // An earlier callback in this loop may have removed this recogniser, and its pointer may no
    // longer be valid.
    if (!contains(r)) continue;
    bool mayBegin = true;
    // Worked out anew for each recogniser, so one that began earlier in this same frame already
    // blocks those after it.
    for (GestureRecognizer* o : recognizers_) {
      if (o != r && o->isRunning() && !shares(o, r)) mayBegin = false;
    }
    r->processTouches(free_, mayBegin);
  }
}

// Running gestures report Ended here, and registrations and sharing pairs stay.
void Gestures::reset() {
  const std::vector<GestureRecognizer*> list = recognizers_;
  for (GestureRecognizer* r : list) r->reset();
  captured_.clear();
  free_.clear();
  rightDragging_ = false;
  wheelSpread_ = 0;
}

// Drops the registrations and hooks without calling the recognisers, so no Ended is reported.
void Gestures::clear() {
  recognizers_.clear();
  shared_.clear();
  captured_.clear();
  free_.clear();
  elementUnderPointer = nullptr;
  captureRule = nullptr;
  rightDragging_ = false;
  wheelSpread_ = 0;
}

}  // namespace engine
