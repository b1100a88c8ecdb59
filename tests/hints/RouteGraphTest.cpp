#include <gtest/gtest.h>

#include "BoardTables.h"
#include "hints/RouteGraph.h"

using namespace hinttest;

namespace {

std::vector<std::pair<int, int>> GridRoute(const RouteGraph& g, int x1, int y1, int x2, int y2) {
  std::vector<std::pair<int, int>> out;
  for (int c : g.FindRoute(g.GridCell(x1, y1), g.GridCell(x2, y2)))
    out.push_back({g.cells()[c].x, g.cells()[c].y});
  return out;
}

std::vector<std::pair<int, float>> RingRoute(const RouteGraph& g, int r1, float a1, int r2,
                                             float a2) {
  std::vector<std::pair<int, float>> out;
  for (int c : g.FindRoute(g.RingCell(r1, a1), g.RingCell(r2, a2)))
    out.push_back({g.cells()[c].radius, g.cells()[c].angle});
  return out;
}

using GridPath = std::vector<std::pair<int, int>>;
using RingPath = std::vector<std::pair<int, float>>;

}  // namespace

TEST(RouteGraph, PerfectGridMazeGivesItsOnlyRoute) {
  // 3 x 3, a snake: (1,1)->(2,1)->(3,1)->(3,2)->(2,2)->(1,2)->(1,3)->(2,3)->(3,3)
  auto cells = GridCells(3, 3);
  const GridPath snake{{1, 1}, {2, 1}, {3, 1}, {3, 2}, {2, 2}, {1, 2}, {1, 3}, {2, 3}, {3, 3}};
  for (size_t i = 0; i + 1 < snake.size(); ++i)
    OpenGrid(cells, snake[i].first, snake[i].second, snake[i + 1].first, snake[i + 1].second);
  RouteGraph g;
  g.Build(RouteBoardKind::Grid, cells, 3);
  EXPECT_EQ(GridRoute(g, 1, 1, 3, 3), snake);
  EXPECT_EQ(GridRoute(g, 2, 2, 2, 2), (GridPath{{2, 2}}));

  // The points are the cells' own points, in order.
  auto pts = g.FindRoutePoints(g.GridCell(1, 1), g.GridCell(3, 1));
  ASSERT_EQ(pts.size(), 3u);
  EXPECT_EQ(pts[0], (HintPoint{-1, -1, 0}));
  EXPECT_EQ(pts[2], (HintPoint{1, -1, 0}));
}

TEST(RouteGraph, GridWithLoopsTakesAShortestRouteAndHonoursOneSidedWalls) {
  // A fully open 4 x 4 room: from corner to corner takes 7 cells.
  auto cells = GridCells(4, 4);
  for (int x = 1; x <= 4; ++x)
    for (int y = 1; y <= 4; ++y) {
      if (x < 4) OpenGrid(cells, x, y, x + 1, y);
      if (y < 4) OpenGrid(cells, x, y, x, y + 1);
    }
  RouteGraph g;
  g.Build(RouteBoardKind::Grid, cells, 4);
  auto route = GridRoute(g, 1, 1, 4, 4);
  ASSERT_EQ(route.size(), 7u);
  for (size_t i = 0; i + 1 < route.size(); ++i) {
    const int step = std::abs(route[i].first - route[i + 1].first) +
                     std::abs(route[i].second - route[i + 1].second);
    EXPECT_EQ(step, 1);
  }

  // A passage open on one side only can be left through that side only,
  // as the token moves.
  auto one = GridCells(2, 1);
  FindGrid(one, 1, 1)->open |= kWallR;
  g.Build(RouteBoardKind::Grid, one, 1);
  EXPECT_EQ(GridRoute(g, 1, 1, 2, 1).size(), 2u);
  EXPECT_TRUE(GridRoute(g, 2, 1, 1, 1).empty());

  // Walled off: no route; unknown cells: no route.
  auto closed = GridCells(2, 2);
  g.Build(RouteBoardKind::Grid, closed, 2);
  EXPECT_TRUE(GridRoute(g, 1, 1, 2, 2).empty());
  EXPECT_TRUE(g.FindRoute(-1, 0).empty());
}

