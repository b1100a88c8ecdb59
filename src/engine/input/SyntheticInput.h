#pragma once

#include <vector>

#include "engine/Math.h"
#include "engine/input/Input.h"
#include "engine/input/SyntheticTouches.h"

namespace engine {

// Made-up input for scripts and tests, as a back end's input plays it: taps,
// one-finger drags, two-finger pinches and pans, and key presses, positions
// in the frame's pixels with y up. They go through the same feeding as real
// events, one frame at a time, after the frame's real events.
class SyntheticInput {
 public:
  void injectTap(Vec2 pixel);
  void injectDrag(Vec2 from, Vec2 to, float seconds);
  void injectPinch(Vec2 centre, float factor, float seconds = 0.3f);
  void injectPan(Vec2 centre, Vec2 delta, float seconds = 0.3f);
  // Pressed this frame, released the next.
  void injectKey(Key key);
  // Whether made-up input is still playing (a script waits for it to finish).
  bool injecting() const {
    return touches_.busy() || !pendingKeys_.empty() || !releaseKeys_.empty();
  }
  SyntheticTouches& synthetic() { return touches_; }

  // This frame's made-up input into `input`: the keys pressed last frame
  // released, the keys asked for since pressed, then the next frame of
  // touches.
  void feedSynthetic(Input& input);

 private:
  SyntheticTouches touches_;
  std::vector<Key> pendingKeys_, releaseKeys_;
};

}  // namespace engine
