// The same measures on the shipped levels: one route search from the start
// to the target on the largest level of each kind, and building the hint
// points of the longest circular route of all 200 levels.
#include <benchmark/benchmark.h>

#include <fstream>
#include <memory>
#include <sstream>

#include "board/BoardLayout.h"
#include "board/BoardModel.h"
#include "board/LevelWalls.h"
#include "data/CircularMazeData.h"
#include "data/MazeData.h"
#include "hints/HintPointBuilder.h"
#include "hints/MazeHintView.h"
#include "hints/MazeRoutes.h"
#include "hints/RouteSeeker.h"

namespace {

// Turns shipped level files into boards with route graphs and times searches, seeker ticks and
// hint building on them. Load does the whole conversion for one level; Largest and the hint
// benchmark call it for indices 0 to 199 and keep one winner. Winners live in function-local
// statics, so a repeated call of a benchmark skips the scan, and the scan itself stays outside the
// timed loops.
std::string ReadLevel(const std::string& kind, int idx) {
  std::ifstream in(std::string(TM_SOURCE_ASSETS) + "/mazes/" + kind + "/maze_" + kind + "_" +
                   std::to_string(idx) + ".json");
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// One level ready for searching. The indices from and to are valid both in the maze's
// allCellScripts and in the graph, and stay -1 until Load sets them.
struct Loaded {
  std::unique_ptr<BoardModel> board;
  RouteGraph graph;
  int from = -1, to = -1;
};

// Gives null when no record comes back from the parser or the record holds no level, so callers
// that scan must test the result. A file that cannot be opened reaches the parser as empty text.
std::unique_ptr<Loaded> Load(MazeType type, int idx) {
  auto out = std::make_unique<Loaded>();
  if (type == MazeType::Circular) {
    auto d = CircularMazeDataType::CircularMazeData::FromJson(ReadLevel("circular", idx));
    if (!d || d->Levels.empty()) return nullptr;
    const auto& L = d->Levels[0];
    out->board = std::make_unique<BoardModel>(
        type, BoardLayout::Circular(L.Size.X, LevelWalls::Circular(L.Collapse)));
    // The dimensions are set right after construction, before the cell lookups and BuildGraph work
    // on the maze.
    out->board->maze.rows = L.Size.Y;
    out->board->maze.columns = L.Size.X;
    out->from = MazeRoutes::IndexOf(
        out->board->maze, out->board->maze.GetCellByXY(L.PlayerPos.Radius, L.PlayerPos.Angle));
    out->to = MazeRoutes::IndexOf(
        out->board->maze, out->board->maze.GetCellByXY(L.TargetPos.Radius, L.TargetPos.Angle));
  } else {
    const bool hex = type == MazeType::Hex;
    auto d = MazeDataType::MazeData::FromJson(ReadLevel(hex ? "hex" : "grid", idx));
    if (!d || d->Levels.empty()) return nullptr;
    const auto& L = d->Levels[0];
    out->board = std::make_unique<BoardModel>(
        type, hex ? BoardLayout::Hex(L.Size.X, LevelWalls::Hex(L.Collapse))
                  : BoardLayout::Grid(L.Size.X, L.Size.Y, LevelWalls::Grid(L.Collapse)));
    out->board->maze.rows = L.Size.Y;
    out->board->maze.columns = L.Size.X;
    // The lookup is shared with the ring boards, where the second argument is an angle, so the row
    // number is converted to float.
    out->from = MazeRoutes::IndexOf(
        out->board->maze, out->board->maze.GetCellByXY(L.PlayerPos.X, float(L.PlayerPos.Y)));
    out->to = MazeRoutes::IndexOf(
        out->board->maze, out->board->maze.GetCellByXY(L.TargetPos.X, float(L.TargetPos.Y)));
  }
  MazeRoutes::BuildGraph(out->board->maze, out->graph);
  return out;
}

// The level of a kind with the most cells (the first of equals).
std::unique_ptr<Loaded> Largest(MazeType type) {
  std::unique_ptr<Loaded> best;
  for (int i = 0; i < 200; ++i) {
    auto l = Load(type, i);
    // The strict comparison keeps the earliest of equally large levels, and a level that failed to
    // load is passed over. At most two levels are in memory at once.
    if (l && (!best || l->graph.cells().size() > best->graph.cells().size())) best = std::move(l);
  }
  return best;
}

void Search(benchmark::State& state, MazeType type) {
  // One slot per kind, indexed by the numeric value of MazeType, which must therefore lie between
  // 0 and 2. The three search benchmarks share the array, and each fills its own slot on first
  // use.
  static std::unique_ptr<Loaded> levels[3];
  auto& l = levels[static_cast<int>(type)];
  if (!l) l = Largest(type);
  size_t length = 0;
  for (auto _ : state) {
    length = l->graph.FindRoute(l->from, l->to).size();
    benchmark::DoNotOptimize(length);
  }
  state.counters["cells"] = double(l->graph.cells().size());
  state.counters["route"] = double(length);
}

// What the token's seeker does every 0.1 s: check the board is unchanged,
// find both cells, search and hand out the nodes.
void BM_ShippedSeekerTickCircular(benchmark::State& state) {
  // Kept apart from the slots in Search, so the circular levels are scanned again for this
  // benchmark.
  static auto l = Largest(MazeType::Circular);
  RouteSeeker seeker;
  seeker.maze = &l->board->maze;
  // Pointers into the board held by the static l, so they remain valid through the timed loop.
  CellScript* from = l->board->maze.allCellScripts[size_t(l->from)];
  CellScript* to = l->board->maze.allCellScripts[size_t(l->to)];
  seeker.fromCell = [&] { return from; };
  seeker.toCell = [&] { return to; };
  size_t nodes = 0;
  // Records the node count of the latest search, which is what the route counter shows.
  seeker.onPostProcessPath = [&](const RouteSeeker::Path& p) { nodes = p.size(); };
  for (auto _ : state) benchmark::DoNotOptimize(seeker.SearchPath());
  state.counters["route"] = double(nodes);
}

void BM_ShippedRouteSearchGrid(benchmark::State& s) {
  Search(s, MazeType::Grid);
}
void BM_ShippedRouteSearchHex(benchmark::State& s) {
  Search(s, MazeType::Hex);
}
void BM_ShippedRouteSearchCircular(benchmark::State& s) {
  Search(s, MazeType::Circular);
}

void BM_ShippedHintPointsLongestCircularRoute(benchmark::State& state) {
  static std::unique_ptr<Loaded> longest;
  static std::vector<HintPoint> raw;
  // raw is static too and is only appended to, so it must be filled under this check; otherwise a
  // second call would double the route.
  if (!longest) {
    size_t best = 0;
    for (int i = 0; i < 200; ++i) {
      auto l = Load(MazeType::Circular, i);
      // A failed load counts as length 0 and can never win. The length is taken before l is moved
      // from.
      const size_t n = l ? l->graph.FindRoute(l->from, l->to).size() : 0;
      if (n > best) {
        best = n;
        longest = std::move(l);
      }
    }
    for (const auto& n :
         MazeRoutes::ToNodes(longest->graph.FindRoutePoints(longest->from, longest->to)))
      raw.push_back(MazeRoutes::ToPoint(n));
  }
  // The view works on the maze owned by the static longest, which outlives it.
  MazeHintView view(longest->board->maze);
  size_t count = 0;
  for (auto _ : state) {
    // Without this reset, later passes could profit from lookups made by earlier ones; every pass
    // is meant to start from the same state.
    view.ResetLookup();
    HintPointBuilder builder(view);
    count = builder.Build(HintBoardKind::Circular, raw).size();
    benchmark::DoNotOptimize(count);
  }
  // Counts the raw route points fed to the builder, while hints counts what it made of them.
  state.counters["route"] = double(raw.size());
  state.counters["hints"] = double(count);
}

}  // namespace

BENCHMARK(BM_ShippedRouteSearchGrid)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ShippedRouteSearchHex)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ShippedRouteSearchCircular)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ShippedSeekerTickCircular)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ShippedHintPointsLongestCircularRoute)->Unit(benchmark::kMicrosecond);
