/*
 * Feeds hand-made input frames to SwipeDetector and compares the swipes it publishes. The detector
 * is static state shared between tests, so the fixture resets and activates it before each one,
 * and a test must call Subscribe before it can collect anything in got. Touch, mouse and arrow
 * keys are covered.
 */
#include <gtest/gtest.h>

#include <vector>

#include "player/SwipeDetector.h"

namespace {

struct DetectorFixture : ::testing::Test {
  std::vector<Swipe> got;
  SwipeSettings settings;
  void SetUp() override {
    SwipeDetector::ResetForTests();
    SwipeDetector::Activate(&settings, 0);  // no density reported: 72 dpi
  }
  // The subscriber captures this fixture and the detector works with its settings member, so the
  // reset has to come before the fixture is destroyed.
  void TearDown() override { SwipeDetector::ResetForTests(); }
  void Subscribe() {
    SwipeDetector::Subscribe([this](Swipe s, bm::Vec2f) { got.push_back(s); });
  }
  static void Frame(PressPhase phase, bm::Vec2f p, bool touch = true) {
    SwipeInputFrame f;
    f.hasTouch = touch;
    f.touchPhase = phase;
    f.touchPosition = p;
    SwipeDetector::DetectSwipe(f);
  }
  void Press(bm::Vec2f from, bm::Vec2f to) {
    Frame(PressPhase::Began, from);
    Frame(PressPhase::Moved, to);
    Frame(PressPhase::Ended, to);
  }
};

}  // namespace

TEST_F(DetectorFixture, MinimumLengthFromTheScreenDensity) {
  Subscribe();
  // 72 dots per inch divided by 2.54 gives 28.35 per centimetre. A drag of 14 pixels, 0.49 cm, is
  // too short, while 15 pixels, 0.53 cm, is enough.
  EXPECT_NEAR(SwipeDetector::dpcm(), 28.35f, 0.01f);
  Press({100, 100}, {114, 100});
  EXPECT_TRUE(got.empty());
  Press({100, 100}, {115, 100});
  EXPECT_EQ(got, std::vector<Swipe>{Swipe::Right});
}

TEST_F(DetectorFixture, OnePublicationPerPress) {
  Subscribe();
  Frame(PressPhase::Began, {0, 0});
  Frame(PressPhase::Ended, {0, 100});
  Frame(PressPhase::Ended, {0, 300});  // still the same press
  EXPECT_EQ(got, std::vector<Swipe>{Swipe::Up});
  Press({0, 0}, {-100, 0});
  EXPECT_EQ(got, (std::vector<Swipe>{Swipe::Up, Swipe::Left}));
}

TEST_F(DetectorFixture, ArrowKeysComeFirstAndSkipTheMode) {
  Subscribe();
  settings.direction = SwipeMode::Eight;
  SwipeInputFrame f;
  // With both keys down in one frame, Down wins and Up is not published.
  f.keyUp = f.keyDown = true;
  SwipeDetector::DetectSwipe(f);
  EXPECT_EQ(got, std::vector<Swipe>{Swipe::Down});
  EXPECT_EQ(SwipeDetector::swipeDirection(), Swipe::None);
}

TEST_F(DetectorFixture, NothingBeforeTheFirstSubscriberAndGoesOnAfterTheLast) {
  EXPECT_FALSE(SwipeDetector::autoDetectSwipes());
  // Subscribing switches detection on, and removing the last subscriber does not switch it off.
  int t = SwipeDetector::Subscribe([](Swipe, bm::Vec2f) {});
  SwipeDetector::Unsubscribe(t);
  EXPECT_TRUE(SwipeDetector::autoDetectSwipes());
}

TEST_F(DetectorFixture, MouseDragWorksLikeATouch) {
  Subscribe();
  SwipeInputFrame down;
  down.mouseWentDown = true;
  down.mousePosition = {50, 50};
  SwipeDetector::DetectSwipe(down);
  SwipeInputFrame up;
  up.mouseWentUp = true;
  // y grows upwards, so a drag that ends 100 lower is Down.
  up.mousePosition = {50, -50};
  SwipeDetector::DetectSwipe(up);
  EXPECT_EQ(got, std::vector<Swipe>{Swipe::Down});
}

TEST_F(DetectorFixture, TwelveModeUsesTheDegreeTable) {
  Subscribe();
  // Changed after Activate, yet it takes effect, because the detector reads the settings through
  // the pointer it was given.
  settings.direction = SwipeMode::Twelve;
  settings.dirAngle = 0.98f;
  Press({0, 0}, {100, 0});
  Press({0, 0}, {0, 100});
  EXPECT_EQ(got, (std::vector<Swipe>{Swipe::Degree_90, Swipe::Degree_0}));
}
