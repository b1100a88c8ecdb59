// The camera trails the running token when the token could leave the view.
#include "GestureFixture.h"

using namespace gesturetest;
using engine::Vec2;

using FollowTest = GestureFixture;

namespace {
// Swipes each way until the token runs; the angle that moved it, or -1.
double RunSomewhere(FollowTest& t) {
  for (double deg : {90.0, 270.0, 180.0, 0.0}) {
    // A swipe may start no run, so the counter is compared before and after each try to find a
    // direction that works.
    const int runs = t.player()->runsStarted;
    t.swipe(deg);
    if (t.player()->runsStarted > runs) return deg;
  }
  return -1;
}
}  // namespace

TEST_F(FollowTest, TheCameraEndsOnTheTokenWhenZoomedInOrMovedOffCentre) {
  for (const char* setup : {"zoomed in", "moved off centre"}) {
    SCOPED_TRACE(setup);
    openLevel(MazeKind::Grid, 40);
    // Comparing as std::string checks the characters; two const char pointers would compare
    // addresses.
    if (std::string(setup) == "zoomed in") {
      zoomInBelow(0.6f);
    } else {
      pan(90, 60);
      // The size must still be at least 80 % of the fitted one, so that this round tests the
      // off-centre position and not a zoom.
      ASSERT_GE(size(), 0.8f * def());
    }
    frames(110);  // swipes are back
    ASSERT_TRUE(swipesOn());
    const Vec2 before = camAt();
    ASSERT_GE(RunSomewhere(*this), 0);
    bool followed = false;
    while (player()->isBeingMoved || player()->isPaused) {
      loop.step();
      // The flag is sampled in every frame of the run because it is false again once the camera
      // has arrived.
      if (gestures()->isCameraFollowed) followed = true;
      if (!gc()) break;
    }
    EXPECT_TRUE(followed);
    frames(20);  // the last 0.3 s move ends
    const engine::Vec3 token = player()->transform().position();
    EXPECT_NEAR(camAt().x, token.x, 1e-3f);
    EXPECT_NEAR(camAt().y, token.y, 1e-3f);
    // Shows that the camera really travelled, and did not just happen to start where the token
    // stopped.
    EXPECT_GT((camAt() - before).length(), 0.1f);
    EXPECT_FALSE(gestures()->isCameraFollowed);
    // Leaves the game screen so that the next round opens its level afresh, without this round's
    // zoom or offset.
    pEventBus::EventBus<pEventBus::ScreenEvent>::Raise(
        {pEventBus::ScreenEvent::Mode::StageSelectFromMazeGame});
    frames(2);
  }
}

TEST_F(FollowTest, ACentredWholeBoardStaysPutWhileTheTokenRuns) {
  openLevel(MazeKind::Hex, 30);
  ASSERT_GE(RunSomewhere(*this), 0);
  settle();
  EXPECT_NEAR(camAt().x, 0, 1e-6f);
  EXPECT_NEAR(camAt().y, 0, 1e-6f);
}

TEST_F(FollowTest, AClearAfterZoomingBringsTheWholeBoardBack) {
  openLevel(MazeKind::Grid, 2);
  zoomInBelow(0.5f);
  pan(-80, 120);
  ASSERT_TRUE(minimapOn());
  // The pinches and the pan hold swipes back for 1.75 s; 110 frames are about 1.83 s.
  frames(110);
  ASSERT_TRUE(playToTarget());
  frames(90);
  EXPECT_NEAR(size(), def(), 1e-4f);
  EXPECT_NEAR(camAt().x, 0, 1e-4f);
  EXPECT_NEAR(camAt().y, 0, 1e-4f);
  EXPECT_FALSE(minimapOn());
}
