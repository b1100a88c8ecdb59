// Building the hint points of the longest route on a large circular board:
// the board registry's lookups, the adjustment and the arcs, from raw route
// points as the route finder delivers them.
#include <benchmark/benchmark.h>

#include <random>

#include "board/BoardLayout.h"
#include "board/BoardModel.h"
#include "hints/HintPointBuilder.h"
#include "hints/MazeHintView.h"
#include "hints/MazeRoutes.h"

namespace {

// A perfect maze over a circular board of `size` rings (rings 2 and out),
// carved by a seeded depth-first walk.
std::unique_ptr<BoardModel> RingMaze(int size, std::uint32_t seed) {
  auto closed =
      std::make_unique<BoardModel>(MazeType::Circular, BoardLayout::Circular(size, OpenWalls{}));
  Maze& m = closed->maze;
  m.rows = size;
  const auto& cells = m.allCellScripts;
  struct Link {
    int a, b;
    bool radial;  // a and b on one ring, b clockwise of a
  };
  std::vector<std::vector<Link>> around(cells.size());
  auto index = [&](CellScript* c) { return MazeRoutes::IndexOf(m, c); };
  for (size_t i = 0; i < cells.size(); ++i) {
    const CellScript& c = *cells[i];
    if (c.radius < 2) continue;
    float next = c.angle + c.thetaUnit;
    if (next >= 360.0f) next -= 360.0f;
    const Link ring{int(i), index(m.GetCellByXY(c.radius, next)), true};
    around[i].push_back(ring);
    around[size_t(ring.b)].push_back(ring);
    if (c.radius > 2) {
      float inner = c.angle;
      if (m.IsBranchRing(c.radius - 1) && long(c.angle / c.thetaUnit) % 2) inner -= c.thetaUnit;
      const Link across{index(m.GetCellByXY(c.radius - 1, inner)), int(i), false};
      around[i].push_back(across);
      around[size_t(across.a)].push_back(across);
    }
  }
  OpenWalls open;
  std::mt19937 rng(seed);
  std::vector<bool> seen(cells.size(), false);
  std::vector<int> stack{index(m.GetCellByXY(2, 0))};
  seen[size_t(stack[0])] = true;
  while (!stack.empty()) {
    const int c = stack.back();
    std::vector<const Link*> options;
    for (const Link& l : around[size_t(c)]) {
      const int o = l.a == c ? l.b : l.a;
      if (!seen[size_t(o)]) options.push_back(&l);
    }
    if (options.empty()) {
      stack.pop_back();
      continue;
    }
    const Link& l = *options[rng() % options.size()];
    const CellScript& a = *cells[size_t(l.a)];
    const CellScript& b = *cells[size_t(l.b)];
    if (l.radial) {
      open.right.Add(RingPos{a.radius, a.angle});
      open.left.Add(RingPos{b.radius, b.angle});
    } else {
      open.top.Add(RingPos{a.radius, a.angle});
      open.bottom.Add(RingPos{b.radius, b.angle});
    }
    const int o = l.a == c ? l.b : l.a;
    seen[size_t(o)] = true;
    stack.push_back(o);
  }
  auto board = std::make_unique<BoardModel>(MazeType::Circular, BoardLayout::Circular(size, open));
  board->maze.rows = size;
  board->maze.columns = size;
  return board;
}

// The longest route of the maze: farthest cell from a corner, then the
// farthest from that.
std::vector<HintPoint> LongestRoute(const Maze& m) {
  RouteGraph g;
  MazeRoutes::BuildGraph(m, g);
  auto farthest = [&](int from) {
    int best = from;
    size_t bestLen = 0;
    for (int c = 0; c < int(g.cells().size()); ++c) {
      if (g.cells()[size_t(c)].radius < 2) continue;
      const size_t len = g.FindRoute(from, c).size();
      if (len > bestLen) {
        bestLen = len;
        best = c;
      }
    }
    return best;
  };
  const int a = farthest(MazeRoutes::IndexOf(m, m.GetCellByXY(2, 0)));
  const int b = farthest(a);
  std::vector<HintPoint> raw;
  for (const auto& n : MazeRoutes::ToNodes(g.FindRoutePoints(a, b)))
    raw.push_back(MazeRoutes::ToPoint(n));
  return raw;
}

void BM_HintPointsLongestCircularRoute(benchmark::State& state) {
  static auto board = RingMaze(static_cast<int>(state.range(0)), 21);
  static const auto raw = LongestRoute(board->maze);
  MazeHintView view(board->maze);
  size_t count = 0;
  for (auto _ : state) {
    view.ResetLookup();
    HintPointBuilder builder(view);
    count = builder.Build(HintBoardKind::Circular, raw).size();
    benchmark::DoNotOptimize(count);
  }
  state.counters["cells"] = double(board->maze.allCellScripts.size());
  state.counters["route"] = double(raw.size());
  state.counters["hints"] = double(count);
}

}  // namespace

BENCHMARK(BM_HintPointsLongestCircularRoute)->Arg(32)->Unit(benchmark::kMicrosecond);
