// Every shipped level, read with the game's reader, laid out by the game's
// board layout and played with the game's own movement rules: swiping along
// the route reaches the target in exactly the swipes the tool reports.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "board/BoardLayout.h"
#include "board/BoardModel.h"
#include "board/LevelWalls.h"
#include "data/CircularMazeData.h"
#include "data/MazeData.h"
#include "hints/MazeRoutes.h"
#include "hints/RouteGraph.h"
#include "levels/lib/Generator.h"
#include "levels/lib/LevelFiles.h"
#include "levels/lib/Routes.h"
#include "player/ReduceSwipe.h"
#include "player/TokenRules.h"

using namespace levels;

namespace {

// Sets two views of each level against each other: the generator supplies start, target, route and
// swipe count, while the JSON asset supplies the board on which the movement rules run. The test
// turns the next step of the route into a swipe, lets the rules move the token, and converts the
// cell where it stops back to the generator's numbering, so both positions advance together. Once
// the target is reached, the hint graph built from the same game board is searched as a second
// check. An asset that differs from what the default seed generates can show up as a shut way, a
// run off the route or a wrong count.
std::string readAsset(const std::string& name) {
  // A file that cannot be opened raises nothing here; the returned text is simply empty.
  std::ifstream in(std::string(TM_SOURCE_ASSETS) + "/" + name, std::ios::binary);
  std::ostringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

// The model owns the maze. The two cell pointers and the maze pointer in the rules only refer to
// it, so they must not be used after the model is replaced or destroyed. Start and target stay
// null until the lookups succeed.
struct GameBoard {
  std::unique_ptr<BoardModel> model;
  TokenRules rules;
  CellScript* start = nullptr;
  CellScript* target = nullptr;
};

// Builds the board the way the game controller does for this level file.
bool buildFromFile(MazeKind kind, int index, GameBoard& g, std::string& error) {
  const std::string text = readAsset(levelResource(kind, index) + ".json");
  if (kind == MazeKind::Circular) {
    const auto data = CircularMazeDataType::CircularMazeData::FromJson(text, &error);
    if (!data) return false;
    const auto& lv = data->Levels.at(0);
    g.model = std::make_unique<BoardModel>(
        MazeType::Circular, BoardLayout::Circular(lv.Size.X, LevelWalls::Circular(lv.Collapse)));
    // The same order is kept in both branches: sizes first, then Prepare, then the cell lookups.
    g.model->maze.columns = lv.Size.X;
    g.model->maze.rows = lv.Size.Y;
    g.model->maze.Prepare();
    g.start = g.model->maze.GetCellByXY(lv.PlayerPos.Radius, lv.PlayerPos.Angle);
    g.target = g.model->maze.GetCellByXY(lv.TargetPos.Radius, lv.TargetPos.Angle);
    // The target point of a circular cell is its computed centre, while the other kinds use the
    // cell's position. The null check is needed here because a failed lookup is reported only
    // after both branches have joined.
    if (g.target) g.rules.target = Maze::GetCellCenter(*g.target);
  } else {
    const auto data = MazeDataType::MazeData::FromJson(text, &error);
    if (!data) return false;
    const auto& lv = data->Levels.at(0);
    const bool grid = kind == MazeKind::Grid;
    g.model = std::make_unique<BoardModel>(
        grid ? MazeType::Grid : MazeType::Hex,
        grid ? BoardLayout::Grid(lv.Size.X, lv.Size.Y, LevelWalls::Grid(lv.Collapse))
             : BoardLayout::Hex(lv.Size.X, LevelWalls::Hex(lv.Collapse)));
    g.model->maze.columns = lv.Size.X;
    g.model->maze.rows = lv.Size.Y;
    g.model->maze.Prepare();
    // The lookup is shared with circular boards, whose second coordinate is an angle, so the row
    // is passed as a float.
    g.start = g.model->maze.GetCellByXY(lv.PlayerPos.X, float(lv.PlayerPos.Y));
    g.target = g.model->maze.GetCellByXY(lv.TargetPos.X, float(lv.TargetPos.Y));
    if (g.target) g.rules.target = g.target->position;
  }
  g.rules.maze = &g.model->maze;
  g.rules.mazeSize = g.model->maze.columns;
  if (!g.start || !g.target) {
    error = "start or target names no cell";
    return false;
  }
  g.start->isFirstCell = true;
  return true;
}

// The swipe a player makes to move from `from` towards its neighbour `to`.
Swipe swipeTowards(const BoardShape& b, int from, int to) {
  // The two cells must be neighbours. The grid case compares only directions and would return a
  // swipe for distant cells too.
  const ShapeCell f = b.cell(from), t = b.cell(to);
  switch (b.kind()) {
    case MazeKind::Grid:
      if (t.x > f.x) return Swipe::Right;
      if (t.x < f.x) return Swipe::Left;
      return t.y > f.y ? Swipe::Up : Swipe::Down;
    case MazeKind::Hex:
      // Tries each of the six moves and keeps the one whose neighbour is the wanted cell, so the
      // stepping rule stays in HexNeighbour.
      for (Swipe m : {Swipe::Left, Swipe::Right, Swipe::UpLeft, Swipe::UpRight, Swipe::DownLeft,
                      Swipe::DownRight}) {
        int nx = 0, ny = 0;
        if (MazeModel::HexNeighbour(f.x, f.y, b.sizeX() / 2, m, nx, ny) && nx == t.x && ny == t.y)
          return m;
      }
      return Swipe::None;
    case MazeKind::Circular: {
      // The ring move wanted, then a swipe angle that the game reduces to it.
      std::vector<Swipe> wanted;
      if (t.x == f.x) {
        const int n = BoardShape::RingSectors(f.x);
        // The modulo closes the ring: with 8 sectors, going from 7 to 0 gives (7 + 1) % 8 = 0 and
        // counts as Right. Any other neighbour in the ring is Left.
        wanted = {(f.y + 1) % n == t.y ? Swipe::Right : Swipe::Left};
      } else if (t.x < f.x) {
        wanted = {Swipe::Down};
      } else if (!BoardShape::IsBranchRing(f.x, b.sizeY())) {
        // Outside a branch ring there is one cell outward, so whichever of the three outward moves
        // the game reduces to will do.
        wanted = {Swipe::Up, Swipe::UpLeft, Swipe::UpRight};
      } else if (t.y == 2 * f.y) {
        // A branch ring cell y touches outer cells 2y and 2y + 1. From sector 3, cell 6 is reached
        // by UpLeft and cell 7 by UpRight.
        wanted = {Swipe::UpLeft};
      } else {
        wanted = {Swipe::UpRight};
      }
      const float angle = static_cast<float>(angleOf(b, from));
      // Which swipe angle gives the wanted move depends on where the cell lies on the ring, so the
      // degree values are tried in order and the first that reduces to it is taken. The loop
      // relies on those enum values being consecutive.
      for (int d = static_cast<int>(Swipe::Degree_0); d <= static_cast<int>(Swipe::Degree_355);
           ++d) {
        const Swipe r = ReduceSwipe(static_cast<Swipe>(d), f.x, angle);
        for (Swipe w : wanted)
          if (r == w) return static_cast<Swipe>(d);
      }
      return Swipe::None;
    }
  }
  return Swipe::None;
}

}  // namespace

TEST(GamePlaysLevels, EveryRouteIsSwipedToTheTargetByTheGamesRules) {
  const Generator gen(kDefaultSeed);
  for (MazeKind kind : {MazeKind::Grid, MazeKind::Hex, MazeKind::Circular}) {
    const auto levels = gen.makeKind(kind);
    for (const auto& level : levels) {
      SCOPED_TRACE(std::string(CategoryOf(kind)) + " level " + std::to_string(level.index));
      GameBoard g;
      std::string error;
      ASSERT_TRUE(buildFromFile(kind, level.index, g, error)) << error;
      const BoardShape& b = *level.board;
      std::vector<int> towards;  // one cell closer to the target
      // Distances are measured from the target, so following this list from any cell on the route
      // leads to the target.
      distancesFrom(level.maze, level.target, &towards);
      int here = level.start;
      CellScript* current = g.start;
      int swipes = 0;
      bool reached = false;
      // The bound allows one swipe more than reported and then gives up. With 5 reported, a sixth
      // swipe is still played, so a route that is too long ends in a failed count and not in an
      // endless loop.
      while (!reached && swipes <= level.swipes) {
        const Swipe s = swipeTowards(b, here, towards[here]);
        ASSERT_NE(s, Swipe::None) << "no swipe leads from " << posText(b, here);
        RunPlan run = kind == MazeKind::Grid  ? g.rules.GridRun(current, s)
                      : kind == MazeKind::Hex ? g.rules.HexRun(current, s)
                                              : g.rules.CircularRun(current, s);
        // Must stop the test at once, because the end cell is dereferenced just below.
        ASSERT_TRUE(run.moved && run.endCell) << "the way from " << posText(b, here) << " is shut";
        ++swipes;
        current = run.endCell;
        current->isTarget = run.atTarget;
        reached = run.atTarget;
        // Where the run ended, in the tool's cell numbering, must be on the route.
        const int end =
            kind == MazeKind::Circular
                ? b.Find(
                      current->radius,
                      int(std::lround(current->angle / static_cast<double>(BoardShape::SectorWidth(
                                                           current->radius)))))
                : b.Find(current->x, current->y);
        // Follows the route from the last stop. If the run ended off the route or behind that
        // stop, the walk goes on to the target and the comparison below fails.
        int walk = here;
        while (walk != level.target && walk != end) walk = towards[walk];
        ASSERT_EQ(walk, end) << "a run from " << posText(b, here) << " left the route at "
                             << posText(b, end);
        here = end;
      }
      EXPECT_TRUE(reached);
      EXPECT_EQ(swipes, level.swipes);

      // The hint's route search sees the same perfect maze: every
      // playable cell reached from the start, one way fewer than cells,
      // and the route to the target as long as the tool says.
      RouteGraph graph;
      MazeRoutes::BuildGraph(g.model->maze, graph);
      const int from = MazeRoutes::IndexOf(g.model->maze, g.start);
      const int to = MazeRoutes::IndexOf(g.model->maze, g.target);
      // Both indices are checked before use, since the start's index is written to in the seen
      // list.
      ASSERT_GE(from, 0);
      ASSERT_GE(to, 0);
      std::vector<char> seen(graph.cells().size(), 0);
      std::vector<int> queue{from};
      seen[from] = 1;
      std::size_t ways = 0;
      // Breadth-first search in which nothing is removed from the queue, so its final size is the
      // number of cells reached. The loop goes by index because push_back may move the vector's
      // storage.
      for (std::size_t h = 0; h < queue.size(); ++h) {
        const auto next = graph.Neighbours(queue[h]);
        ways += next.size();
        for (int n : next)
          if (!seen[n]) {
            seen[n] = 1;
            queue.push_back(n);
          }
      }
      EXPECT_EQ(static_cast<int>(queue.size()), b.playableCount());
      // Each way is seen from both of its ends: 70 cells need 69 ways, counted as 138. Together
      // with every cell being reached, this rules out loops.
      EXPECT_EQ(ways, 2 * (queue.size() - 1));
      EXPECT_EQ(static_cast<int>(graph.FindRoute(from, to).size()), level.routeCells);
    }
  }
}
