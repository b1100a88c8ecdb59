/*
 * Drives one gesture through its states from the fingers handed in each frame. processTouches
 * matches fingers with the previous frame by id, and the subclass hooks turn that motion into a
 * decision to begin and into reported movement. setState then tells the listener, so the reported
 * fields must be published before it is called.
 */
#include "engine/input/GestureRecognizer.h"

#include <algorithm>

#include "engine/input/Gestures.h"

namespace engine {

const char* toString(GestureState s) {
  switch (s) {
    case GestureState::Possible:
      return "Possible";
    case GestureState::Began:
      return "Began";
    case GestureState::Executing:
      return "Executing";
    case GestureState::Ended:
      return "Ended";
    case GestureState::EndPending:
      return "EndPending";
    case GestureState::Failed:
      return "Failed";
  }
  return "?";
}

// Removes the raw pointers held by the facility, including those in sharing pairs.
GestureRecognizer::~GestureRecognizer() {
  Gestures::instance().remove(this);
}

// The listener sees Ended or Failed through state(), and the return to Possible comes after it. It
// must not destroy the recogniser, whose members are read once it returns.
void GestureRecognizer::setState(GestureState s) {
  state_ = s;
  if (stateUpdated) stateUpdated(*this);
  // Ended and Failed are reported once; the recogniser then waits again.
  if (state_ == GestureState::Ended || state_ == GestureState::Failed)
    state_ = GestureState::Possible;
}

// failedUntilLift_ is kept, so fingers that already failed stay barred.
void GestureRecognizer::reset() {
  if (isRunning()) {
    publishNothing();
    setState(GestureState::Ended);
  }
  current_.clear();
  tracking_ = false;
}

void GestureRecognizer::processTouches(std::span<const GestureTouch> touches, bool mayBegin) {
  if (!enabled) {
    reset();
    return;
  }
  std::vector<GestureTouch> now(touches.begin(), touches.end());
  // The id order is what lets the next frame search current_ by binary search.
  std::sort(now.begin(), now.end(),
            [](const GestureTouch& a, const GestureTouch& b) { return a.id < b.id; });
  const int n = static_cast<int>(now.size());
  if (n == 0) failedUntilLift_ = false;
  const bool countOk = n >= minimumNumberOfTouchesToTrack && n <= maximumNumberOfTouchesToTrack;

  // Fingers present both last frame and now, in the same (id) order.
  std::vector<GestureTouch> before, after;
  for (const GestureTouch& t : now) {
    auto it = std::lower_bound(current_.begin(), current_.end(), t.id,
                               [](const GestureTouch& a, int id) { return a.id < id; });
    if (it != current_.end() && it->id == t.id) {
      before.push_back(*it);
      after.push_back(t);
    }
  }
  current_ = std::move(now);
  if (n > 0) {
    float sx = 0, sy = 0;
    for (const GestureTouch& t : current_) sx += t.x, sy += t.y;
    focusX = sx / n;
    focusY = sy / n;
  }

  // Leaving the allowed finger count ends the gesture, even if some fingers stay down; those must
  // start tracking afresh.
  if (isRunning()) {
    if (!countOk) {
      publishNothing();
      tracking_ = false;
      setState(GestureState::Ended);
      return;
    }
    accumulate(before, after);
    if (hasMovement()) {
      publishMovement();
      setState(GestureState::Executing);
    }
    return;
  }

  if (failedUntilLift_) return;
  // One finger too many bars the gesture until no finger is left, so dropping back to an allowed
  // count does not start it.
  if (n > maximumNumberOfTouchesToTrack) {
    if (tracking_) setState(GestureState::Failed);
    tracking_ = false;
    failedUntilLift_ = true;
    return;
  }
  if (!countOk) {
    tracking_ = false;
    return;
  }
  // The first frame with a valid count just sets the starting point; movement counts from the next
  // one.
  if (!tracking_) {
    tracking_ = true;
    trackStart();
    return;
  }
  if (!accumulate(before, after)) return;
  if (!mayBegin) {
    tracking_ = false;
    failedUntilLift_ = true;
    setState(GestureState::Failed);
    return;
  }
  // Began carries no movement. Its listener may reset the recogniser, hence the running check
  // before the first Executing report.
  publishNothing();
  setState(GestureState::Began);
  // The movement that crossed the threshold is not lost: it is the first
  // Executing report, in the same frame.
  if (isRunning() && hasMovement()) {
    publishMovement();
    setState(GestureState::Executing);
  }
}

}  // namespace engine
