#include <gtest/gtest.h>

#include <cmath>

#include "hints/ArcLineSmoother.h"
#include "hints/HintPointBuilder.h"
#include "hints/HintStretch.h"

namespace {

void ExpectPoint(const HintPoint& p, float x, float y) {
  EXPECT_NEAR(p.x, x, 1e-4f);
  EXPECT_NEAR(p.y, y, 1e-4f);
  EXPECT_EQ(p.z, 0.0f);
}

float Direction(const HintPoint& p) {
  float d = ArcLineSmoother::DirectionOf(p);
  return d < 0 ? d + 360.0f : d;
}

}  // namespace

TEST(ArcLineSmoother, QuarterCircleTheShortWayAndTheLongWay) {
  const std::vector<HintPoint> ends{{0, 1, 0}, {1, 0, 0}};
  auto shortWay = ArcLineSmoother::SmoothLine(ends, 1.0f, 0, 0, 2, false);
  ASSERT_EQ(shortWay.size(), 3u);
  ExpectPoint(shortWay[0], 0, 1);
  ExpectPoint(shortWay[1], 0.70710677f, 0.70710677f);
  ExpectPoint(shortWay[2], 1, 0);

  // The long way runs from 360 down through 225 to 90 degrees.
  auto longWay = ArcLineSmoother::SmoothLine(ends, 1.0f, 0, 0, 2, true);
  ASSERT_EQ(longWay.size(), 3u);
  ExpectPoint(longWay[0], 0, 1);
  ExpectPoint(longWay[1], -0.70710677f, -0.70710677f);
  ExpectPoint(longWay[2], 1, 0);
}

TEST(ArcLineSmoother, ShortWayAcrossTheTopAndEndsMovedOntoTheCircle) {
  // From 315 to 45 degrees the short way passes straight up, on radius 2.
  const std::vector<HintPoint> ends{{-0.5f, 0.5f, 7}, {3, 3, 0}};
  auto arc = ArcLineSmoother::SmoothLine(ends, 2.0f, 0, 0, 4, false);
  ASSERT_EQ(arc.size(), 5u);
  ExpectPoint(arc[2], 0, 2);
  for (const auto& p : arc) EXPECT_NEAR(std::hypot(p.x, p.y), 2.0f, 1e-4f);
  EXPECT_NEAR(Direction(arc.front()), 315.0f, 1e-3f);
  EXPECT_NEAR(Direction(arc.back()), 45.0f, 1e-3f);

  // One segment: just the two ends, on the circle.
  auto two = ArcLineSmoother::SmoothLine(ends, 2.0f, 0, 0, 1, false);
  ASSERT_EQ(two.size(), 2u);
  ExpectPoint(two[0], -std::sqrt(2.0f), std::sqrt(2.0f));
  ExpectPoint(two[1], std::sqrt(2.0f), std::sqrt(2.0f));
}

TEST(ArcLineSmoother, ThreeArgumentFormRunsFromFirstToSecondInPositiveAngles) {
  // 315 to 45 without a choice of way goes back through 180.
  const std::vector<HintPoint> ends{{-1, 1, 0}, {1, 1, 0}};
  auto arc = ArcLineSmoother::SmoothLine(ends, 1.0f, 2);
  ASSERT_EQ(arc.size(), 3u);
  EXPECT_NEAR(Direction(arc[1]), 180.0f, 1e-3f);
  EXPECT_TRUE(ArcLineSmoother::SmoothLine({{0, 1, 0}}, 1.0f, 2).empty());
}

TEST(HintStretch, VisibleStretchForTwentyOneAndTenPoints) {
  struct Case {
    size_t length, from, to;
  };
  const Case cases[] = {{21, 0, 9}, {21, 10, 16}, {21, 18, 20}, {21, 20, 20},
                        {10, 0, 4}, {10, 5, 8},   {10, 9, 9},   {1, 0, 0}};
  for (const auto& c : cases) {
    EXPECT_EQ(VisibleStretchEnd(c.from, c.length), c.to) << c.length << " points from " << c.from;
  }
}

TEST(HintStretch, TokenMustBeWithinPointThreeOfARoutePoint) {
  // A zigzag, so that the thinning keeps every point.
  std::vector<HintPoint> hints;
  for (int i = 0; i < 21; ++i) hints.push_back({float(i), (i % 2) * 1.0f, 0});

  auto near = VisibleHintPoints(hints, {10.0f, 0.29f, 0}, false);
  ASSERT_TRUE(near);
  ASSERT_EQ(near->size(), 7u);  // points 10 to 16
  EXPECT_EQ(near->front(), hints[10]);
  EXPECT_EQ(near->back(), hints[16]);

  EXPECT_FALSE(VisibleHintPoints(hints, {10.0f, -0.31f, 0}, false));
  EXPECT_FALSE(VisibleHintPoints({}, {0, 0, 0}, false));

  // Showing everything starts at the first point wherever the token is.
  auto all = VisibleHintPoints(hints, {18.1f, 0.0f, 0}, true);
  ASSERT_TRUE(all);
  EXPECT_EQ(all->size(), 21u);
  EXPECT_EQ(all->front(), hints[0]);

  // On the last point the line is that one point.
  auto last = VisibleHintPoints(hints, hints.back(), false);
  ASSERT_TRUE(last);
  EXPECT_EQ(last->size(), 1u);
}

TEST(HintStretch, ThinningKeepsCornersAndDropsStraightRuns) {
  // A straight corridor of five cells keeps its two end points.
  std::vector<HintPoint> straight{
      {-2, 0.5f, 0}, {-1, 0.5f, 0}, {0, 0.5f, 0}, {1, 0.5f, 0}, {2, 0.5f, 0}};
  auto thin = SimplifyPolyline(straight, kHintLineTolerance);
  ASSERT_EQ(thin.size(), 2u);
  EXPECT_EQ(thin[0], straight.front());
  EXPECT_EQ(thin[1], straight.back());

  // An L keeps its corner; a wobble under the tolerance goes.
  std::vector<HintPoint> ell{{0, 0, 0}, {1, 0.005f, 0}, {2, 0, 0}, {2, 1, 0}, {2, 2, 0}};
  auto kept = SimplifyPolyline(ell, kHintLineTolerance);
  ASSERT_EQ(kept.size(), 3u);
  EXPECT_EQ(kept[1], (HintPoint{2, 0, 0}));
}

TEST(HintPointBuilder, ArcSegmentCounts) {
  EXPECT_EQ(HintPointBuilder::ArcSegments(180.0f, 90.0f), 60);  // two sectors on ring 2
  EXPECT_EQ(HintPointBuilder::ArcSegments(90.0f, 45.0f), 20);   // two sectors on ring 3
  EXPECT_EQ(HintPointBuilder::ArcSegments(45.0f, 45.0f), 16);   // one sector on ring 3
  EXPECT_EQ(HintPointBuilder::ArcSegments(315.0f, 45.0f), 32);  // held at 32
  EXPECT_EQ(HintPointBuilder::ArcSegments(45.0f, 11.25f), 32);  // four narrow sectors
}
