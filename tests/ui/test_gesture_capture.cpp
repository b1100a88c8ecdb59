#include <gtest/gtest.h>

#include <cmath>

#include "UiFixture.h"
#include "engine/input/PanRecognizer.h"
#include "engine/input/PinchRecognizer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

using namespace uitest;

namespace {
// A board screen: pan and pinch registered like the camera gestures do, and
// a button in the corner.
struct BoardScreen : UiFixture {
  PanRecognizer pan;
  PinchRecognizer pinch;
  float panX = 0, panY = 0;
  double zoom = 1;
  std::vector<GestureState> panStates, pinchStates;
  engine::ui::Button* button = nullptr;
  int clicks = 0;
  BoardScreen() {
    RectTransform* b = box("hintButton", {1200, 300}, {300, 300});
    b->gameObject()->addComponent<engine::ui::Image>();
    button = b->gameObject()->addComponent<engine::ui::Button>();
    button->onClick = [this] { ++clicks; };
    pan.stateUpdated = [this](GestureRecognizer&) {
      panStates.push_back(pan.state());
      if (pan.state() == GestureState::Executing) panX += pan.deltaX, panY += pan.deltaY;
    };
    pinch.threshold = 0.01f;
    pinch.zoomSpeed = 0.85f;
    pinch.stateUpdated = [this](GestureRecognizer&) {
      pinchStates.push_back(pinch.state());
      if (pinch.state() == GestureState::Executing) zoom *= pinch.scaleMultiplier;
    };
    Gestures::instance().add(&pan);
    Gestures::instance().add(&pinch);
    Gestures::instance().allowSimultaneous(&pan, &pinch);
    loop.step();
  }
  ~BoardScreen() {
    Gestures::instance().remove(&pan);
    Gestures::instance().remove(&pinch);
  }
};
}  // namespace

TEST(GestureCapture, TwoFingersOnTheBoardPanAndPinchTogether) {
  BoardScreen s;
  s.fingers.pan(540, 1200, 150, -90);
  s.run();
  EXPECT_NEAR(s.panX, 150, 1e-3);
  EXPECT_NEAR(s.panY, -90, 1e-3);
  EXPECT_EQ(s.panStates.front(), GestureState::Began);
  EXPECT_EQ(s.panStates.back(), GestureState::Ended);
  EXPECT_TRUE(s.pinchStates.empty()) << "fingers moving together do not pinch";
  s.fingers.pinch(540, 1200, 2.0f);
  s.run();
  // Each report's change is scaled by 0.85, so twice the spread zooms by about 2^0.85.
  EXPECT_NEAR(s.zoom, std::pow(2.0, 0.85), 0.01);
  EXPECT_EQ(s.pinchStates.back(), GestureState::Ended);
}

TEST(GestureCapture, FingersLandingOnAWidgetAreKeptFromTheBoard) {
  BoardScreen s;
  const Vec2 onButton = UiFixture::px({1200, 300});
  // One finger on the button, one on the board: the pan has one free finger only.
  s.script.push_back([=](Input& in) {
    in.feedTouchBegin(1, onButton);
    in.feedTouchBegin(2, {300, 1200});
  });
  for (int i = 1; i <= 10; ++i) {
    s.script.push_back([=](Input& in) {
      in.feedTouchMove(1, onButton + Vec2{0, 30.0f * i});
      in.feedTouchMove(2, Vec2{300, 1200} + Vec2{0, 10.0f * i});
    });
  }
  s.script.push_back([=](Input& in) {
    in.feedTouchEnd(1, onButton + Vec2{0, 300});
    in.feedTouchEnd(2, {300, 1300});
  });
  s.run();
  EXPECT_TRUE(s.panStates.empty());
  EXPECT_EQ(s.clicks, 0) << "released away from the button";
  // The game lets the button pass gestures through by its name.
  Gestures::instance().captureRule = [](GameObject& e) -> std::optional<bool> {
    if (e.name().rfind("PassThrough", 0) == 0) return false;
    return std::nullopt;
  };
  s.button->gameObject()->setName("PassThroughHint");
  s.fingers.pan(UiFixture::px({1200, 300}).x, UiFixture::px({1200, 300}).y, 0, 120, 0.3f, 100);
  s.run();
  EXPECT_NEAR(s.panY, 120, 1e-3);
  // A plain tap on it still clicks.
  s.tap({1200, 300});
  EXPECT_EQ(s.clicks, 1);
}

TEST(GestureCapture, MouseStandInsOnADesktop) {
  BoardScreen s;
  // Right-button drag pans.
  s.script.push_back([](Input& in) {
    in.feedMouseMove({500, 1000});
    in.feedMouseButton(MouseButton::Right, true);
  });
  for (int i = 1; i <= 5; ++i)
    s.script.push_back([=](Input& in) { in.feedMouseMove({500.0f + 20 * i, 1000}); });
  s.script.push_back([](Input& in) { in.feedMouseButton(MouseButton::Right, false); });
  s.run();
  EXPECT_NEAR(s.panX, 100, 1e-3);
  EXPECT_EQ(s.panStates.back(), GestureState::Ended);
  // Two wheel notches towards the user zoom out; the pinch ends by itself.
  s.script.push_back([](Input& in) { in.feedWheel({0, -1}); });
  s.script.push_back([](Input& in) { in.feedWheel({0, -1}); });
  s.run();
  s.loop.frames(20);
  EXPECT_LT(s.zoom, 1.0);
  EXPECT_EQ(s.pinchStates.back(), GestureState::Ended);
}
