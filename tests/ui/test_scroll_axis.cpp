/*
 * Checks how a scroll position moves under a drag, after release and at the ends of its range,
 * with no widget or engine running. Time passes only through update, called with a fixed step of a
 * 60th of a second, so the results do not depend on the speed of the machine. makeAxis gives a
 * test its own axis with a range of 0 to 4000, fling drags and releases it, and settle runs it on
 * until it rests.
 */
#include <gtest/gtest.h>

#include "engine/ui/ScrollAxis.h"

using engine::ui::ScrollAxis;

namespace {
constexpr float kDt = 1.0f / 60.0f;

ScrollAxis makeAxis(ScrollAxis::Movement m = ScrollAxis::Movement::Elastic) {
  ScrollAxis a;
  a.movement = m;
  a.viewSize = 1000;
  a.setRange(0, 4000);
  return a;
}

// Drags by `perFrame` for `frames` frames and lets go.
void fling(ScrollAxis& a, float perFrame, int frames) {
  a.beginDrag();
  for (int i = 0; i < frames; ++i) {
    a.drag(perFrame);
    a.update(kDt);
  }
  a.endDrag();
}

// Gives up after maxFrames even if the axis still moves (1200 steps are 20 seconds), so tests that
// care about rest also ask moving().
float settle(ScrollAxis& a, int maxFrames = 1200) {
  for (int i = 0; i < maxFrames && a.moving(); ++i) a.update(kDt);
  return a.position;
}
}  // namespace

TEST(ScrollAxis, FlingCoastsFurtherThenStops) {
  ScrollAxis a = makeAxis();
  a.jumpTo(500);
  fling(a, 20, 10);  // 200 units at 1200 units/s
  EXPECT_FLOAT_EQ(a.position, 700);
  EXPECT_GT(a.velocity, 500);
  const float after = settle(a);
  EXPECT_FALSE(a.moving());
  EXPECT_GT(after, 900) << "inertia carries the content on";
  EXPECT_LT(after, 2000);
  // Coasting only ever slows down.
  ScrollAxis b = makeAxis();
  b.jumpTo(500);
  fling(b, 20, 10);
  float last = b.velocity;
  for (int i = 0; i < 60; ++i) {
    b.update(kDt);
    EXPECT_LE(b.velocity, last);
    last = b.velocity;
  }
}

TEST(ScrollAxis, WithoutInertiaStopsWhereReleased) {
  ScrollAxis a = makeAxis();
  a.inertia = false;
  a.jumpTo(500);
  fling(a, 20, 10);
  EXPECT_FLOAT_EQ(settle(a), 700);
}

TEST(ScrollAxis, EndsHoldTheContentInRange) {
  struct Case {
    ScrollAxis::Movement movement;
    float start, perFrame;
    float settled;
  };
  const Case cases[] = {
      {ScrollAxis::Movement::Elastic, 3900, 40, 4000},  // flung past the end springs back
      {ScrollAxis::Movement::Elastic, 100, -40, 0},     // and past the start
      {ScrollAxis::Movement::Clamped, 3900, 40, 4000},
      {ScrollAxis::Movement::Clamped, 100, -40, 0},
  };
  for (const Case& c : cases) {
    ScrollAxis a = makeAxis(c.movement);
    a.jumpTo(c.start);
    a.beginDrag();
    float furthest = a.position;
    // Thirty drags of 40 ask for 1200 units: from 3900 an unrestrained axis would reach 5100, and
    // from 100 it would reach -1100.
    for (int i = 0; i < 30; ++i) {
      a.drag(c.perFrame);
      a.update(kDt);
      furthest = c.perFrame > 0 ? std::max(furthest, a.position) : std::min(furthest, a.position);
    }
    if (c.movement == ScrollAxis::Movement::Clamped) {
      EXPECT_FLOAT_EQ(furthest, c.settled);
    } else {
      // The rubber band gives way less than the finger travelled (1200 past the end).
      EXPECT_LT(std::abs(furthest - c.settled), 400);
      EXPECT_GT(std::abs(furthest - c.settled), 50);
    }
    a.endDrag();
    EXPECT_FLOAT_EQ(settle(a), c.settled);
    EXPECT_FALSE(a.moving());
  }
}

TEST(ScrollAxis, HoldingStillBeforeLettingGoDoesNotFling) {
  ScrollAxis a = makeAxis();
  a.jumpTo(500);
  a.beginDrag();
  for (int i = 0; i < 10; ++i) {
    a.drag(20);
    a.update(kDt);
  }
  // Half a second of updates without a drag has to wear the measured speed away before endDrag can
  // turn it into a fling.
  for (int i = 0; i < 30; ++i) a.update(kDt);  // the finger rests
  a.endDrag();
  EXPECT_FLOAT_EQ(settle(a), 700);
}

TEST(ScrollAxis, JumpToIsClampedAndStopsMotion) {
  ScrollAxis a = makeAxis();
  // The fling leaves speed behind, so moving() being false below shows that jumpTo took it away.
  fling(a, 30, 5);
  a.jumpTo(-50);
  EXPECT_FLOAT_EQ(a.position, 0);
  EXPECT_FALSE(a.moving());
  a.setRange(0, 100);
  a.jumpTo(5000);
  EXPECT_FLOAT_EQ(a.position, 100);
  // Content smaller than the view: nothing to scroll.
  a.setRange(0, -300);
  a.jumpTo(20);
  EXPECT_FLOAT_EQ(a.position, 0);
}
