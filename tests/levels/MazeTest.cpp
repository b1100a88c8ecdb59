// Carving makes perfect mazes; runs stop where the token stops.
#include <gtest/gtest.h>

#include <numeric>

#include "levels/lib/Board.h"
#include "levels/lib/Carver.h"
#include "levels/lib/Generator.h"
#include "levels/lib/Routes.h"

using namespace levels;

namespace {

int openCount(const MazeLayout& m) {
  return std::accumulate(m.open.begin(), m.open.end(), 0);
}

// Opens the passage of `cell` through `side` (for circular outward ways,
// the passage into the given outer cell).
void openWall(MazeLayout& m, int x, int y, Wall side) {
  const int c = m.board->Find(x, y);
  const int p = m.board->PassageThrough(c, side);
  ASSERT_GE(p, 0) << x << "," << y << " " << WallKey(side);
  m.open[p] = 1;
}

void openBetween(MazeLayout& m, ShapeCell a, ShapeCell b) {
  const int ca = m.board->Find(a.x, a.y), cb = m.board->Find(b.x, b.y);
  for (int p : m.board->passagesOf(ca)) {
    const auto& ps = m.board->passages()[p];
    if ((ps.a == ca && ps.b == cb) || (ps.a == cb && ps.b == ca)) {
      m.open[p] = 1;
      return;
    }
  }
  FAIL() << "no passage between the cells";
}

}  // namespace

TEST(Carver, EveryMethodMakesAPerfectMazeOnEveryKind) {
  const BoardShape boards[] = {BoardShape::Grid(7, 10), BoardShape::Hex(9),
                               BoardShape::Circular(12)};
  const CarveRecipe recipes[] = {{Method::Backtracker, 1},
                                 {Method::GrowingTree, 0.6},
                                 {Method::Prim, 0},
                                 {Method::Kruskal, 0}};
  for (const auto& b : boards)
    for (const auto& r : recipes) {
      Rng rng(99);
      MazeLayout m(b);
      carve(m, r, rng);
      SCOPED_TRACE(std::string(CategoryOf(b.kind())) + " " + methodName(r.method));
      // A spanning tree: one passage fewer than cells, all reached.
      EXPECT_EQ(openCount(m), b.playableCount() - 1);
      int start = 0;
      while (!b.playable(start)) ++start;
      const auto dist = distancesFrom(m, start);
      for (int c = 0; c < b.cellCount(); ++c)
        EXPECT_EQ(dist[c] >= 0, b.playable(c)) << posText(b, c);
    }
}

TEST(Carver, MethodsDifferInCorridors) {
  // Corridor mazes have far fewer branch cells than Kruskal's.
  const BoardShape b = BoardShape::Grid(12, 17);
  auto branches = [&](Method method) {
    int total = 0;
    for (int s = 0; s < 5; ++s) {
      Rng rng(s);
      MazeLayout m(b);
      carve(m, {method, 1.0}, rng);
      for (int c = 0; c < b.cellCount(); ++c) total += isBranchCell(m, c);
    }
    return total;
  };
  EXPECT_LT(branches(Method::Backtracker) * 2, branches(Method::Kruskal));
}

TEST(Runs, GridRunFollowsCornersAndStopsAtBranchesDeadEndsAndTarget) {
  const BoardShape b = BoardShape::Grid(4, 4);
  MazeLayout m(b);
  openWall(m, 1, 1, Wall::R);
  openWall(m, 2, 1, Wall::R);
  openWall(m, 3, 1, Wall::R);
  openWall(m, 4, 1, Wall::T);
  openWall(m, 2, 1, Wall::T);
  const int c11 = b.Find(1, 1), c21 = b.Find(2, 1), c31 = b.Find(3, 1), c42 = b.Find(4, 2);
  // (2,1) has three open walls: a run into it stops there.
  EXPECT_EQ(playRun(m, c11, c21, -1).end, c21);
  // From the branch on: along the row, round the corner, into the dead end.
  const RunResult r = playRun(m, c21, c31, -1);
  EXPECT_EQ(r.end, c42);
  EXPECT_EQ(r.cells, 3);
  EXPECT_FALSE(r.atTarget);
  // The target stops a run in the middle of a corridor.
  const RunResult t = playRun(m, c21, c31, c31);
  EXPECT_EQ(t.end, c31);
  EXPECT_TRUE(t.atTarget);
  // A target on a branch cell is reached too.
  EXPECT_TRUE(playRun(m, c11, c21, c21).atTarget);
}

TEST(Runs, CircularBranchRingCells) {
  const BoardShape b =
      BoardShape::Circular(5);  // ring 4 (45 degrees) is a branch ring under ring 5 (22.5)
  {
    // Entered from one outer cell with the other outer way open and no
    // other way: passed through into the other outer cell.
    MazeLayout m(b);
    openBetween(m, {4, 0}, {5, 0});
    openBetween(m, {4, 0}, {5, 1});
    openWall(m, 5, 1, Wall::R);
    const RunResult r = playRun(m, b.Find(5, 0), b.Find(4, 0), -1);
    EXPECT_EQ(b.cell(r.end), (ShapeCell{5, 2}));
  }
  {
    // Entered from the side with both outer ways open: two ways on, stops.
    MazeLayout m(b);
    openBetween(m, {4, 0}, {5, 0});
    openBetween(m, {4, 0}, {5, 1});
    openWall(m, 4, 0, Wall::R);
    const RunResult r = playRun(m, b.Find(4, 1), b.Find(4, 0), -1);
    EXPECT_EQ(r.end, b.Find(4, 0));
    EXPECT_TRUE(targetCanBeReached(m, b.Find(4, 0)));  // token goes to its centre
  }
  {
    // A target in a branch-ring cell with only one outer way open is not
    // where the token travels: the run passes it by, so such a cell
    // cannot hold a target.
    MazeLayout m(b);
    openWall(m, 4, 0, Wall::R);
    openBetween(m, {4, 0}, {5, 1});
    const int target = b.Find(4, 0);
    EXPECT_FALSE(targetCanBeReached(m, target));
    const RunResult r = playRun(m, b.Find(4, 1), target, target);
    EXPECT_EQ(b.cell(r.end), (ShapeCell{5, 1}));
    EXPECT_FALSE(walkRoute(m, b.Find(4, 1), target).ok);
  }
  {
    // The circular token never takes a target at a branch point.
    MazeLayout m(b);
    openWall(m, 3, 0, Wall::R);
    openWall(m, 3, 0, Wall::T);
    openWall(m, 3, 7, Wall::R);
    const int target = b.Find(3, 0);
    EXPECT_FALSE(targetCanBeReached(m, target));
    EXPECT_FALSE(playRun(m, b.Find(3, 7), target, target).atTarget);
  }
}

// The generator counts swipes along the search tree; the checker plays the
// route run by run. Both must agree on every shipped kind.
TEST(Runs, TreeCountAgreesWithPlayedRoute) {
  const Generator gen(kDefaultSeed);
  for (MazeKind kind : {MazeKind::Grid, MazeKind::Hex, MazeKind::Circular}) {
    const auto levels = gen.makeKind(kind);
    for (std::size_t i = 0; i < levels.size(); i += 9) {
      const auto& l = levels[i];
      const RouteWalk w = walkRoute(l.maze, l.start, l.target);
      ASSERT_TRUE(w.ok) << CategoryOf(kind) << " " << i << ": " << w.problem;
      EXPECT_EQ(w.swipes, l.swipes) << CategoryOf(kind) << " " << i;
      EXPECT_EQ(w.cells, l.routeCells) << CategoryOf(kind) << " " << i;
    }
  }
}
