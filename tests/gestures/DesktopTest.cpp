// The desktop's mouse: the wheel zooms towards the pointer, a right-button
// drag moves the board; same limits, same rest for the swipes.
#include "GestureFixture.h"
#include "engine/gfx/ScreenRect.h"
#include "engine/ui/Button.h"

using namespace gesturetest;
using engine::Vec2;

using DesktopTest = GestureFixture;

TEST_F(DesktopTest, TheWheelZoomsTowardsThePointer) {
  openLevel(MazeKind::Grid, 120);
  // The zoom builds up over the four points, so each pass compares with the size and world point
  // read just before its own notch.
  for (Vec2 p : {Vec2{540, 1170}, Vec2{150, 700}, Vec2{950, 1500}, Vec2{300, 1300}}) {
    SCOPED_TRACE(testing::Message() << p.x << "," << p.y);
    const Vec2 world = cam().screenToWorldPoint(p);
    const float s = size();
    input.push_back([p](engine::Input& in) {
      in.feedMouseMove(p);
      in.feedWheel({0, 1});
    });
    frames(1);
    // A smaller camera size means a closer view, hence the division.
    EXPECT_NEAR(size(), s / GestureController::kWheelNotchZoom, 1e-4f);
    const Vec2 still = cam().worldToScreenPoint(world);
    EXPECT_NEAR(still.x, p.x, 0.05f);
    EXPECT_NEAR(still.y, p.y, 0.05f);
    EXPECT_FALSE(swipesOn());
  }
  EXPECT_TRUE(minimapOn());
  // Towards the user zooms out, at most to the whole board, which then stays put.
  for (int i = 0; i < 12; ++i) {
    input.push_back([](engine::Input& in) {
      in.feedMouseMove({200, 400});
      in.feedWheel({0, -1});
    });
    frames(1);
  }
  EXPECT_NEAR(size(), def(), 1e-4f);
  EXPECT_NEAR((camAt() - home()).length(), 0, 1e-4f) << "all the way out is the fitted view";
  const Vec2 at = camAt();
  input.push_back([](engine::Input& in) { in.feedWheel({0, -3}); });
  frames(1);
  EXPECT_NEAR(camAt().x, at.x, 1e-6f);
  EXPECT_FALSE(minimapOn());
  // Swipes come back 1.75 s after the last notch.
  frames(100);
  EXPECT_FALSE(swipesOn());
  frames(8);
  EXPECT_TRUE(swipesOn());
}

TEST_F(DesktopTest, TheWheelOverAButtonLeavesTheBoardAlone) {
  openLevel();
  engine::Rect r;
  ASSERT_TRUE(engine::screenRectOf(*gc()->hintButton->gameObject(), r));
  const Vec2 p = r.center();
  input.push_back([p](engine::Input& in) {
    in.feedMouseMove(p);
    // The notches zoom in on purpose: from the fitted view, zooming out would change nothing even
    // if the button let the wheel through.
    in.feedWheel({0, 2});
  });
  frames(2);
  EXPECT_FLOAT_EQ(size(), def());
  EXPECT_TRUE(swipesOn());
}

TEST_F(DesktopTest, ARightButtonDragKeepsTheGrabbedPointUnderThePointer) {
  openLevel();
  const Vec2 from{500, 1200}, to{640, 1050};
  const Vec2 grabbed = cam().screenToWorldPoint(from);
  input.push_back([from](engine::Input& in) {
    in.feedMouseMove(from);
    in.feedMouseButton(engine::MouseButton::Right, true);
  });
  // Each queued step feeds one frame: the press, seven moves and the release take the nine frames
  // run below.
  for (int i = 1; i <= 7; ++i)
    input.push_back([=](engine::Input& in) { in.feedMouseMove(from + (to - from) * (i / 7.0f)); });
  input.push_back([](engine::Input& in) { in.feedMouseButton(engine::MouseButton::Right, false); });
  // Frame 5 is mid-drag, after four of the seven moves, with the button still down.
  frames(5);
  EXPECT_FALSE(swipesOn());
  frames(4);
  // The board follows the pointer one to one here, unlike the 1.5 times speed of a finger pan.
  const Vec2 now = cam().worldToScreenPoint(grabbed);
  EXPECT_NEAR(now.x, to.x, 0.05f);
  EXPECT_NEAR(now.y, to.y, 0.05f);
  EXPECT_FLOAT_EQ(size(), def());
  frames(100);
  EXPECT_FALSE(swipesOn());
  frames(8);
  EXPECT_TRUE(swipesOn());
}
