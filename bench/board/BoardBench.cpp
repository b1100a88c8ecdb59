// Building the largest shipped level of each kind, from its file text to a
// ready board (objects, walls, fills, registry prepared), and computing one
// run on the largest board.
#include <benchmark/benchmark.h>

#include <string>

#include "board/BoardLayout.h"
#include "board/BoardModel.h"
#include "board/CarvedLevel.h"
#include "board/CircularMazeGenerator.h"
#include "board/GridMazeGenerator.h"
#include "board/HexMazeGenerator.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/services/Resources.h"
#include "player/AutoRoute.h"
#include "player/TokenRules.h"

namespace {

// Times board building at several depths: level text or a parsed record to a prepared maze in the
// scene, a record to the bare layout, text to a record, and one run across a finished board. Build
// serves the three kinds through its generator and data types. The two run benchmarks try cells
// and moves with one TokenRules before the timed loop, then repeat the longest run found with a
// second one. Level text is read from disk before timing starts, so file access is in none of the
// figures.
std::string Text(const std::string& kind, int i) {
  auto r = engine::Files::readAll(std::string(TM_SOURCE_ASSETS) + "/mazes/" + kind + "/maze_" +
                                  kind + "_" + std::to_string(i) + ".json");
  return r.data;
}

// withFile: the level's text is read into its record inside the loop too.
template <class Gen, class Data>
void Build(benchmark::State& state, const std::string& kind, bool withFile) {
  // Declared first, so the engine exists before any object is created and is destroyed after the
  // other locals.
  engine::Engine eng;
  std::string text = Text(kind, 199);
  auto parsed = Data::FromJson(text);
  engine::GameObject* screen = engine::GameObject::create("GameScreen");
  auto* gen = screen->addComponent<Gen>();
  size_t cells = 0;
  for (auto _ : state) {
    // With withFile false the record parsed above is reused, which leaves JSON parsing out of the
    // time. With true the same text is parsed again in every pass.
    auto data = withFile ? Data::FromJson(text) : parsed;
    auto& L = data->Levels.at(0);
    // A grid takes columns and rows separately, while the other two generators take one size from
    // Size.X. The test has to be if constexpr: the branch not chosen is then never instantiated,
    // so a generator needs only the members its own branch names.
    if constexpr (std::is_same_v<Gen, GridMazeGenerator>) {
      gen->mazeColumns = L.Size.X;
      gen->mazeRows = L.Size.Y;
    } else {
      gen->size = L.Size.X;
    }
    gen->SetCollapse(L.Collapse);
    // The callback gives the maze its dimensions before Prepare and reads the cell count after it.
    // It captures L and cells by reference, so it must run before this pass ends.
    gen->CreateLayout([&] {
      Maze* m = gen->maze();
      m->columns = L.Size.X;
      m->rows = L.Size.Y;
      m->Prepare();
      cells = m->allCellScripts.size();
    });
    // Teardown is kept out of this figure; BM_RebuildLargestCircular is the one that includes it.
    state.PauseTiming();
    eng.flushDestroyed();  // the previous board's cells go at the end of a frame
    state.ResumeTiming();
  }
  state.counters["cells"] = static_cast<double>(cells);
}

// Passing true puts parsing inside the timed loop. The RecordToBoard twin passes false, so the gap
// between the two figures is roughly the cost of parsing.
void BM_FileToBoardLargestGrid(benchmark::State& s) {
  Build<GridMazeGenerator, MazeDataType::MazeData>(s, "grid", true);
}
void BM_FileToBoardLargestHex(benchmark::State& s) {
  Build<HexMazeGenerator, MazeDataType::MazeData>(s, "hex", true);
}
void BM_FileToBoardLargestCircular(benchmark::State& s) {
  Build<CircularMazeGenerator, CircularMazeDataType::CircularMazeData>(s, "circular", true);
}
void BM_RecordToBoardLargestGrid(benchmark::State& s) {
  Build<GridMazeGenerator, MazeDataType::MazeData>(s, "grid", false);
}
void BM_RecordToBoardLargestHex(benchmark::State& s) {
  Build<HexMazeGenerator, MazeDataType::MazeData>(s, "hex", false);
}
void BM_RecordToBoardLargestCircular(benchmark::State& s) {
  Build<CircularMazeGenerator, CircularMazeDataType::CircularMazeData>(s, "circular", false);
}
BENCHMARK(BM_FileToBoardLargestGrid)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FileToBoardLargestHex)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FileToBoardLargestCircular)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_RecordToBoardLargestGrid)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_RecordToBoardLargestHex)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_RecordToBoardLargestCircular)->Unit(benchmark::kMicrosecond);

