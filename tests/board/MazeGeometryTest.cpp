/*
 * Checks the polar arithmetic under the ring boards: sector widths, the rings after which the
 * sectors double, cell centres, and whether a point lies in a placed outline. Ring angles are
 * degrees clockwise from straight up, while a Placement turns counter-clockwise, so a sector
 * starting at 90 is placed with -90. The last test joins the parts by placing an outline and
 * probing it with computed cell centres.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "board/MazeGeometry.h"

using namespace MazeGeometry;

TEST(MazeGeometry, SectorWidthByRing) {
  struct Case {
    int ring;
    float width;
  };
  // The cases stand on both sides of each halving, at rings 2, 3, 5, 7, 12 and 22. Ring numbers
  // below 1 get the width of ring 1.
  const Case cases[] = {{-1, 180},    {0, 180},     {1, 180},      {2, 90},      {3, 45},
                        {4, 45},      {5, 22.5f},   {6, 22.5f},    {7, 11.25f},  {11, 11.25f},
                        {12, 5.625f}, {21, 5.625f}, {22, 2.8125f}, {40, 2.8125f}};
  for (const Case& c : cases) EXPECT_EQ(IntersectionRadiusAngle(c.ring), c.width) << c.ring;
  EXPECT_FLOAT_EQ(GetReferenceDist(9), 0.33f);
}

TEST(MazeGeometry, BranchRings) {
  for (int r : {1, 2, 4, 6}) EXPECT_TRUE(IsBranchRing(r, 10)) << r;
  for (int r : {3, 5, 7, 9, 10, 11}) EXPECT_FALSE(IsBranchRing(r, 10)) << r;
  // Ring 6 is a branch ring on a board of 10 but not on one of 6, where no ring lies outside it.
  EXPECT_FALSE(IsBranchRing(6, 6));
  for (int r : {11, 21}) EXPECT_TRUE(IsBranchRing(r, 32)) << r;
  EXPECT_FALSE(IsBranchRing(22, 32));
}

TEST(MazeGeometry, CellCentres) {
  bm::Vec2f c = CellCenter(1, 0, 180, 0.3f);
  EXPECT_EQ(c.x, 0.0f);
  EXPECT_EQ(c.y, 0.0f);
  // The plain centre of a half disc is the origin, so moves use a point halfway out along its
  // middle angle instead: radius 0.15 at 90 degrees.
  bm::Vec2f m = CellMoveCenter(1, 0, 180, 0.3f);
  EXPECT_NEAR(m.x, 0.15f, 1e-6);
  EXPECT_NEAR(m.y, 0.0f, 1e-6);
  bm::Vec2f r3 = CellCenter(3, 45, 45, 0.3f);
  // Ring 3 spans 0.6 to 0.9, so its middle is 0.75; half of 45 added to the start gives 67.5
  // degrees. atan2 gets x first because angles are measured from the y axis.
  EXPECT_NEAR(bm::Length(r3), 0.75f, 1e-6);
  EXPECT_NEAR(std::atan2(r3.x, r3.y) * 180 / M_PI, 67.5, 1e-4);
  bm::Vec2f l = CellLeftCenter(3, 45, 45, 0.3f), rr = CellRightCenter(3, 45, 45, 0.3f);
  // The left and right centres are a quarter and three quarters through the sector: 45 + 11.25 and
  // 45 + 33.75.
  EXPECT_NEAR(std::atan2(l.x, l.y) * 180 / M_PI, 56.25, 1e-4);
  EXPECT_NEAR(std::atan2(rr.x, rr.y) * 180 / M_PI, 78.75, 1e-4);
}

TEST(MazeGeometry, ContainsPointOnTheUnitSquare) {
  std::vector<bm::Vec2f> sq = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
  Placement id;
  EXPECT_TRUE(ContainsPoint(sq, {0.5f, 0.5f}, id));
  EXPECT_FALSE(ContainsPoint(sq, {1.5f, 0.5f}, id));
  EXPECT_FALSE(ContainsPoint(sq, {0.5f, 1.0f}, id));  // level with the top edge
  EXPECT_FALSE(ContainsPoint({}, {0.5f, 0.5f}, id));
  // A quarter turn sends (x, y) to (-y, x); moved by 10, the square covers x from 9 to 10.
  Placement moved{{10, 0}, 90.0f};
  EXPECT_TRUE(ContainsPoint(sq, {9.5f, 0.5f}, moved));  // the square turned a quarter to the left
  EXPECT_FALSE(ContainsPoint(sq, {10.5f, 0.5f}, moved));
}

TEST(MazeGeometry, AnnularSectorOutlineCoversItsCellOnly) {
  // Ring 3 cell starting at 90 degrees, placed as the builder places it.
  const float inner = 0.6f, outer = 0.9f;
  auto poly = AnnularSectorOutline(inner, outer, 45, 16);
  // The outline has its inner starting corner at its own origin, so the placement uses that
  // corner's point on the board.
  bm::Vec2f origin = bm::PolarPoint(inner, 90);
  Placement pl{origin, -90.0f};
  EXPECT_NEAR(origin.x, 0.6f, 1e-6);
  EXPECT_NEAR(origin.y, 0.0f, 1e-6);
  EXPECT_TRUE(ContainsPoint(poly, CellCenter(3, 90, 45, 0.3f), pl));
  EXPECT_TRUE(ContainsPoint(poly, bm::PolarPoint(0.61f, 91), pl));
  // The three misses are the sector before it, the ring outside and the ring inside.
  EXPECT_FALSE(ContainsPoint(poly, CellCenter(3, 45, 45, 0.3f), pl));
  EXPECT_FALSE(ContainsPoint(poly, CellCenter(4, 90, 45, 0.3f), pl));
  EXPECT_FALSE(ContainsPoint(poly, CellCenter(2, 90, 90, 0.3f), pl));
  // Half disc of ring 1.
  auto half = AnnularSectorOutline(0, 0.3f, 180, 16);
  EXPECT_TRUE(ContainsPoint(half, {0.1f, 0.05f}, Placement{}));
  EXPECT_FALSE(ContainsPoint(half, {-0.1f, 0.05f}, Placement{}));
}
