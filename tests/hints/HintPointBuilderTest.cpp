#include <gtest/gtest.h>

#include <cmath>

#include "BoardTables.h"
#include "hints/HintPointBuilder.h"

using namespace hinttest;

TEST(HintPointBuilder, GridGivesEachRouteCellOnceInOrder) {
  auto cells = GridCells(4, 4);
  TableBoardView board(cells, 4, 0.001f);
  const HintPoint a{-1.5f, -1.5f, 0}, b{-0.5f, -1.5f, 0}, c{-0.5f, -0.5f, 0};
  // A point on no cell is skipped; a cell met twice is kept once.
  const std::vector<HintPoint> raw{a, {9, 9, 0}, b, b, c};
  HintPointBuilder builder(board);
  auto hints = builder.Build(HintBoardKind::Grid, raw);
  EXPECT_EQ(hints, (std::vector<HintPoint>{a, b, c}));
}

TEST(HintPointBuilder, RunAlongAWideRingBecomesAnArc) {
  auto cells = RingCells(4);
  TableBoardView board(cells, 4);
  const int s = board.CellByXY(3, 0), m = board.CellByXY(3, 45), e = board.CellByXY(3, 90);
  HintPointBuilder builder(board);
  auto hints = builder.Build(HintBoardKind::Circular,
                             {board.Center(s), board.Center(m), board.Center(e)});
  // 20 segments for two sectors of 45 degrees, drawn from the first centre to
  // the one before the last, then on to the last cell's centre.
  ASSERT_EQ(hints.size(), 22u);
  EXPECT_NEAR(hints.front().x, board.Center(s).x, 1e-4f);
  EXPECT_NEAR(hints.front().y, board.Center(s).y, 1e-4f);
  EXPECT_NEAR(hints[20].x, board.Center(m).x, 1e-4f);
  EXPECT_NEAR(hints[20].y, board.Center(m).y, 1e-4f);
  EXPECT_EQ(hints.back(), board.Center(e));
  for (const auto& p : hints) EXPECT_NEAR(std::hypot(p.x, p.y), 0.75f, 1e-4f);
}

TEST(HintPointBuilder, OneNarrowSectorIsNotAnArcAndInwardTurnsUseTheNearHalf) {
  auto cells = RingCells(9);
  TableBoardView board(cells, 9);
  const int a = board.CellByXY(7, 0), b = board.CellByXY(7, 11.25f), c = board.CellByXY(8, 11.25f);
  HintPointBuilder builder(board);
  auto hints =
      builder.Build(HintBoardKind::Circular, {board.Center(a), board.Center(b), board.Center(c)});
  EXPECT_EQ(hints, (std::vector<HintPoint>{board.Center(a), board.Center(b), board.Center(c)}));

  // Coming in from ring 3 onto branch ring 2 over the even half, then along
  // ring 2: the ring-2 cell is entered at its left centre.
  auto small = RingCells(4);
  TableBoardView b4(small, 4);
  const int q = b4.CellByXY(3, 45), p = b4.CellByXY(3, 0), k = b4.CellByXY(2, 0),
            n = b4.CellByXY(2, 90);
  HintPointBuilder inward(b4);
  inward.CollectCells({b4.Center(q), b4.Center(p), b4.Center(k), b4.Center(n)}, true);
  inward.AdjustCircular();
  ASSERT_EQ(inward.candidateHints.size(), 4u);
  EXPECT_EQ(inward.candidateHints[2], b4.LeftCenter(k));
}
