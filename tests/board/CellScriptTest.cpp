/*
 * Checks how passing through a cell changes its fill, and how a fill becomes the polygons that are
 * drawn. PassThrough turns a swipe and a forward flag into a direction code and a progress between
 * 0 and 1, and these tests read the end state straight after the call. The renderer needs only the
 * cell's geometry and a CellFill, so the drawing tests set direction and progress by hand.
 */
#include <gtest/gtest.h>

#include "board/CellFillRenderer.h"
#include "board/CellScript.h"

TEST(CellFill, ForwardThenRetractAlongTheWayItWasLaid) {
  GridCellScript c;
  c.OnCreated();
  EXPECT_FALSE(c.fill.areaOn);
  c.PassThrough(Swipe::Up, 0.075f, 0, Easing::InCubic, true, 1);
  EXPECT_EQ(c.fill.direction, 2);
  EXPECT_FLOAT_EQ(c.fill.progress, 1);
  EXPECT_TRUE(c.fill.areaOn);
  // Going back by Down keeps code 2, the one Up has set, so the fill shrinks along the path it
  // grew on. Taking Down's own code would make it shrink from the wrong end.
  c.PassThrough(Swipe::Down, 0.075f, 0, Easing::InCubic, false, 1);
  EXPECT_EQ(c.fill.direction, 2);
  EXPECT_FLOAT_EQ(c.fill.progress, 0);
  EXPECT_FALSE(c.fill.areaOn);
}

TEST(CellFill, NearlyEmptyCellFillsForwardEvenWhenGoingBack) {
  GridCellScript c;
  // Half of the 0.0001 from which a cell counts as filled. There is nothing to retract, so the
  // backward flag is overruled and the cell fills with the code of Left.
  c.fill.progress = 0.00005f;
  c.PassThrough(Swipe::Left, 0.075f, 0, Easing::InCubic, false, 1);
  EXPECT_FLOAT_EQ(c.fill.progress, 1);
  EXPECT_EQ(c.fill.direction, 1);
}

TEST(CellFill, MovesWithoutACodeKeepTheDirection) {
  HexCellScript h;
  h.fill.direction = 4;
  h.PassThrough(Swipe::Up, 0.075f, 0, Easing::InCubic, true, 1);
  EXPECT_EQ(h.fill.direction, 4);
  EXPECT_FLOAT_EQ(h.fill.progress, 1);  // still animates
  // Hexagonal retract codes are the opposite moves'.
  h.PassThrough(Swipe::UpRight, 0.075f, 0, Easing::InCubic, false, 1);
  EXPECT_EQ(h.fill.direction, 5);

  CircularCellScript c;
  c.fill.direction = 3;
  c.fill.prevDirection = 3;
  c.PassThrough(Swipe::UpLeft, 0.075f, 0, Easing::InCubic, true, 1);
  EXPECT_EQ(c.fill.direction, 3);
  EXPECT_EQ(c.fill.prevDirection, 3);
  // The form with two swipes describes a turn: the first goes to prevDirection as the way in, the
  // second to direction as the way out.
  c.PassThrough(Swipe::Right, Swipe::Up, 0.075f, 0, Easing::InCubic, true, 1);
  EXPECT_EQ(c.fill.direction, 2);
  EXPECT_EQ(c.fill.prevDirection, 0);
}

TEST(CellFill, FilledThresholdEqualityAndText) {
  GridCellScript c;
  c.fill.progress = 0.00001f;
  EXPECT_FALSE(c.IsFill());
  // The threshold itself already counts as filled.
  c.fill.progress = 0.0001f;
  EXPECT_TRUE(c.IsFill());
  c.x = 2;
  c.y = 5;
  EXPECT_EQ(c.ToString(), "(2, 5)");

  CircularCellScript a, b, d;
  a.radius = b.radius = d.radius = 3;
  a.angle = 45;
  // Angles are equal within about 0.0001, which absorbs rounding: 0.00009 apart is the same cell,
  // 0.0002 is another.
  b.angle = 45.00009f;
  d.angle = 45.0002f;
  EXPECT_TRUE(a.Equals(&b));
  EXPECT_FALSE(a.Equals(&d));
  EXPECT_FALSE(a.Equals(nullptr));
  EXPECT_EQ(a.ToString(), "(3, 45)");
}

TEST(CellFill, DrawnShapeGrowsInTheDirectionOfTravel) {
  GridCellScript c;
  CellFill f;
  f.direction = 0;  // rightwards
  f.progress = 0.5f;
  auto shape = CellFillRenderer::Shape(c, f, 1.0f);
  ASSERT_EQ(shape.size(), 1u);
  float maxX = -9, minX = 9;
  for (auto p : shape[0]) {
    maxX = std::max(maxX, p.x);
    minX = std::min(minX, p.x);
  }
  // The shape overlaps the cell's edge by 0.005 on either side, so it is 1.01 wide. Half of that
  // from -0.505 ends at 0.
  EXPECT_NEAR(minX, -0.505f, 1e-4);
  EXPECT_NEAR(maxX, 0.0f, 1e-4);
  // A trace is a small mark in the middle, not a sliver at the edge.
  f.progress = 0.0001f;
  shape = CellFillRenderer::Shape(c, f, 1.0f);
  ASSERT_EQ(shape.size(), 1u);
  // A sliver at the left edge would lie about 0.5 from the middle, so the 0.2 bound tells the two
  // apart.
  for (auto p : shape[0]) EXPECT_LT(std::hypot(p.x, p.y), 0.2f);
  f.progress = 0;
  EXPECT_TRUE(CellFillRenderer::Shape(c, f, 1.0f).empty());

  // A circular cell that turns draws two parts.
  CircularCellScript r;
  r.radius = 4;
  r.radiusUnit = 0.3f;
  r.angle = 45;
  r.thetaUnit = 45;
  CellFill t;
  t.progress = 0.8f;
  t.prevDirection = 2;
  t.direction = 0;
  EXPECT_EQ(CellFillRenderer::Shape(r, t, 1).size(), 2u);
  // Entering and leaving in the same direction is no turn, so one part is enough.
  t.prevDirection = 0;
  EXPECT_EQ(CellFillRenderer::Shape(r, t, 1).size(), 1u);
}
