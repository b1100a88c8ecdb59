#pragma once
// Swipe detection shared by every detector component: one press at a time,
// one publication per press, the settings of the detector enabled last. The
// component feeds it the frame's input; tests can feed it directly.
#include <functional>
#include <vector>

#include "board/BoardMath.h"
#include "board/Swipe.h"
#include "player/SwipeDirections.h"

struct SwipeSettings {
  float minSwipeLength = 0.5f;  // centimetres
  bool triggerSwipeAtMinLength = false;
  float dirAngle = 0.0f;  // cosine threshold of Eight and Twelve
  SwipeMode direction = SwipeMode::Four;
};

enum class PressPhase { Began, Moved, Stationary, Ended, Canceled };

// What one detection step looks at.
struct SwipeInputFrame {
  bool keyDown = false, keyUp = false, keyLeft = false, keyRight = false;  // went down this frame
  bool hasTouch = false;
  PressPhase touchPhase = PressPhase::Began;
  bm::Vec2f touchPosition{};
  bool mouseWentDown = false, mouseWentUp = false;
  bm::Vec2f mousePosition{};
  float now = 0.0f;  // game clock, seconds
};

class SwipeDetector {
 public:
  using Handler = std::function<void(Swipe, bm::Vec2f)>;
  static constexpr float defaultDPI = 72.0f;
  static constexpr float dpcmFactor = 2.54f;

  // Subscribers; adding one switches detection on for good.
  static int Subscribe(Handler h);
  static void Unsubscribe(int token);

  // The detector whose settings are in force, and the screen density.
  static void Activate(const SwipeSettings* settings, float dpi);
  static const SwipeSettings* instance() { return state().instance; }

  static bool autoDetectSwipes() { return state().autoDetect; }
  static float dpcm() { return state().dpcm; }
  static Swipe swipeDirection() { return state().swipeDirection; }
  static bm::Vec2f swipeVelocity() { return state().swipeVelocity; }

  static void DetectSwipe(const SwipeInputFrame& in);

  // Forget presses and subscribers (between tests).
  static void ResetForTests();

 private:
  struct State {
    std::vector<std::pair<int, Handler>> handlers;
    int nextToken = 1;
    bool autoDetect = false;
    const SwipeSettings* instance = nullptr;
    float dpcm = defaultDPI / dpcmFactor;
    float swipeStartTime = 0, swipeEndTime = 0;
    bool swipeEnded = false;
    Swipe swipeDirection = Swipe::None;
    bm::Vec2f firstPressPos{}, secondPressPos{};
    bm::Vec2f swipeVelocity{};
  };
  static State& state();
  static bool GetTouchInput(const SwipeInputFrame& in);
  static bool GetMouseInput(const SwipeInputFrame& in);
  static void Publish();
};
