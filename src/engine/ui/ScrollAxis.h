#pragma once

namespace engine::ui {

// The motion of scrolled content along one axis: dragging with a rubber band
// past the ends, inertia after release, and the spring back into range.
// Positions are the content's offset in canvas units: `minimum` shows the
// start of the content, `maximum` its end.
class ScrollAxis {
 public:
  enum class Movement { Elastic, Clamped, Unrestricted };

  Movement movement = Movement::Elastic;
  bool inertia = true;
  // Fraction of the velocity left after one second of coasting.
  float decelerationRate = 0.135f;
  // Time to spring back into range after an elastic overshoot (seconds).
  float elasticity = 0.1f;
  // Size of the visible window, used to size the rubber band.
  float viewSize = 1;

  float position = 0;
  float velocity = 0;
  float minimum = 0;
  float maximum = 0;

  bool dragging() const { return dragging_; }
  bool moving() const;

  void setRange(float lo, float hi);
  // The finger moved the content by `delta`. While dragging, update() still
  // runs once per frame: it measures the finger's speed for the fling.
  void beginDrag();
  void drag(float delta);
  void endDrag();
  // Jumps to a position (clamped into range), stopping any motion.
  void jumpTo(float p);
  void update(float dt);

  // How far the position lies outside the range (0 inside).
  float overshoot() const;

 private:
  bool dragging_ = false;
  float dragOrigin_ = 0;  // position when the drag began
  float dragAmount_ = 0;  // finger travel since then
  float springVelocity_ = 0;
  float lastFramePosition_ = 0;
  float stillTime_ = 0;
  static constexpr float kRestBeforeLift = 0.08f;
};

}  // namespace engine::ui
