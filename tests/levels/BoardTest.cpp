// Board shapes must match the game's builders cell for cell: the level
// files name cells by these coordinates and the pictures are drawn from these
// centres.
#include <gtest/gtest.h>

#include <cmath>

#include "levels/lib/Board.h"

using namespace levels;

namespace {

void expectAt(const BoardShape& b, int x, int y, double wx, double wy) {
  const int c = b.Find(x, y);
  ASSERT_GE(c, 0) << x << "," << y;
  EXPECT_NEAR(centreOf(b, c).x, wx, 1e-6) << posText(b, c);
  EXPECT_NEAR(centreOf(b, c).y, wy, 1e-6) << posText(b, c);
}

}  // namespace

TEST(Board, GridLayoutAndOrderFollowTheBuilder) {
  const BoardShape b = BoardShape::Grid(5, 4);
  EXPECT_EQ(b.cellCount(), 20);
  expectAt(b, 1, 1, -2, -1.5);
  expectAt(b, 5, 4, 2, 1.5);
  expectAt(b, 3, 2, 0, -0.5);
  // Column by column, bottom to top.
  EXPECT_EQ(b.cell(0), (ShapeCell{1, 1}));
  EXPECT_EQ(b.cell(1), (ShapeCell{1, 2}));
  EXPECT_EQ(b.cell(4), (ShapeCell{2, 1}));
  EXPECT_EQ(b.Find(0, 1), -1);
  EXPECT_EQ(b.Find(6, 1), -1);
  // Interior passages only: 4*4 across plus 5*3 up.
  EXPECT_EQ(b.passages().size(), 31u);
}

TEST(Board, HexRowsAndCentres) {
  const BoardShape b = BoardShape::Hex(5);
  EXPECT_EQ(b.cellCount(), 19);
  const int lengths[] = {3, 4, 5, 4, 3};
  for (int r = 0; r < 5; ++r) EXPECT_EQ(BoardShape::HexRowLength(b.sizeX(), r), lengths[r]);
  expectAt(b, 0, 0, -4.0 / 3, -2.3);
  expectAt(b, 2, 0, 4.0 / 3, -2.3);
  expectAt(b, 0, 2, -8.0 / 3, 0);
  expectAt(b, 4, 2, 8.0 / 3, 0);
  expectAt(b, 0, 4, -4.0 / 3, 2.3);
  EXPECT_EQ(BoardShape::Hex(7).cellCount(), 37);
  EXPECT_EQ(BoardShape::Hex(1).cellCount(), 1);
}

// The passages through the slanted walls must lead where the token's moves
// go: UpLeft (x-1, y+1) from the middle row up, else (x, y+1); and so on.
TEST(Board, HexNeighboursMatchTheMoves) {
  for (int size : {5, 7, 9}) {
    const BoardShape b = BoardShape::Hex(size);
    const int half = size / 2;
    for (int c = 0; c < b.cellCount(); ++c) {
      const auto p = b.cell(c);
      struct Move {
        Wall side;
        int x, y;
      };
      const Move moves[] = {
          {Wall::L, p.x - 1, p.y},
          {Wall::R, p.x + 1, p.y},
          {Wall::TL, p.y >= half ? p.x - 1 : p.x, p.y + 1},
          {Wall::TR, p.y >= half ? p.x : p.x + 1, p.y + 1},
          {Wall::BL, p.y > half ? p.x : p.x - 1, p.y - 1},
          {Wall::BR, p.y > half ? p.x + 1 : p.x, p.y - 1},
      };
      for (const auto& m : moves) {
        const int want = b.Find(m.x, m.y);
        const int pass = b.PassageThrough(c, m.side);
        if (want < 0) {
          EXPECT_EQ(pass, -1) << posText(b, c) << " " << WallKey(m.side);
          continue;
        }
        ASSERT_GE(pass, 0) << posText(b, c) << " " << WallKey(m.side);
        const auto& ps = b.passages()[pass];
        EXPECT_EQ(ps.a == c ? ps.b : ps.a, want) << posText(b, c) << " " << WallKey(m.side);
        // Neighbours really touch: centres 4/3 apart in a row, about
        // 1.33 on the slants.
        const double dx = centreOf(b, c).x - centreOf(b, want).x,
                     dy = centreOf(b, c).y - centreOf(b, want).y;
        EXPECT_NEAR(std::hypot(dx, dy), m.side == Wall::L || m.side == Wall::R ? 4.0 / 3 : 1.3292,
                    1e-3);
      }
    }
  }
}

