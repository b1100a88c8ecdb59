#include "player/SwipeDetector.h"

#include <algorithm>

SwipeDetector::State& SwipeDetector::state() {
  static State s;
  return s;
}

int SwipeDetector::Subscribe(Handler h) {
  State& s = state();
  int token = s.nextToken++;
  s.handlers.emplace_back(token, std::move(h));
  // Subscribing turns detection on; Unsubscribe leaves the flag as it is.
  s.autoDetect = true;
  return token;
}

void SwipeDetector::Unsubscribe(int token) {
  auto& hs = state().handlers;
  hs.erase(std::remove_if(hs.begin(), hs.end(), [&](const auto& e) { return e.first == token; }),
           hs.end());
}

void SwipeDetector::Activate(const SwipeSettings* settings, float dpi) {
  State& s = state();
  s.instance = settings;
  // Pixels per centimetre, the divisor for swipe lengths; a reported dpi of 0 falls back to the
  // default.
  s.dpcm = (dpi == 0.0f ? defaultDPI : dpi) / dpcmFactor;
}

void SwipeDetector::ResetForTests() {
  state() = State{};
}

void SwipeDetector::Publish() {
  State& s = state();
  // A copy, so a handler may unsubscribe while being called.
  auto handlers = s.handlers;
  // A handler removed during this loop is still called in this round, because the copy keeps it.
  for (auto& [token, h] : handlers) h(s.swipeDirection, s.swipeVelocity);
}

bool SwipeDetector::GetTouchInput(const SwipeInputFrame& in) {
  State& s = state();
  if (!in.hasTouch) return false;
  switch (in.touchPhase) {
    case PressPhase::Began:
      s.firstPressPos = in.touchPosition;
      s.swipeStartTime = in.now;
      s.swipeEnded = false;
      return false;
    case PressPhase::Ended:
      s.secondPressPos = in.touchPosition;
      return true;
    default:
      // In this mode an unfinished drag is measured too, so a swipe can fire before release.
      if (s.instance && s.instance->triggerSwipeAtMinLength) {
        s.secondPressPos = in.touchPosition;
        return true;
      }
      return false;
  }
}

bool SwipeDetector::GetMouseInput(const SwipeInputFrame& in) {
  State& s = state();
  if (in.mouseWentDown) {
    s.firstPressPos = in.mousePosition;
    s.swipeStartTime = in.now;
    s.swipeEnded = false;
    return false;
  }
  if (in.mouseWentUp) {
    s.secondPressPos = in.mousePosition;
    return true;
  }
  if (s.instance && s.instance->triggerSwipeAtMinLength) {
    s.secondPressPos = in.mousePosition;  // the held pointer
    return true;
  }
  return false;
}

void SwipeDetector::DetectSwipe(const SwipeInputFrame& in) {
  State& s = state();
  // Arrow keys first, in this order. A key is a swipe in its direction on
  // the screen, classified by the mode in force like any other, so it moves
  // the token as that swipe would on every board; only the length is skipped.
  const bm::Vec2f key = in.keyDown    ? bm::Vec2f{0, -1}
                        : in.keyUp    ? bm::Vec2f{0, 1}
                        : in.keyLeft  ? bm::Vec2f{-1, 0}
                        : in.keyRight ? bm::Vec2f{1, 0}
                                      : bm::Vec2f{0, 0};
  if (key.x != 0 || key.y != 0) {
    SwipeSettings fallback;
    const SwipeSettings& set = s.instance ? *s.instance : fallback;
    s.swipeDirection = SwipeDirections::Classify(key, set.direction, set.dirAngle);
    s.swipeVelocity = {0, 0};
    if (s.swipeDirection != Swipe::None) Publish();
    s.swipeDirection = Swipe::None;
    return;
  }
  bool pressed = GetTouchInput(in);
  if (!pressed) pressed = GetMouseInput(in);
  if (!pressed) {
    s.swipeDirection = Swipe::None;
    return;
  }
  if (s.swipeEnded) return;
  bm::Vec2f current = s.secondPressPos - s.firstPressPos;
  SwipeSettings fallback;
  const SwipeSettings& set = s.instance ? *s.instance : fallback;
  if (bm::Length(current) / s.dpcm < set.minSwipeLength) {
    if (!set.triggerSwipeAtMinLength) s.swipeDirection = Swipe::None;
    return;
  }
  s.swipeEndTime = in.now;
  float dt = s.swipeEndTime - s.swipeStartTime;
  // Pixels per second over the press; nothing in the game reads it.
  s.swipeVelocity = dt > 0 ? current * (1.0f / dt) : current;
  s.swipeDirection = SwipeDirections::Classify(current, set.direction, set.dirAngle);
  s.swipeEnded = true;
  Publish();
}
