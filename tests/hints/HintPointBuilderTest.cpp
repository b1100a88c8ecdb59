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
  auto hints =
      builder.Build(HintBoardKind::Circular, {board.Center(s), board.Center(m), board.Center(e)});
  // 20 segments for two sectors of 45 degrees, from the token's centre to
  // the target's, on the ring's middle circle.
  ASSERT_EQ(hints.size(), 21u);
  EXPECT_NEAR(hints.front().x, board.Center(s).x, 1e-4f);
  EXPECT_NEAR(hints.front().y, board.Center(s).y, 1e-4f);
  EXPECT_NEAR(hints[10].x, board.Center(m).x, 1e-4f);
  EXPECT_NEAR(hints[10].y, board.Center(m).y, 1e-4f);
  EXPECT_NEAR(hints.back().x, board.Center(e).x, 1e-4f);
  EXPECT_NEAR(hints.back().y, board.Center(e).y, 1e-4f);
  for (const auto& p : hints) EXPECT_NEAR(std::hypot(p.x, p.y), 0.75f, 1e-4f);
}

TEST(HintPointBuilder, ArcsFollowTheWayTheRouteTurns) {
  // Along ring 3 anticlockwise across the top, 90 -> 45 -> 0 -> 315 -> 270:
  // half a turn, where both ways are equally long; and on to ring 4.
  auto cells = RingCells(5);
  TableBoardView board(cells, 5);
  std::vector<HintPoint> raw;
  for (float a : {90.0f, 45.0f, 0.0f, 315.0f, 270.0f})
    raw.push_back(board.Center(board.CellByXY(3, a)));
  raw.push_back(board.Center(board.CellByXY(4, 270)));
  HintPointBuilder builder(board);
  auto hints = builder.Build(HintBoardKind::Circular, raw);
  ASSERT_GE(hints.size(), 3u);
  // The arc passes over the top (no lower than its two ends, at 112.5 and
  // 292.5 degrees), never round the bottom.
  for (size_t i = 0; i + 1 < hints.size(); ++i) EXPECT_GT(hints[i].y, -0.3f) << i;

  // The route's last run ends on its ring: the arc ends at the target.
  std::vector<HintPoint> tail;
  for (float a : {315.0f, 0.0f, 45.0f}) tail.push_back(board.Center(board.CellByXY(3, a)));
  HintPointBuilder second(board);
  board.ResetLookup();
  auto end = second.Build(HintBoardKind::Circular, tail);
  EXPECT_NEAR(PlaneDistance(end.back(), board.Center(board.CellByXY(3, 45))), 0.0f, 1e-4f);
  for (const auto& p : end) EXPECT_GT(p.y, 0.28f);  // over the top, the short way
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
