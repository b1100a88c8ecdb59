#pragma once

#include <deque>
#include <vector>

namespace engine {

class Input;

// A finger event as the platform reports it: a finger lands, moves or lifts
// at a window pixel (y up).
struct FingerEvent {
  enum class Kind { Down, Move, Up };
  Kind kind = Kind::Down;
  int id = 0;
  float x = 0;
  float y = 0;
};

// Made-up finger movements for scripts and tests: a tap, a one-finger drag,
// a two-finger pinch or pan. Each is played over whole frames of the game
// clock; one movement plays at a time, the next starts when it is done.
class SyntheticTouches {
 public:
  // Frame length assumed to spread movements over (the game steps 1/60 s).
  float frameTime = 1.0f / 60.0f;

  void tap(float x, float y);
  // One finger from (x0, y0) to (x1, y1) over `seconds`, then it lifts.
  void drag(float x0, float y0, float x1, float y1, float seconds);
  // Two fingers `spread` pixels apart around (cx, cy), opening until they are
  // spread × factor apart over `seconds`.
  void pinch(float cx, float cy, float factor, float seconds = 0.3f, float spread = 300.0f);
  // Two fingers side by side at (cx, cy), both moving by (dx, dy).
  void pan(float cx, float cy, float dx, float dy, float seconds = 0.3f, float spread = 300.0f);

  // Whether any movement is waiting or playing.
  bool busy() const { return !queue_.empty(); }
  // The events of the next frame (empty when idle).
  std::vector<FingerEvent> nextFrame();
  // Feeds the next frame's events into `input` (after Input::beginFrame).
  void feedNextFrame(Input& input);

  // Ids of made-up fingers start here, far from real ones.
  static constexpr int kFirstId = 1 << 20;

 private:
  struct Frame {
    std::vector<FingerEvent> events;
  };
  int nextId();
  void addPath(const std::vector<std::vector<float>>& start,
               const std::vector<std::vector<float>>& end, float seconds);

  std::deque<Frame> queue_;
  int idCounter_ = 0;
};

}  // namespace engine
