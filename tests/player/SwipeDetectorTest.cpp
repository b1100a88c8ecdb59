/*
 * Feeds hand-made input frames to the swipe detector and compares the swipes it publishes. The
 * detector is static, so its settings, subscribers and press state would outlive a test; the
 * fixture resets it before and after each one. A test subscribes first, then sends frames, and the
 * subscriber collects the results in order.
 */
#include <gtest/gtest.h>

#include <vector>

#include "player/SwipeDetector.h"

namespace {

struct DetectorFixture : ::testing::Test {
  std::vector<Swipe> got;
  // The detector gets this object's address, and tests change mode and angle here after Activate
  // to switch it over.
  SwipeSettings settings;
  void SetUp() override {
    SwipeDetector::ResetForTests();
    SwipeDetector::Activate(&settings, 0);  // no density reported: 72 dpi
  }
  // The subscriber holds the fixture's address, so it must be gone before the fixture is
  // destroyed.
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
  // The full distance is already covered in the Moved frame, and Ended repeats the same point; a
  // press still yields one swipe at most.
  void Press(bm::Vec2f from, bm::Vec2f to) {
    Frame(PressPhase::Began, from);
    Frame(PressPhase::Moved, to);
    Frame(PressPhase::Ended, to);
  }
};

}  // namespace

TEST_F(DetectorFixture, MinimumLengthFromTheScreenDensity) {
  Subscribe();
  // 72 dots per inch divided by 2.54 cm per inch is about 28.35 dots per cm. So 14 pixels, about
  // 0.49 cm, are too short, while 15, about 0.53 cm, are enough.
  EXPECT_NEAR(SwipeDetector::dpcm(), 28.35f, 0.01f);
  Press({100, 100}, {114, 100});
  EXPECT_TRUE(got.empty());
  Press({100, 100}, {115, 100});
  EXPECT_EQ(got, std::vector<Swipe>{Swipe::Right});
}

TEST_F(DetectorFixture, OnePublicationPerPress) {
  Subscribe();
  Frame(PressPhase::Began, {0, 0});
  // No Moved frame is needed: the end point alone completes the swipe.
  Frame(PressPhase::Ended, {0, 100});
  Frame(PressPhase::Ended, {0, 300});  // still the same press
  EXPECT_EQ(got, std::vector<Swipe>{Swipe::Up});
  // A new Began frame is what allows the next publication.
  Press({0, 0}, {-100, 0});
  EXPECT_EQ(got, (std::vector<Swipe>{Swipe::Up, Swipe::Left}));
}

// An arrow key is the swipe in its screen direction: Up = a swipe at 0
// degrees, Right = 90, Down = 180, Left = 270, classified by the mode in
// force (on circular boards a degree value, which the board then reduces).
TEST_F(DetectorFixture, ArrowKeysAreSwipesInTheirScreenDirection) {
  Subscribe();
  struct Mode {
    SwipeMode mode;
    float dirAngle;
  };
  // The grid's, the hexagonal board's and the circular board's settings.
  const Mode modes[] = {
      {SwipeMode::Four, 0.0f}, {SwipeMode::Eight, 0.96f}, {SwipeMode::Twelve, 0.98f}};
  struct Key {
    // A pointer to member lets one loop set a different key flag in each round.
    bool SwipeInputFrame::*key;
    bm::Vec2f towards;
  };
  const Key keys[] = {{&SwipeInputFrame::keyUp, {0, 100}},
                      {&SwipeInputFrame::keyRight, {100, 0}},
                      {&SwipeInputFrame::keyDown, {0, -100}},
                      {&SwipeInputFrame::keyLeft, {-100, 0}}};
  for (const Mode& m : modes) {
    settings.direction = m.mode;
    settings.dirAngle = m.dirAngle;
    for (const Key& k : keys) {
      got.clear();
      Press({500, 500}, {500 + k.towards.x, 500 + k.towards.y});
      ASSERT_EQ(got.size(), 1u);
      // The drag's answer serves as the expected value, so no table of results per mode is needed.
      // The drag must come first and be cleared before the key is sent.
      const Swipe bySwipe = got[0];
      got.clear();
      SwipeInputFrame f;
      f.*k.key = true;
      SwipeDetector::DetectSwipe(f);
      EXPECT_EQ(got, std::vector<Swipe>{bySwipe}) << static_cast<int>(m.mode) << " " << m.dirAngle
                                                  << " " << k.towards.x << "," << k.towards.y;
      // A key publishes its swipe but leaves no current direction behind.
      EXPECT_EQ(SwipeDetector::swipeDirection(), Swipe::None);
    }
  }
  // Up and Down in one frame: Down wins, as before.
  settings.direction = SwipeMode::Twelve;
  got.clear();
  SwipeInputFrame both;
  both.keyUp = both.keyDown = true;
  SwipeDetector::DetectSwipe(both);
  EXPECT_EQ(got, std::vector<Swipe>{Swipe::Degree_180});
}

// Detection is off until someone subscribes, and removing the last subscriber does not turn it off
// again.
TEST_F(DetectorFixture, NothingBeforeTheFirstSubscriberAndGoesOnAfterTheLast) {
  EXPECT_FALSE(SwipeDetector::autoDetectSwipes());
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
  // From y 50 to y -50 is downwards, since y grows upwards here too.
  up.mousePosition = {50, -50};
  SwipeDetector::DetectSwipe(up);
  EXPECT_EQ(got, std::vector<Swipe>{Swipe::Down});
}

TEST_F(DetectorFixture, TwelveModeUsesTheDegreeTable) {
  Subscribe();
  settings.direction = SwipeMode::Twelve;
  settings.dirAngle = 0.98f;
  // Degrees run clockwise from up: a drag along +x is 90 and one along +y is 0.
  Press({0, 0}, {100, 0});
  Press({0, 0}, {0, 100});
  EXPECT_EQ(got, (std::vector<Swipe>{Swipe::Degree_90, Swipe::Degree_0}));
}