// One run on the largest board (the circular level 199): the longest run the
// board allows from any cell, computed with its bookkeeping and fills (fills
// set at once).
void BM_OneRunLargestBoard(benchmark::State& state) {
  auto data = CircularMazeDataType::CircularMazeData::FromJson(Text("circular", 199));
  auto& L = data->Levels.at(0);
  // The level's Collapse lists become sets of open walls, one set per side, each entry naming a
  // cell by ring and angle.
  OpenWalls open;
  for (auto& p : L.Collapse.Right) open.right.Add(RingPos{p.Radius, p.Angle});
  for (auto& p : L.Collapse.Left) open.left.Add(RingPos{p.Radius, p.Angle});
  for (auto& p : L.Collapse.Top) open.top.Add(RingPos{p.Radius, p.Angle});
  for (auto& p : L.Collapse.Bottom) open.bottom.Add(RingPos{p.Radius, p.Angle});
  // The board comes straight from the layout, not through a generator, so no engine or screen
  // object is set up here.
  BoardModel board(MazeType::Circular, BoardLayout::Circular(L.Size.X, open));
  // The layout call receives only Size.X, so the row count is filled in by hand before the route
  // and the rules use the maze.
  board.maze.rows = L.Size.Y;
  // Find the start of the longest run along the route.
  AutoRoute route(board.maze, L.Size.X);
  CellScript* target = board.maze.GetCellByXY(L.TargetPos.Radius, L.TargetPos.Angle);
  TokenRules probe;
  probe.maze = &board.maze;
  probe.target = Maze::GetCellCenter(*target);
  CellScript* best = nullptr;
  Swipe bestMove = Swipe::None;
  size_t bestLen = 0;
  for (CellScript* c : board.maze.allCellScripts) {
    // Runs are tried from ring 2 outwards; cells on ring 1 are not starting points.
    if (c->radius < 2) continue;
    for (const RouteMove& m : route.MovesFrom(c)) {
      // A run leaves bookkeeping behind, so the paths are cleared before each trial to measure
      // every candidate from the same state.
      probe.ClearPaths();
      RunPlan p = probe.CircularRun(c, m.move);
      // The strict comparison keeps the first of equal runs: lengths 4, 9, 9 select the second
      // one. A run without steps is never chosen, because bestLen starts at 0.
      if (p.steps.size() > bestLen) {
        bestLen = p.steps.size();
        best = c;
        bestMove = m.move;
      }
    }
  }
  // Fresh rules for the timed part, with the same maze and target as the search, so the timed run
  // is the one that was selected.
  TokenRules rules;
  rules.maze = &board.maze;
  rules.target = probe.target;
  for (auto _ : state) {
    // Clearing happens with the timer running, so its cost belongs to the reported time of a run.
    rules.ClearPaths();
    RunPlan p = rules.CircularRun(best, bestMove);
    benchmark::DoNotOptimize(p.steps.data());
  }
  // The length comes from the search above, not from the timed loop.
  state.counters["cells_in_run"] = static_cast<double>(bestLen);
  state.counters["board_cells"] = static_cast<double>(board.cells.size());
}
BENCHMARK(BM_OneRunLargestBoard)->Unit(benchmark::kMicrosecond);

}  // namespace

namespace {
// Parsing alone: the text is loaded once, and a pass covers making the record and destroying it
// again.
void BM_ReadLargestCircularFile(benchmark::State& state) {
  std::string text = Text("circular", 199);
  for (auto _ : state) {
    auto data = CircularMazeDataType::CircularMazeData::FromJson(text);
    benchmark::DoNotOptimize(data->Levels.data());
  }
}
BENCHMARK(BM_ReadLargestCircularFile)->Unit(benchmark::kMicrosecond);
}  // namespace

