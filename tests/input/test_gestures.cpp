/*
 * Feeds finger positions frame by frame to the pan and pinch recognisers and checks the states and
 * amounts they report. Hand holds the fingers that are down, and its touches() builds the list
 * that processTouches takes. PanLog and PinchLog hook stateUpdated to record the states and to add
 * up or multiply the changes from update to update. Landed fingers are handed over once before
 * they move, so a recogniser has a starting position to measure from. A lift likewise reaches it
 * with the next processTouches call.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "engine/input/PanRecognizer.h"
#include "engine/input/PinchRecognizer.h"

using engine::GestureState;
using engine::GestureTouch;
using engine::PanRecognizer;
using engine::PinchRecognizer;

namespace {

// Fingers on a pretend screen; each frame() hands the fingers down to the
// recognisers, like the input collection does once per frame.
struct Hand {
  // Keyed by finger id, so touches() lists fingers in ascending id order whatever order they
  // landed in.
  std::map<int, GestureTouch> down;
  void land(int id, float x, float y) { down[id] = {id, x, y}; }
  void lift(int id) { down.erase(id); }
  // The id must be down: operator[] would insert a missing one and so put a lifted finger back on
  // the screen.
  void move(int id, float dx, float dy) {
    down[id].x += dx;
    down[id].y += dy;
  }
  void moveAll(float dx, float dy) {
    for (auto& [id, t] : down) move(id, dx, dy);
  }
  std::vector<GestureTouch> touches() const {
    std::vector<GestureTouch> v;
    for (auto& [id, t] : down) v.push_back(t);
    return v;
  }
};

struct PanLog {
  std::vector<GestureState> states;
  float sumX = 0, sumY = 0;
  // The callback holds this log and p by address, so both must stay in place for as long as p
  // handles touches.
  void attach(PanRecognizer& p) {
    p.stateUpdated = [this, &p](engine::GestureRecognizer&) {
      states.push_back(p.state());
      // Began adds nothing to the sums, so the movement that crossed the start threshold has to
      // arrive with an Executing update for the totals to come out whole.
      if (p.state() == GestureState::Executing) {
        sumX += p.deltaX;
        sumY += p.deltaY;
      }
    };
  }
  int count(GestureState s) const {
    return static_cast<int>(std::count(states.begin(), states.end(), s));
  }
};

struct PinchLog {
  std::vector<GestureState> states;
  double product = 1;
  void attach(PinchRecognizer& p) {
    p.stateUpdated = [this, &p](engine::GestureRecognizer&) {
      states.push_back(p.state());
      // Multipliers are relative to the previous update, so their product is the zoom over the
      // whole gesture.
      if (p.state() == GestureState::Executing) product *= p.scaleMultiplier;
    };
  }
};

}  // namespace

TEST(PanRecognizer, TwoFingerDragReportsEveryPixelAndEndsOnLift) {
  PanRecognizer pan;
  PanLog log;
  log.attach(pan);
  Hand h;
  h.land(1, 100, 100);
  h.land(2, 200, 100);
  pan.processTouches(h.touches());
  // Ten moves of (10, -5) make the (100, -50) expected below, the first move included.
  for (int i = 0; i < 10; ++i) {
    h.moveAll(10, -5);
    pan.processTouches(h.touches());
  }
  ASSERT_FALSE(log.states.empty());
  EXPECT_EQ(log.states.front(), GestureState::Began);
  EXPECT_EQ(log.count(GestureState::Began), 1);
  // Nothing of the drag is lost to the start threshold.
  EXPECT_FLOAT_EQ(log.sumX, 100);
  EXPECT_FLOAT_EQ(log.sumY, -50);
  EXPECT_FLOAT_EQ(pan.distanceX, 100);
  h.lift(2);
  pan.processTouches(h.touches());
  EXPECT_EQ(log.states.back(), GestureState::Ended);
  // The callback saw Ended, yet the state is back to Possible once the same processTouches call
  // returns.
  EXPECT_EQ(pan.state(), GestureState::Possible);
  EXPECT_EQ(log.count(GestureState::Ended), 1);
}

TEST(PanRecognizer, OneFingerOrTinyMovesNeverStartAPan) {
  PanRecognizer pan;
  PanLog log;
  log.attach(pan);
  Hand h;
  h.land(1, 100, 100);
  pan.processTouches(h.touches());
  for (int i = 0; i < 20; ++i) {
    h.moveAll(20, 0);
    pan.processTouches(h.touches());
  }
  // The empty frame closes the one-finger part, so the next part starts with no finger down.
  h.lift(1);
  pan.processTouches(h.touches());
  // Two fingers trembling within the threshold.
  h.land(1, 100, 100);
  h.land(2, 300, 100);
  pan.processTouches(h.touches());
  h.moveAll(3, 3);
  pan.processTouches(h.touches());
  // Measured from the landing point the fingers are off by (3, 3) and then (1, 4), about 4.2 and
  // 4.1 pixels.
  h.moveAll(-2, 1);
  pan.processTouches(h.touches());
  EXPECT_TRUE(log.states.empty());
}

TEST(PanRecognizer, FingerLandingOrLiftingMidGestureMakesNoJump) {
  PanRecognizer pan;
  PanLog log;
  log.attach(pan);
  Hand h;
  h.land(1, 100, 100);
  h.land(2, 140, 100);
  pan.processTouches(h.touches());
  h.moveAll(20, 0);
  pan.processTouches(h.touches());
  ASSERT_TRUE(pan.isRunning());
  // A third finger lands far away: the centre of the fingers jumps, the pan
  // must not.
  h.land(3, 900, 1500);
  // In this call the centre goes from (140, 100) to about (393, 567), and none of that may reach
  // the sums.
  pan.processTouches(h.touches());
  EXPECT_FLOAT_EQ(log.sumX, 20);
  EXPECT_FLOAT_EQ(log.sumY, 0);
  h.moveAll(0, 30);
  pan.processTouches(h.touches());
  EXPECT_FLOAT_EQ(log.sumY, 30);
  // The first finger lifts while the others keep moving.
  h.lift(1);
  // The lift and the move arrive in one call. Growing by exactly 5 on both axes means that just
  // the fingers still down are measured.
  h.moveAll(5, 5);
  pan.processTouches(h.touches());
  EXPECT_TRUE(pan.isRunning());
  EXPECT_FLOAT_EQ(log.sumX, 25);
  EXPECT_FLOAT_EQ(log.sumY, 35);
  EXPECT_EQ(log.count(GestureState::Began), 1);
  EXPECT_EQ(log.count(GestureState::Ended), 0);
}

TEST(PanRecognizer, TooManyFingersFailsUntilAllLift) {
  PanRecognizer pan;
  PanLog log;
  log.attach(pan);
  Hand h;
  h.land(1, 0, 0);
  h.land(2, 50, 0);
  pan.processTouches(h.touches());
  h.land(3, 100, 0);
  h.land(4, 150, 0);
  pan.processTouches(h.touches());
  ASSERT_EQ(log.states.size(), 1u);
  EXPECT_EQ(log.states[0], GestureState::Failed);
  // Three fingers are a number a running pan accepts, but this gesture has already failed and
  // stays silent.
  h.lift(4);
  for (int i = 0; i < 5; ++i) {
    h.moveAll(10, 0);
    pan.processTouches(h.touches());
  }
  EXPECT_EQ(log.states.size(), 1u) << "a failed gesture waits for every finger to lift";
  h.down.clear();
  // The call with no touches is what clears the failure; the next landing then counts as a new
  // gesture.
  pan.processTouches(h.touches());
  h.land(1, 0, 0);
  h.land(2, 50, 0);
  pan.processTouches(h.touches());
  h.moveAll(20, 0);
  pan.processTouches(h.touches());
  // A single 20-pixel move after landing gives Began and Executing within one call, so Executing
  // is the last state logged.
  EXPECT_EQ(log.states.back(), GestureState::Executing);
}

TEST(PanRecognizer, OthersHoldingTheFingersMakeItFail) {
  PanRecognizer pan;
  PanLog log;
  log.attach(pan);
  Hand h;
  h.land(1, 0, 0);
  h.land(2, 50, 0);
  // With false as the second argument the pan fails once, not once per frame, and the 30-pixel
  // move does not begin it.
  pan.processTouches(h.touches(), false);
  h.moveAll(30, 0);
  pan.processTouches(h.touches(), false);
  ASSERT_EQ(log.states.size(), 1u);
  EXPECT_EQ(log.states[0], GestureState::Failed);
}

TEST(PanRecognizer, DisablingEndsARunningPan) {
  PanRecognizer pan;
  PanLog log;
  log.attach(pan);
  Hand h;
  h.land(1, 0, 0);
  h.land(2, 50, 0);
  pan.processTouches(h.touches());
  h.moveAll(30, 0);
  pan.processTouches(h.touches());
  pan.enabled = false;
  h.moveAll(30, 0);
  // Ended is looked for after this call, not right after the flag changes. The second 30 pixels
  // are not reported, so the sum stays at 30 instead of 60.
  pan.processTouches(h.touches());
  EXPECT_EQ(log.states.back(), GestureState::Ended);
  EXPECT_FLOAT_EQ(log.sumX, 30);
}

TEST(PinchRecognizer, SpreadingToTwiceTheDistanceMultipliesToTwo) {
  PinchRecognizer pinch;
  PinchLog log;
  log.attach(pinch);
  Hand h;
  h.land(1, 400, 500);
  h.land(2, 600, 500);
  pinch.processTouches(h.touches());
  // The spread grows by 20 pixels a step, from 200 to 400. The multipliers chain as 220/200 *
  // 240/220 and so on, which leaves 400/200 = 2.
  for (int i = 0; i < 10; ++i) {
    h.move(1, -10, 0);
    h.move(2, 10, 0);
    pinch.processTouches(h.touches());
  }
  ASSERT_FALSE(log.states.empty());
  EXPECT_EQ(log.states.front(), GestureState::Began);
  EXPECT_NEAR(log.product, 2.0, 1e-4);
  // Now it shrinks by 30 a step, from 400 to 100, and the product over both halves is 100/200 =
  // 0.5.
  for (int i = 0; i < 10; ++i) {
    h.move(1, 15, 0);
    h.move(2, -15, 0);
    pinch.processTouches(h.touches());
  }
  EXPECT_NEAR(log.product, 0.5, 1e-4);
  h.lift(1);
  pinch.processTouches(h.touches());
  EXPECT_EQ(log.states.back(), GestureState::Ended);
}

TEST(PinchRecognizer, ThresholdAndZoomSpeed) {
  // The product stays 1 when nothing begins. zoomSpeed acts on the part above 1: 1 + 0.02 * 0.85 =
  // 1.017. In the last row 100 pixels grow to 104, which is 4 % and short of the 5 % threshold.
  struct Case {
    float threshold, zoomSpeed, spreadStep;
    int steps;
    bool begins;
    double product;
  };
  // Spread 100 px; each step widens both sides by spreadStep.
  const Case cases[] = {
      {0.01f, 1.0f, 0.2f, 2, false, 1.0},    // 0.4 % in total stays below 1 %
      {0.01f, 1.0f, 1.0f, 1, true, 1.02},    // 2 % begins
      {0.01f, 0.85f, 1.0f, 1, true, 1.017},  // reported change scaled by 0.85
      {0.05f, 1.0f, 1.0f, 2, false, 1.0},
  };
  for (const Case& c : cases) {
    PinchRecognizer pinch;
    pinch.threshold = c.threshold;
    pinch.zoomSpeed = c.zoomSpeed;
    PinchLog log;
    log.attach(pinch);
    Hand h;
    h.land(1, 450, 500);
    h.land(2, 550, 500);
    pinch.processTouches(h.touches());
    for (int i = 0; i < c.steps; ++i) {
      h.move(1, -c.spreadStep, 0);
      h.move(2, c.spreadStep, 0);
      pinch.processTouches(h.touches());
    }
    EXPECT_EQ(!log.states.empty(), c.begins) << c.threshold << " " << c.spreadStep;
    EXPECT_NEAR(log.product, c.product, 1e-4) << c.threshold << " " << c.spreadStep;
  }
}

TEST(PinchRecognizer, ThirdFingerLandingAndLiftingMakesNoJump) {
  PinchRecognizer pinch;
  PinchLog log;
  log.attach(pinch);
  Hand h;
  h.land(1, 400, 500);
  h.land(2, 600, 500);
  pinch.processTouches(h.touches());
  h.move(1, -50, 0);
  h.move(2, 50, 0);
  pinch.processTouches(h.touches());
  EXPECT_NEAR(log.product, 1.5, 1e-4);
  // A third finger lands very close: the fingers' spread drops, the zoom
  // must stay.
  h.land(3, 500, 510);
  pinch.processTouches(h.touches());
  EXPECT_NEAR(log.product, 1.5, 1e-4);
  pinch.processTouches(h.touches());
  h.lift(3);
  pinch.processTouches(h.touches());
  EXPECT_NEAR(log.product, 1.5, 1e-4);
  EXPECT_TRUE(pinch.isRunning());
  // The spread goes from 300 to 600, so 1.5 * 2 gives 3. The visit of the third finger has left no
  // trace in the base it is measured from.
  h.move(1, -150, 0);
  h.move(2, 150, 0);
  pinch.processTouches(h.touches());
  EXPECT_NEAR(log.product, 3.0, 1e-4);
}

TEST(Gestures, PanAndPinchRunTogetherOnTheSameFingers) {
  PanRecognizer pan;
  PinchRecognizer pinch;
  PanLog panLog;
  PinchLog pinchLog;
  panLog.attach(pan);
  pinchLog.attach(pinch);
  Hand h;
  h.land(1, 400, 500);
  h.land(2, 600, 500);
  // Round 0 hands over the landed fingers unmoved. The ten others shift both by (10, 20) and push
  // each 5 pixels outwards, so the pan gets (100, 200) and the spread goes from 200 to 300.
  for (int i = 0; i <= 10; ++i) {
    if (i > 0) {
      h.move(1, -5 + 10, 20);
      h.move(2, 5 + 10, 20);
    }
    pan.processTouches(h.touches());
    pinch.processTouches(h.touches());
  }
  EXPECT_FLOAT_EQ(panLog.sumX, 100);
  EXPECT_FLOAT_EQ(panLog.sumY, 200);
  EXPECT_NEAR(pinchLog.product, 1.5, 1e-4);
}