TEST(RouteGraph, HexNeighboursFollowTheRowShifts) {
  // Size 5: rows of 3, 4, 5, 4, 3; half = 2.
  std::vector<RouteCell> cells;
  const int lengths[] = {3, 4, 5, 4, 3};
  for (int y = 0; y < 5; ++y)
    for (int x = 0; x < lengths[y]; ++x) {
      RouteCell c;
      c.x = x;
      c.y = y;
      c.open = kWallL | kWallR | kWallTL | kWallTR | kWallBL | kWallBR;
      cells.push_back(c);
    }
  RouteGraph g;
  g.Build(RouteBoardKind::Hex, cells, 5);
  auto neighbours = [&](int x, int y) {
    std::vector<std::pair<int, int>> out;
    for (int n : g.Neighbours(g.GridCell(x, y))) out.push_back({g.cells()[n].x, g.cells()[n].y});
    return out;
  };
  // left, right, upper-left, upper-right, lower-left, lower-right
  EXPECT_EQ(neighbours(2, 1), (GridPath{{1, 1}, {3, 1}, {2, 2}, {3, 2}, {1, 0}, {2, 0}}));
  EXPECT_EQ(neighbours(2, 2), (GridPath{{1, 2}, {3, 2}, {1, 3}, {2, 3}, {1, 1}, {2, 1}}));
  EXPECT_EQ(neighbours(1, 3), (GridPath{{0, 3}, {2, 3}, {0, 4}, {1, 4}, {1, 2}, {2, 2}}));
  // Across the whole board, bottom-left corner to top-right corner: 5 cells.
  EXPECT_EQ(g.FindRoute(g.GridCell(0, 0), g.GridCell(2, 4)).size(), 5u);
}

TEST(RouteGraph, CircularMovesAcrossBranchRingsAndAroundTheTop) {
  auto cells = RingCells(5);  // rings 1..5, branch rings 1, 2 and 4
  // Ring 2 (90) out to ring 3 (45) through the right outer cell, along ring 3
  // across the top (315 -> 0), out to ring 4, then out of branch ring 4 into
  // its right outer cell on ring 5 (22.5).
  OpenRing(cells, 2, 270, 3, 315);
  OpenRing(cells, 3, 315, 3, 0);
  OpenRing(cells, 3, 0, 4, 0);
  OpenRing(cells, 4, 0, 5, 22.5f);
  RouteGraph g;
  g.Build(RouteBoardKind::Circular, cells, 5);
  EXPECT_EQ(RingRoute(g, 2, 270, 5, 22.5f),
            (RingPath{{2, 270}, {3, 315}, {3, 0}, {4, 0}, {5, 22.5f}}));
  // And back inwards: from ring 5 at 22.5 (odd half) the inner cell is (4, 0).
  EXPECT_EQ(RingRoute(g, 5, 22.5f, 2, 270),
            (RingPath{{5, 22.5f}, {4, 0}, {3, 0}, {3, 315}, {2, 270}}));
}

TEST(RouteGraph, CircularNeverEntersTheCentreRing) {
  auto cells = RingCells(3);
  // Two ring-2 cells joined only through ring 1.
  OpenRing(cells, 2, 0, 1, 0);
  OpenRing(cells, 2, 90, 1, 0);
  FindRing(cells, 2, 0)->open |= kWallB;
  FindRing(cells, 2, 90)->open |= kWallB;
  RouteGraph g;
  g.Build(RouteBoardKind::Circular, cells, 3);
  EXPECT_TRUE(RingRoute(g, 2, 0, 2, 90).empty());
  // Along ring 2 instead it works, and the loop through ring 3 is longer.
  OpenRing(cells, 2, 0, 2, 90);
  OpenRing(cells, 2, 0, 3, 0);
  OpenRing(cells, 3, 0, 3, 45);
  OpenRing(cells, 3, 45, 3, 90);
  OpenRing(cells, 3, 90, 2, 90);
  g.Build(RouteBoardKind::Circular, cells, 3);
  EXPECT_EQ(RingRoute(g, 2, 0, 2, 90), (RingPath{{2, 0}, {2, 90}}));
}
