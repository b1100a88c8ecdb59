/*
 * Takes a snapshot of the frame's keys, first touch and mouse and passes it to the shared swipe
 * detector, once per frame or twice for a very quick touch. It also puts this component's settings
 * in force when it wakes or is enabled.
 */
#include "player/SwipeManager.h"

#include "engine/Engine.h"

namespace {
PressPhase Phase(engine::TouchPhase p) {
  switch (p) {
    case engine::TouchPhase::Began:
      return PressPhase::Began;
    case engine::TouchPhase::Moved:
      return PressPhase::Moved;
    case engine::TouchPhase::Stationary:
      return PressPhase::Stationary;
    case engine::TouchPhase::Ended:
      return PressPhase::Ended;
    case engine::TouchPhase::Canceled:
      return PressPhase::Canceled;
  }
  // Reached for a value outside the listed phases, which then counts as a finger at rest.
  return PressPhase::Stationary;
}
}  // namespace

void SwipeManager::Activate() {
  engine::Engine* e = engine::Engine::current();
  // Passes the address of the settings, not a copy. Without a running engine the density is given
  // as 0.
  SwipeDetector::Activate(&settings, e ? e->screen().dpi : 0.0f);
}

SwipeInputFrame SwipeManager::ReadInput() {
  SwipeInputFrame f;
  engine::Engine& e = engine::Engine::instance();
  const engine::Input& in = e.input();
  f.keyDown = in.keyDown(engine::Key::Down);
  f.keyUp = in.keyDown(engine::Key::Up);
  f.keyLeft = in.keyDown(engine::Key::Left);
  f.keyRight = in.keyDown(engine::Key::Right);
  if (in.touchCount() > 0) {
    const engine::Touch& t = in.touch(0);
    f.hasTouch = true;
    f.touchPhase = Phase(t.phase);
    f.touchPosition = t.position;
  }
  f.mouseWentDown = in.mouseButtonDown(engine::MouseButton::Left);
  f.mouseWentUp = in.mouseButtonUp(engine::MouseButton::Left);
  f.mousePosition = in.mousePosition();
  f.now = static_cast<float>(e.time());
  return f;
}

void SwipeManager::update(float) {
  // Detection stays off until something has subscribed.
  if (!SwipeDetector::autoDetectSwipes()) return;
  engine::Engine& e = engine::Engine::instance();
  const engine::Input& in = e.input();
  // A touch that began and ended within one frame is a whole press.
  if (in.touchCount() > 0 && in.touch(0).began && in.touch(0).phase != engine::TouchPhase::Began) {
    SwipeInputFrame began = ReadInput();
    // Keys and mouse are blanked here because the second call below delivers them; otherwise one
    // key press would be seen twice.
    began.keyDown = began.keyUp = began.keyLeft = began.keyRight = false;
    began.mouseWentDown = began.mouseWentUp = false;
    began.touchPhase = PressPhase::Began;
    // The press starts where the finger landed. The current position would hide the distance it
    // travelled within the frame.
    began.touchPosition = in.touch(0).startPosition;
    SwipeDetector::DetectSwipe(began);
  }
  SwipeDetector::DetectSwipe(ReadInput());
}
