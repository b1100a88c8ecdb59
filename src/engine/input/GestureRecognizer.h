#pragma once

#include <cstdint>
#include <functional>
#include <span>
#include <vector>

namespace engine {

// The life of a gesture. A recogniser waits in Possible; it reports Began once
// its fingers have moved far enough, Executing for every movement after that,
// and Ended when its fingers leave. Failed means it could not start (too many
// fingers, or another gesture held the fingers exclusively). EndPending is
// kept for recognisers that must wait for another to fail before ending.
enum class GestureState : std::uint8_t { Possible, Began, Executing, Ended, EndPending, Failed };

const char* toString(GestureState s);

// One finger that is down this frame and free for gestures (not captured by a
// widget). Positions are window pixels, y up.
struct GestureTouch {
  int id = 0;
  float x = 0;
  float y = 0;
};

class GestureRecognizer {
 public:
  // A recogniser leaves the gesture facility when it dies.
  virtual ~GestureRecognizer();

  GestureState state() const { return state_; }
  bool isRunning() const {
    return state_ == GestureState::Began || state_ == GestureState::Executing;
  }

  // Called on every state change and on every movement while executing.
  std::function<void(GestureRecognizer&)> stateUpdated;

  // How many fingers the gesture uses (inclusive).
  int minimumNumberOfTouchesToTrack = 1;
  int maximumNumberOfTouchesToTrack = 1;
  bool enabled = true;

  // Centre of the tracked fingers (pixels), valid while tracking.
  float focusX = 0;
  float focusY = 0;
  // Number of fingers currently tracked.
  int trackedTouchCount() const { return static_cast<int>(current_.size()); }

  // One frame: the fingers that are down now. mayBegin is false while another
  // gesture holds the fingers exclusively.
  void processTouches(std::span<const GestureTouch> touches, bool mayBegin = true);

  // Ends a running gesture (reported as Ended) and forgets the fingers.
  void reset();

 protected:
  // Called while tracking with the fingers down in both this and the last
  // frame (same ids, positions then and now). Returns whether the gesture
  // should begin (only asked while Possible).
  virtual void trackStart() = 0;
  virtual bool accumulate(std::span<const GestureTouch> before,
                          std::span<const GestureTouch> now) = 0;
  // Whether movement is waiting to be reported as Executing.
  virtual bool hasMovement() const = 0;
  // Moves the waiting movement into the reported fields.
  virtual void publishMovement() = 0;
  // Sets the reported fields to "no movement" (for Began and Ended).
  virtual void publishNothing() = 0;

  void setState(GestureState s);

 private:
  GestureState state_ = GestureState::Possible;
  std::vector<GestureTouch> current_;
  bool tracking_ = false;
  bool failedUntilLift_ = false;
};

}  // namespace engine