namespace {
// The layout alone (positions, names, open walls), without scene objects.
void BM_LayoutLargestCircular(benchmark::State& state) {
  auto data = CircularMazeDataType::CircularMazeData::FromJson(Text("circular", 199));
  auto& L = data->Levels.at(0);
  for (auto _ : state) {
    // The wall sets are filled anew in each pass, so their insertions count together with the
    // layout; only the parsing stays outside.
    OpenWalls open;
    for (auto& p : L.Collapse.Right) open.right.Add(RingPos{p.Radius, p.Angle});
    for (auto& p : L.Collapse.Left) open.left.Add(RingPos{p.Radius, p.Angle});
    for (auto& p : L.Collapse.Top) open.top.Add(RingPos{p.Radius, p.Angle});
    for (auto& p : L.Collapse.Bottom) open.bottom.Add(RingPos{p.Radius, p.Angle});
    BoardPlan plan = BoardLayout::Circular(L.Size.X, open);
    benchmark::DoNotOptimize(plan.cells.data());
  }
}
BENCHMARK(BM_LayoutLargestCircular)->Unit(benchmark::kMicrosecond);
}  // namespace

namespace {
// The same on a carved 20-ring board whose long corridors give long runs.
void BM_OneLongRunCarvedBoard(benchmark::State& state) {
  // The board is generated here, not read from a level file. Its size of 20 is repeated in the
  // layout, the row count and the route below, and these must change together.
  CircularMazeDataType::Level L = CarvedLevel::Circular(20, 3);
  OpenWalls open;
  for (auto& p : L.Collapse.Right) open.right.Add(RingPos{p.Radius, p.Angle});
  for (auto& p : L.Collapse.Left) open.left.Add(RingPos{p.Radius, p.Angle});
  for (auto& p : L.Collapse.Top) open.top.Add(RingPos{p.Radius, p.Angle});
  for (auto& p : L.Collapse.Bottom) open.bottom.Add(RingPos{p.Radius, p.Angle});
  BoardModel board(MazeType::Circular, BoardLayout::Circular(20, open));
  board.maze.rows = 20;
  AutoRoute route(board.maze, 20);
  TokenRules probe;
  probe.maze = &board.maze;
  // A fixed point serves as the target, with no cell looked up for it. The timed rules copy it, so
  // search and timing work under the same conditions.
  probe.target = {100, 100};
  CellScript* best = nullptr;
  Swipe bestMove = Swipe::None;
  size_t bestLen = 0;
  for (CellScript* c : board.maze.allCellScripts) {
    if (c->radius < 2) continue;
    for (const RouteMove& m : route.MovesFrom(c)) {
      probe.ClearPaths();
      RunPlan p = probe.CircularRun(c, m.move);
      if (p.steps.size() > bestLen) {
        bestLen = p.steps.size();
        best = c;
        bestMove = m.move;
      }
    }
  }
  TokenRules rules;
  rules.maze = &board.maze;
  rules.target = probe.target;
  for (auto _ : state) {
    rules.ClearPaths();
    RunPlan p = rules.CircularRun(best, bestMove);
    benchmark::DoNotOptimize(p.steps.data());
  }
  state.counters["cells_in_run"] = static_cast<double>(bestLen);
}
BENCHMARK(BM_OneLongRunCarvedBoard)->Unit(benchmark::kMicrosecond);
}  // namespace

namespace {
// Next level in place: the old board's cells are destroyed at the end of the
// frame and the new ones made; both counted.
void BM_RebuildLargestCircular(benchmark::State& state) {
  engine::Engine eng;
  auto parsed = CircularMazeDataType::CircularMazeData::FromJson(Text("circular", 199));
  engine::GameObject* screen = engine::GameObject::create("GameScreen");
  auto* gen = screen->addComponent<CircularMazeGenerator>();
  for (auto _ : state) {
    auto data = parsed;
    auto& L = data->Levels.at(0);
    gen->size = L.Size.X;
    gen->SetCollapse(L.Collapse);
    gen->CreateLayout([&] { gen->maze()->Prepare(); });
    // Flushed with the timer running, unlike in Build, so a pass pays for removing cells as well
    // as for making them.
    eng.flushDestroyed();
  }
}
BENCHMARK(BM_RebuildLargestCircular)->Unit(benchmark::kMicrosecond);
}  // namespace