TEST(Board, CircularRingsSectorsAndBranchRings) {
  EXPECT_EQ(BoardShape::Circular(5).cellCount(), 38);
  EXPECT_EQ(BoardShape::Circular(12).cellCount(), 278);
  const struct {
    int ring;
    double width;
  } widths[] = {{0, 180},    {1, 180},     {2, 90},     {3, 45},     {4, 45},
                {5, 22.5},   {6, 22.5},    {7, 11.25},  {11, 11.25}, {12, 5.625},
                {21, 5.625}, {22, 2.8125}, {32, 2.8125}};
  for (const auto& w : widths) EXPECT_DOUBLE_EQ(BoardShape::SectorWidth(w.ring), w.width) << w.ring;

  const BoardShape ten = BoardShape::Circular(10);
  for (int r : {1, 2, 4, 6}) EXPECT_TRUE(BoardShape::IsBranchRing(r, ten.sizeY())) << r;
  for (int r : {3, 5, 7, 9, 10, 11}) EXPECT_FALSE(BoardShape::IsBranchRing(r, ten.sizeY())) << r;
  EXPECT_FALSE(BoardShape::IsBranchRing(6, BoardShape::Circular(6).sizeY()));

  // Ring 1 is closed: no passage touches it. Branch-ring cells lead out
  // through their two outer cells' bottom walls and list no top.
  const BoardShape b = BoardShape::Circular(8);
  for (int c = 0; c < b.cellCount(); ++c) {
    const auto p = b.cell(c);
    if (p.x == 1) {
      EXPECT_TRUE(b.passagesOf(c).empty());
      EXPECT_FALSE(b.playable(c));
    }
    if (p.x == 2) {
      EXPECT_EQ(b.PassageThrough(c, Wall::B), -1);
    }
    if (p.x == 8) {
      EXPECT_EQ(b.PassageThrough(c, Wall::T), -1);
    }
    if (BoardShape::IsBranchRing(p.x, b.sizeY()) && p.x >= 2) {
      EXPECT_EQ(b.PassageThrough(c, Wall::T), -1);
      int outward = 0;
      for (int q : b.passagesOf(c))
        if (b.passages()[q].a == c && !b.passages()[q].listedByA) ++outward;
      EXPECT_EQ(outward, 2) << posText(b, c);
    }
  }
  // The inner cell of (5, 22.5) over the branch ring 4 is (4, 0); of (5, 45) it is (4, 45).
  const int c5 = b.Find(5, 1), c5b = b.Find(5, 2);
  auto inner = [&](int c) {
    const auto& ps = b.passages()[b.PassageThrough(c, Wall::B)];
    return b.cell(ps.a == c ? ps.b : ps.a);
  };
  EXPECT_EQ(inner(c5), (ShapeCell{4, 0}));
  EXPECT_EQ(inner(c5b), (ShapeCell{4, 1}));
  EXPECT_EQ(posText(b, c5), "(5, 22.5)");
  // A ring-3 cell's centre: distance 0.75 at 67.5 degrees for the cell at 45.
  const Point p = centreOf(b, b.Find(3, 1));
  EXPECT_NEAR(std::hypot(p.x, p.y), 0.75, 1e-9);
  EXPECT_NEAR(std::atan2(p.x, p.y) * 180 / M_PI, 67.5, 1e-9);
}
