// Swipes are held back while a gesture runs and come back 1.75 s after it.
#include "GestureFixture.h"
#include "play/layers/HowToPlayLayer.h"

using namespace gesturetest;
using engine::Vec2;

using SwipeHoldTest = GestureFixture;

TEST_F(SwipeHoldTest, SwipesComeBackOneSecondAndThreeQuartersAfterAPanOrAPinch) {
  openLevel();
  for (const char* kind : {"pan", "pinch"}) {
    SCOPED_TRACE(kind);
    ASSERT_TRUE(swipesOn());
    if (std::string(kind) == "pan")
      fingers.pan(540, 1170, 120, 200);
    else
      fingers.pinch(540, 1170, 1.5f);
    bool heldWhileRunning = false;
    while (fingers.busy()) {
      loop.step();
      if (gestures()->swipesHeld() && !swipesOn()) heldWhileRunning = true;
    }
    EXPECT_TRUE(heldWhileRunning);
    // The fingers lifted in the last frame: 1.7 s later still no swipes.
    frames(102);
    EXPECT_FALSE(swipesOn());
    frames(6);
    EXPECT_TRUE(swipesOn());
    EXPECT_FALSE(gestures()->swipesHeld());
  }
  // And a swipe works again.
  const int runs = player()->runsStarted;
  swipe(90);
  settle();
  EXPECT_GT(player()->runsStarted, runs);
}

TEST_F(SwipeHoldTest, NoSwipesComeBackWhileTheControllerIsSwitchedOff) {
  openLevel();
  pan(100, 0);
  ASSERT_FALSE(swipesOn());
  gestures()->gameObject()->setActive(false);
  frames(150);
  EXPECT_FALSE(swipesOn());
  // Switching it on again later does not bring a stale give-back either.
  gestures()->gameObject()->setActive(true);
  frames(150);
  EXPECT_FALSE(swipesOn());
}

TEST_F(SwipeHoldTest, AFingerLeftDownAfterTheGestureNeverBecomesASwipe) {
  openLevel();
  const int runs = player()->runsStarted;
  // Two fingers pan; one lifts, the other stays down for three seconds and
  // then lifts far from where it landed.
  input.push_back([](engine::Input& in) {
    in.feedTouchBegin(1, {400, 1100});
    in.feedTouchBegin(2, {700, 1100});
  });
  for (int i = 1; i <= 10; ++i)
    input.push_back([i](engine::Input& in) {
      in.feedTouchMove(1, {400, 1100.0f + 20 * i});
      in.feedTouchMove(2, {700, 1100.0f + 20 * i});
    });
  input.push_back([](engine::Input& in) { in.feedTouchEnd(2, {700, 1300}); });
  frames(12);
  EXPECT_FALSE(swipesOn());
  frames(180);
  EXPECT_FALSE(swipesOn()) << "a finger is still down";
  input.push_back([](engine::Input& in) { in.feedTouchEnd(1, {900, 1300}); });
  frames(3);
  EXPECT_TRUE(swipesOn());
  settle();
  EXPECT_EQ(player()->runsStarted, runs);
}

TEST_F(SwipeHoldTest, GesturesAreIgnoredWhileTheTokenRuns) {
  openLevel();
  player()->Moving();
  const Vec2 at = camAt();
  pinch(2.0f);
  pan(300, 300);
  EXPECT_FLOAT_EQ(size(), def());
  EXPECT_NEAR(camAt().x, at.x, 1e-6f);
  EXPECT_NEAR(camAt().y, at.y, 1e-6f);
  EXPECT_TRUE(swipesOn());
  EXPECT_FALSE(gestures()->swipesHeld());
  player()->UnMoving();
}

TEST_F(SwipeHoldTest, AOneFingerSwipeMovesTheTokenNotTheBoard) {
  openLevel();
  const int runs = player()->runsStarted;
  for (double deg : {90.0, 180.0, 270.0, 0.0}) {
    swipe(deg);
    settle();
  }
  EXPECT_GT(player()->runsStarted, runs);
  EXPECT_FALSE(gestures()->swipesHeld());
  EXPECT_FLOAT_EQ(size(), def());
  EXPECT_NEAR(camAt().x, home().x, 1e-6f);
  EXPECT_NEAR(camAt().y, home().y, 1e-6f);
}

TEST_F(SwipeHoldTest, TheHowToPlayLayerStopsTheGesturesUntilItCloses) {
  // The first level ever started shows how to play.
  GameScreen::StartLevel(eng, MazeKind::Grid, 9);
  frames(60);
  auto* how = engine::GameObject::findInLoadedScenes("HowToPlayLayer", true);
  ASSERT_TRUE(how && how->activeInHierarchy());
  EXPECT_FALSE(gestures()->gameObject()->activeInHierarchy());
  input.push_back([](engine::Input& in) {
    in.feedMouseMove({540, 1170});
    in.feedWheel({0, 3});
  });
  frames(2);
  EXPECT_FLOAT_EQ(size(), def());
  how->getComponent<HowToPlayLayer>()->Dismiss();
  frames(2);
  EXPECT_TRUE(gestures()->gameObject()->activeInHierarchy());
  EXPECT_TRUE(swipesOn());
  input.push_back([](engine::Input& in) { in.feedWheel({0, 3}); });
  frames(2);
  EXPECT_LT(size(), def());
}
