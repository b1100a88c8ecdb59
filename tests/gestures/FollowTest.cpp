// The camera moves with the running token only when the token would leave
// the free part of the screen; a view the player chose otherwise stays.
#include "GestureFixture.h"

using namespace gesturetest;
using engine::Vec2;

using FollowTest = GestureFixture;

namespace {
// Swipes each way until the token runs; the angle that moved it, or -1.
double RunSomewhere(FollowTest& t) {
  for (double deg : {90.0, 270.0, 180.0, 0.0}) {
    const int runs = t.player()->runsStarted;
    t.swipe(deg);
    if (t.player()->runsStarted > runs) return deg;
  }
  return -1;
}

Vec2 TokenOnScreen(FollowTest& t) {
  return t.cam().worldToScreenPoint(t.player()->transform().position().xy());
}
}  // namespace

TEST_F(FollowTest, AViewThePlayerChoseStaysWhileTheTokenRunsInSight) {
  struct Case {
    const char* what;
    MazeKind kind;
    int idx;
    Vec2 pan;  // pixels the player moves the board first
  };
  for (const Case& c : {Case{"whole board", MazeKind::Hex, 30, {0, 0}},
                        Case{"moved a little", MazeKind::Grid, 40, {14, -10}},
                        Case{"moved a little", MazeKind::Circular, 20, {-12, 12}}}) {
    SCOPED_TRACE(c.what);
    openLevel(c.kind, c.idx);
    if (c.pan.length() > 0) {
      pan(c.pan.x, c.pan.y);
      frames(110);  // swipes are back
    }
    const Vec2 before = camAt();
    ASSERT_GE(RunSomewhere(*this), 0);
    settle();
    EXPECT_NEAR(camAt().x, before.x, 1e-6f);
    EXPECT_NEAR(camAt().y, before.y, 1e-6f);
    EXPECT_EQ(c.pan.length() == 0, (camAt() - home()).length() < 1e-5f);
    pEventBus::EventBus<pEventBus::ScreenEvent>::Raise(
        {pEventBus::ScreenEvent::Mode::StageSelectFromMazeGame});
    frames(2);
  }
}

TEST_F(FollowTest, ZoomedInTheCameraKeepsTheRunningTokenInTheFreePart) {
  openLevel(MazeKind::Grid, 40);
  // As far in as the board goes, about the token: any run leaves the view.
  const Vec2 token = TokenOnScreen(*this);
  for (int i = 0; i < 6; ++i) pinch(3.0f, token);
  ASSERT_NEAR(size(), 0.1f * def(), 1e-4f);
  frames(110);
  ASSERT_TRUE(swipesOn());
  const Vec2 before = camAt();
  ASSERT_GE(RunSomewhere(*this), 0);
  bool followed = false;
  while (player()->isBeingMoved || player()->isPaused) {
    loop.step();
    if (gestures()->isCameraFollowed) followed = true;
  }
  frames(20);  // the last 0.3 s move ends
  EXPECT_TRUE(followed);
  EXPECT_FALSE(gestures()->isCameraFollowed);
  EXPECT_GT((camAt() - before).length(), 0.1f);
  const engine::Rect open = gc()->cameraDirector.OpenArea();
  EXPECT_TRUE(open.contains(TokenOnScreen(*this)))
      << TokenOnScreen(*this).x << "," << TokenOnScreen(*this).y;
}

TEST_F(FollowTest, AClearAfterZoomingBringsTheWholeBoardBack) {
  openLevel(MazeKind::Grid, 2);
  zoomInBelow(0.5f);
  pan(-80, 120);
  ASSERT_TRUE(minimapOn());
  frames(110);
  ASSERT_TRUE(playToTarget());
  frames(90);
  EXPECT_NEAR(size(), def(), 1e-4f);
  EXPECT_NEAR(camAt().x, home().x, 1e-4f);
  EXPECT_NEAR(camAt().y, home().y, 1e-4f);
  EXPECT_FALSE(minimapOn());
}
