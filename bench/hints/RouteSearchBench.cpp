// One route search over the largest board of each kind: a perfect maze made
// by a seeded depth-first walk, searched from one far corner to the other.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <random>

#include "hints/RouteGraph.h"

namespace {

// Carves a perfect maze over `cells` by a depth-first walk over the
// neighbour pairs `pairs` (each with the wall bits to open on either side).
struct Pair {
  // Indices into the cells vector. wallA is opened on cell a and wallB on cell b, so a passage is
  // open from both sides.
  int a, b;
  std::uint8_t wallA, wallB;
};

// Each step opens one passage into a cell not seen before, so no loop can form and any two reached
// cells have exactly one route between them. The cells must not be empty, and a cell that no pair
// mentions gains no passage.
void Carve(std::vector<RouteCell>& cells, const std::vector<Pair>& pairs, std::uint32_t seed) {
  // Each pair is listed under both of its ends. The lists hold pointers into pairs, which must
  // therefore stay unchanged during the walk.
  std::vector<std::vector<const Pair*>> around(cells.size());
  for (const auto& p : pairs) {
    around[static_cast<size_t>(p.a)].push_back(&p);
    around[static_cast<size_t>(p.b)].push_back(&p);
  }
  std::mt19937 rng(seed);
  std::vector<bool> seen(cells.size(), false);
  // The walk starts at the last cell. On a ring board the first cells lie on ring 1, which has no
  // pairs, so starting there would carve nothing.
  std::vector<int> stack{static_cast<int>(cells.size()) - 1};
  seen.back() = true;
  while (!stack.empty()) {
    const int c = stack.back();
    std::vector<const Pair*> options;
    for (const Pair* p : around[static_cast<size_t>(c)]) {
      const int o = p->a == c ? p->b : p->a;
      if (!seen[static_cast<size_t>(o)]) options.push_back(p);
    }
    // At a dead end the walk steps back to the previous cell; it is over when it has backed out of
    // the start.
    if (options.empty()) {
      stack.pop_back();
      continue;
    }
    // The output of mt19937 for a given seed is fixed by the standard, so taking the remainder
    // yields the same maze on every platform.
    const Pair* p = options[rng() % options.size()];
    cells[static_cast<size_t>(p->a)].open |= p->wallA;
    cells[static_cast<size_t>(p->b)].open |= p->wallB;
    const int o = p->a == c ? p->b : p->a;
    seen[static_cast<size_t>(o)] = true;
    stack.push_back(o);
  }
}

RouteGraph GridBoard(int n) {
  std::vector<RouteCell> cells;
  for (int x = 1; x <= n; ++x)
    for (int y = 1; y <= n; ++y) {
      RouteCell c;
      c.x = x;
      c.y = y;
      c.point = {float(x), float(y), 0};
      cells.push_back(c);
    }
  std::vector<Pair> pairs;
  // Must match the order in which the cells were pushed, x outside and y inside, both from 1. With
  // n = 40, cell (2, 3) has index 40 + 2 = 42.
  auto id = [n](int x, int y) { return (x - 1) * n + (y - 1); };
  for (int x = 1; x <= n; ++x)
    for (int y = 1; y <= n; ++y) {
      // Only the right and upper neighbours are listed, so each adjacent pair occurs once.
      if (x < n) pairs.push_back({id(x, y), id(x + 1, y), kWallR, kWallL});
      if (y < n) pairs.push_back({id(x, y), id(x, y + 1), kWallT, kWallB});
    }
  Carve(cells, pairs, 7);
  RouteGraph g;
  g.Build(RouteBoardKind::Grid, cells, n);
  return g;
}

RouteGraph HexBoard(int size) {
  std::vector<RouteCell> cells;
  const int half = size / 2;
  std::vector<int> length(static_cast<size_t>(size));
  // Rows grow towards the middle and shrink after it: for size 41, rows 0 and 40 have 21 cells and
  // row 20 has 41.
  for (int y = 0; y < size; ++y) length[static_cast<size_t>(y)] = size - std::abs(y - half);
  for (int y = 0; y < size; ++y)
    for (int x = 0; x < length[static_cast<size_t>(y)]; ++x) {
      RouteCell c;
      c.x = x;
      c.y = y;
      cells.push_back(c);
    }
  // Adds up the lengths of the rows below y, and gives -1 off the board so that callers can drop
  // the pair.
  auto id = [&](int x, int y) -> int {
    if (y < 0 || y >= size || x < 0 || x >= length[static_cast<size_t>(y)]) return -1;
    int i = 0;
    for (int r = 0; r < y; ++r) i += length[static_cast<size_t>(r)];
    return i + x;
  };
  std::vector<Pair> pairs;
  for (int y = 0; y < size; ++y)
    for (int x = 0; x < length[static_cast<size_t>(y)]; ++x) {
      const int right = id(x + 1, y);
      if (right >= 0) pairs.push_back({id(x, y), right, kWallR, kWallL});
      // From the middle row up the next row is shorter, so its upper neighbours are x - 1 and x;
      // below the middle they are x and x + 1. Cell (0, 20) of size 41 thus has no upper left
      // neighbour.
      const int upLeft = y >= half ? id(x - 1, y + 1) : id(x, y + 1);
      const int upRight = y >= half ? id(x, y + 1) : id(x + 1, y + 1);
      if (upLeft >= 0) pairs.push_back({id(x, y), upLeft, kWallTL, kWallBR});
      if (upRight >= 0) pairs.push_back({id(x, y), upRight, kWallTR, kWallBL});
    }
  Carve(cells, pairs, 11);
  RouteGraph g;
  g.Build(RouteBoardKind::Hex, cells, size);
  return g;
}

RouteGraph RingBoard(int size) {
  std::vector<RouteCell> cells;
  for (int r = 1; r <= size; ++r) {
    const float u = RouteGraph::RingWidth(r);
    for (int k = 0; k * u < 360.0f; ++k) {
      RouteCell c;
      c.radius = r;
      c.angle = k * u;
      c.thetaUnit = u;
      c.preCollapseWallT = r >= 2 && RouteGraph::IsBranchRing(r, size);
      // These cells start with kWallT open before carving, and Carve only adds bits, so it stays
      // open.
      if (c.preCollapseWallT) c.open |= kWallT;
      cells.push_back(c);
    }
  }
  // Built from the uncarved cells just to turn ring and angle into an index. The returned graph is
  // built again after Carve has changed the cells.
  RouteGraph probe;
  probe.Build(RouteBoardKind::Circular, cells, size);
  std::vector<Pair> pairs;
  for (size_t i = 0; i < cells.size(); ++i) {
    const RouteCell& c = cells[i];
    if (c.radius < 2) continue;
    pairs.push_back({int(i), probe.RingCell(c.radius, c.angle + c.thetaUnit), kWallR, kWallL});
    if (c.radius > 2) {
      float inner = c.angle;
      // Two outer cells share one inner cell here, so an odd one steps back to the angle where
      // that cell begins. With a width of 15, angle 45 is number 3 and becomes 30.
      if (RouteGraph::IsBranchRing(c.radius - 1, size) &&
          static_cast<long>(c.angle / c.thetaUnit) % 2)
        inner -= c.thetaUnit;
      pairs.push_back({probe.RingCell(c.radius - 1, inner), int(i), kWallT, kWallB});
    }
  }
  Carve(cells, pairs, 13);
  RouteGraph g;
  g.Build(RouteBoardKind::Circular, cells, size);
  return g;
}

void Search(benchmark::State& state, const RouteGraph& g, int from, int to) {
  size_t length = 0;
  for (auto _ : state) {
    length = g.FindRoute(from, to).size();
    benchmark::DoNotOptimize(length);
  }
  state.counters["cells"] = static_cast<double>(g.cells().size());
  state.counters["route"] = static_cast<double>(length);
}

void BM_RouteSearchGrid(benchmark::State& state) {
  // Static, so the board is carved once even though the library may call this function several
  // times to settle the iteration count.
  static const RouteGraph g = GridBoard(40);
  Search(state, g, g.GridCell(1, 1), g.GridCell(40, 40));
}
void BM_RouteSearchHex(benchmark::State& state) {
  static const RouteGraph g = HexBoard(41);
  // Row 40 has 21 cells, so x = 20 is its last one, diagonally across from (0, 0).
  Search(state, g, g.GridCell(0, 0), g.GridCell(20, 40));
}
void BM_RouteSearchCircular(benchmark::State& state) {
  static const RouteGraph g = RingBoard(32);
  Search(state, g, g.RingCell(2, 0), g.RingCell(32, 180));
}

}  // namespace

BENCHMARK(BM_RouteSearchGrid)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_RouteSearchHex)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_RouteSearchCircular)->Unit(benchmark::kMicrosecond);
