#pragma once
// Drives an Engine with a fixed step, for tests and scripted runs.
//
//   engine::Engine eng;
//   engine::FrameLoop loop(eng);           // 1/60 s per frame
//   loop.frames(10);
//   loop.seconds(0.5);                     // as many whole frames as fit (rounded)
//   bool ok = loop.until([&]{ return done; }, 600);

#include <cmath>
#include <cstdint>
#include <functional>

#include "engine/Engine.h"

namespace engine {

class FrameLoop {
 public:
  explicit FrameLoop(Engine& e, float dt = 1.0f / 60.0f) : engine_(e), dt_(dt) {}
  float dt() const { return dt_; }
  void setDt(float dt) { dt_ = dt; }
  /// One frame.
  void step() { engine_.step(dt_); }
  void frames(int n) {
    for (int i = 0; i < n; ++i) engine_.step(dt_);
  }
  /// round(s / dt) frames.
  void seconds(double s) { frames(static_cast<int>(std::lround(s / dt_))); }
  /// Step until pred() holds after a frame; false if it did not within maxFrames.
  bool until(const std::function<bool()>& pred, int maxFrames = 6000) {
    for (int i = 0; i < maxFrames; ++i) {
      engine_.step(dt_);
      if (pred()) return true;
    }
    return false;
  }
  Engine& engine() { return engine_; }

 private:
  Engine& engine_;
  float dt_;
};

}  // namespace engine
