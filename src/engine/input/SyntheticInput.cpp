/*
 * Keys wait in two lists and touches in touches_ until feedSynthetic, called once a frame, plays
 * them into Input.
 */
#include "engine/input/SyntheticInput.h"

namespace engine {

void SyntheticInput::feedSynthetic(Input& in) {
  // Must precede the press loop, which refills releaseKeys_; otherwise a key would go down and up
  // within one call.
  for (Key k : releaseKeys_) in.feedKey(k, false);
  releaseKeys_.clear();
  for (Key k : pendingKeys_) {
    in.feedKey(k, true);
    // Keeps injecting() true until the next call feeds the release.
    releaseKeys_.push_back(k);
  }
  pendingKeys_.clear();
  touches_.feedNextFrame(in);
}

void SyntheticInput::injectTap(Vec2 p) {
  touches_.tap(p.x, p.y);
}
void SyntheticInput::injectDrag(Vec2 a, Vec2 b, float seconds) {
  touches_.drag(a.x, a.y, b.x, b.y, seconds);
}
void SyntheticInput::injectPinch(Vec2 c, float factor, float seconds) {
  touches_.pinch(c.x, c.y, factor, seconds);
}
void SyntheticInput::injectPan(Vec2 c, Vec2 d, float seconds) {
  touches_.pan(c.x, c.y, d.x, d.y, seconds);
}
void SyntheticInput::injectKey(Key key) {
  pendingKeys_.push_back(key);
}

}  // namespace engine
