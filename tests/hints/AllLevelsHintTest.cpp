// Every shipped level: the route from the start cell to the target and the
// hint points made from it.
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <set>
#include <sstream>

#include "board/BoardLayout.h"
#include "board/BoardModel.h"
#include "board/LevelWalls.h"
#include "board/MazeGeometry.h"
#include "data/CircularMazeData.h"
#include "data/MazeData.h"
#include "hints/HintPointBuilder.h"
#include "hints/MazeHintView.h"
#include "hints/MazeRoutes.h"

namespace {

// A file that cannot be opened gives an empty string rather than an error here, so a missing level
// only shows up in the callers' assertion on the parsed data. `kind` serves as both the folder
// name and part of the file name.
std::string ReadLevel(const std::string& kind, int idx) {
  std::ifstream in(std::string(TM_SOURCE_ASSETS) + "/mazes/" + kind + "/maze_" + kind + "_" +
                   std::to_string(idx) + ".json");
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// `route` holds indices into `board->maze.allCellScripts`, so it means something only together
// with the board stored beside it. The board sits behind a pointer, so it stays at the same
// address when a Solved is moved.
struct Solved {
  std::unique_ptr<BoardModel> board;
  std::vector<int> route;  // cell indices
  std::vector<HintPoint> hints;
};

// `start` and `target` are plain function pointers, called once the board exists, because the
// cells they look up belong to it. If either finds no cell, the result comes back with an empty
// route and no hints, which callers must check for.
Solved Solve(MazeType type, const BoardPlan& plan, int columns, int rows,
             CellScript* (*start)(Maze&), CellScript* (*target)(Maze&)) {
  Solved s;
  s.board = std::make_unique<BoardModel>(type, plan);
  Maze& maze = s.board->maze;
  maze.columns = columns;
  maze.rows = rows;
  RouteGraph graph;
  MazeRoutes::BuildGraph(maze, graph);
  CellScript* from = start(maze);
  CellScript* to = target(maze);
  if (!from || !to) return s;
  // The search runs twice between the same two cells: here for the cell indices to compare
  // against, and below for the points that the hint builder reduces.
  s.route = graph.FindRoute(MazeRoutes::IndexOf(maze, from), MazeRoutes::IndexOf(maze, to));
  std::vector<HintPoint> raw;
  for (const auto& n : MazeRoutes::ToNodes(
           graph.FindRoutePoints(MazeRoutes::IndexOf(maze, from), MazeRoutes::IndexOf(maze, to))))
    raw.push_back(MazeRoutes::ToPoint(n));
  MazeHintView view(maze);
  view.ResetLookup();
  HintPointBuilder builder(view);
  s.hints = builder.Build(type == MazeType::Circular ? HintBoardKind::Circular
                          : type == MazeType::Hex    ? HintBoardKind::Hex
                                                     : HintBoardKind::Grid,
                          raw);
  return s;
}

// Lambdas passed to Solve cannot capture, so they read the current level from these globals. Each
// must be assigned before its lambdas are called.
MazeDataType::Level gLevel;
CircularMazeDataType::Level gRing;

void CheckCellsInOrder(const Solved& s, const std::string& what) {
  ASSERT_FALSE(s.route.empty()) << what << ": no route";
  const auto& cells = s.board->maze.allCellScripts;
  // Equal sizes are required first, so that the loop can index both lists with the same `i`.
  // Points are then compared with ==, without a tolerance.
  ASSERT_EQ(s.hints.size(), s.route.size()) << what;
  for (size_t i = 0; i < s.route.size(); ++i) {
    const auto p = cells[static_cast<size_t>(s.route[i])]->position;
    ASSERT_EQ(s.hints[i], (HintPoint{p.x, p.y, 0})) << what << " point " << i;
  }
}

void RunFlatKind(MazeKind kind, const std::string& name) {
  for (int idx = 0; idx < 200; ++idx) {
    const std::string what = name + " " + std::to_string(idx);
    auto data = MazeDataType::MazeData::FromJson(ReadLevel(name, idx));
    ASSERT_TRUE(data && !data->Levels.empty()) << what;
    gLevel = data->Levels[0];
    const bool hex = kind == MazeKind::Hex;
    const BoardPlan plan =
        hex ? BoardLayout::Hex(gLevel.Size.X, LevelWalls::Hex(gLevel.Collapse))
            : BoardLayout::Grid(gLevel.Size.X, gLevel.Size.Y, LevelWalls::Grid(gLevel.Collapse));
    auto start = [](Maze& m) {
      // The second argument is a float because the same lookup takes an angle on circular boards.
      return m.GetCellByXY(gLevel.PlayerPos.X, float(gLevel.PlayerPos.Y));
    };
    auto target = [](Maze& m) {
      return m.GetCellByXY(gLevel.TargetPos.X, float(gLevel.TargetPos.Y));
    };
    Solved s = Solve(hex ? MazeType::Hex : MazeType::Grid, plan, gLevel.Size.X, gLevel.Size.Y,
                     start, target);
    CheckCellsInOrder(s, what);
    // The check above ties the hints to the route; these two tie the route's ends to the positions
    // given in the level data.
    EXPECT_TRUE(s.board->maze.allCellScripts[static_cast<size_t>(s.route.front())]->Equals(
        start(s.board->maze)));
    EXPECT_TRUE(s.board->maze.allCellScripts[static_cast<size_t>(s.route.back())]->Equals(
        target(s.board->maze)));
  }
}

// The ring cell (radius, sector start) a point lies in; radius 0 when the
// point is on no ring of the board.
std::pair<int, float> RingCellAt(const HintPoint& p, int rings) {
  const float d = std::hypot(p.x, p.y) / MazeGeometry::kRadiusUnit;
  // A point exactly on a ring boundary counts as the outer ring: a distance of 2.0 units gives
  // ring 3, as does 2.4.
  const int radius = static_cast<int>(std::floor(d)) + 1;
  if (radius > rings) return {0, 0};
  const float width = MazeGeometry::IntersectionRadiusAngle(radius);
  // Turns atan2's counter-clockwise angle from +x into a clockwise angle from +y. The point (-1,
  // 1) gives 90 - 135 = -45, then 315. A tiny negative angle can round to exactly 360 when 360 is
  // added, so the next step folds it back to 0.
  float a = 90.0f - std::atan2(p.y, p.x) * 57.29578f;
  if (a < 0) a += 360.0f;
  if (a >= 360.0f) a -= 360.0f;
  return {radius, std::floor(a / width) * width};
}

}  // namespace

TEST(AllLevels, GridHintsAreTheRouteCellsFromTokenToTarget) {
  RunFlatKind(MazeKind::Grid, "grid");
}

TEST(AllLevels, HexHintsAreTheRouteCellsFromTokenToTarget) {
  RunFlatKind(MazeKind::Hex, "hex");
}

TEST(AllLevels, CircularHintLineStaysInsideTheCorridorsOfTheRoute) {
  int failures = 0;
  for (int idx = 0; idx < 200; ++idx) {
    const std::string what = "circular " + std::to_string(idx);
    auto data = CircularMazeDataType::CircularMazeData::FromJson(ReadLevel("circular", idx));
    ASSERT_TRUE(data && !data->Levels.empty()) << what;
    gRing = data->Levels[0];
    const BoardPlan plan =
        BoardLayout::Circular(gRing.Size.X, LevelWalls::Circular(gRing.Collapse));
    auto start = [](Maze& m) {
      return m.GetCellByXY(gRing.PlayerPos.Radius, gRing.PlayerPos.Angle);
    };
    auto target = [](Maze& m) {
      return m.GetCellByXY(gRing.TargetPos.Radius, gRing.TargetPos.Angle);
    };
    Solved s = Solve(MazeType::Circular, plan, gRing.Size.X, gRing.Size.Y, start, target);
    ASSERT_FALSE(s.route.empty()) << what << ": no route";
    ASSERT_FALSE(s.hints.empty()) << what;
    const Maze& maze = s.board->maze;
    const auto& cells = maze.allCellScripts;

    // The line begins at the token's cell and ends at the target's centre.
    const auto first = Maze::GetCellCenter(*cells[static_cast<size_t>(s.route.front())]);
    const auto last = Maze::GetCellCenter(*cells[static_cast<size_t>(s.route.back())]);
    // The line may start a little off the centre of its first cell, but it must finish on the
    // centre of the last.
    EXPECT_LT(PlaneDistance(s.hints.front(), {first.x, first.y, 0}), 0.2f) << what;
    EXPECT_LT(PlaneDistance(s.hints.back(), {last.x, last.y, 0}), 0.0001f) << what;

    // Walk the line in small steps: every point in a cell of the route, and
    // every change of cell through an open passage between route cells.
    RouteGraph graph;
    MazeRoutes::BuildGraph(maze, graph);
    std::set<std::pair<int, float>> onRoute;
    for (int c : s.route) onRoute.insert({cells[size_t(c)]->radius, cells[size_t(c)]->angle});
    // Looks in both neighbour lists, so a passage recorded from only one side still counts.
    auto joined = [&](std::pair<int, float> a, std::pair<int, float> b) {
      const int ia = graph.RingCell(a.first, a.second), ib = graph.RingCell(b.first, b.second);
      for (int n : graph.Neighbours(ia))
        if (n == ib) return true;
      for (int n : graph.Neighbours(ib))
        if (n == ia) return true;
      return false;
    };
    std::pair<int, float> prev = RingCellAt(s.hints.front(), gRing.Size.X);
    bool bad = false;
    for (size_t i = 0; i + 1 < s.hints.size() && !bad; ++i) {
      const HintPoint a = s.hints[i], b = s.hints[i + 1];
      // At least one step keeps the division for `t` valid when two hint points coincide. A length
      // of 0.302 gives 60 steps, and both ends are sampled.
      const int steps = std::max(1, static_cast<int>(PlaneDistance(a, b) / 0.005f));
      for (int k = 0; k <= steps && !bad; ++k) {
        const float t = static_cast<float>(k) / static_cast<float>(steps);
        const HintPoint p{a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, 0};
        const auto cell = RingCellAt(p, gRing.Size.X);
        // Rejects ring 0, which means off the board, and also ring 1, even if that cell were on
        // the route. The set lookup compares angles exactly, so the computed sector start must
        // equal the cell's stored angle.
        if (cell.first < 2 || !onRoute.count(cell)) {
          ADD_FAILURE() << what << ": segment " << i << " leaves the route at ring " << cell.first
                        << " angle " << cell.second;
          bad = true;
        } else if (cell != prev && !joined(prev, cell)) {
          ADD_FAILURE() << what << ": segment " << i << " crosses a wall from (" << prev.first
                        << ", " << prev.second << ") to (" << cell.first << ", " << cell.second
                        << ")";
          bad = true;
        }
        // Carried over from one segment to the next, so a change of cell at a shared hint point is
        // checked too.
        prev = cell;
      }
    }
    // Adds at most one per level, since `bad` ends both loops at the first failure.
    failures += bad;
  }
  EXPECT_EQ(failures, 0);
}
