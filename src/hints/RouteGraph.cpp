/*
 * Turns a list of board cells into a compact graph and finds shortest routes in it. Build sorts a
 * key for each cell's coordinates, then asks for each cell's moves and stores them as one flat
 * edge list with a start offset per cell; the lookups, neighbours and searches read those tables,
 * so Build has to run first. A search fills shared scratch buffers, and the route it returns is a
 * reference to one of them, valid until the next search or Build.
 */
#include "hints/RouteGraph.h"

#include <algorithm>
#include <cmath>
#include <numeric>

float RouteGraph::RingWidth(int radius) {
  if (radius > 21) return 2.8125f;
  if (radius > 11) return 5.625f;
  if (radius > 6) return 11.25f;
  if (radius > 4) return 22.5f;
  if (radius > 2) return 45.0f;
  if (radius == 2) return 90.0f;
  return 180.0f;
}

// True where the next ring out has sectors half as wide, so one cell meets two. Ring 2 (90)
// against ring 3 (45) is one; ring 3 against ring 4 (both 45) is not. The smallest halving is
// 2.8125, well above the 1.0 tolerance.
bool RouteGraph::IsBranchRing(int radius, int rows) {
  if (radius >= rows) return false;
  return std::fabs(RingWidth(radius) - RingWidth(radius + 1)) > 1.0f;
}

// The row goes in as 32 unsigned bits, so a row of -1, asked for below a hexagonal board, cannot
// spread its sign into the column's half.
std::int64_t RouteGraph::GridKey(int x, int y) {
  return (static_cast<std::int64_t>(x) << 32) ^ static_cast<std::uint32_t>(y);
}

std::int64_t RouteGraph::RingKey(int radius, float angle) {
  // Angles near 360 are the sector at 0; below 0 they come round from 360.
  if (angle < 0.0f) angle += 360.0f;
  // Comes after the shift above, so a tiny negative angle that has become nearly 360 also ends at
  // 0. The right neighbour of a ring's last sector arrives here too: 270 + 90 = 360 gives 0.
  if (std::fabs(angle - 360.0f) < 0.0001f) angle = 0.0f;
  // Sector starts are multiples of 2.8125, exact at this resolution.
  return (static_cast<std::int64_t>(radius) << 32) ^
         static_cast<std::uint32_t>(std::lround(angle * 10000.0f));
}

int RouteGraph::Lookup(std::int64_t key) const {
  auto it = std::lower_bound(keys_.begin(), keys_.end(), key);
  if (it == keys_.end() || *it != key) return -1;
  return keyCells_[static_cast<size_t>(it - keys_.begin())];
}

int RouteGraph::GridCell(int x, int y) const {
  return Lookup(GridKey(x, y));
}
int RouteGraph::RingCell(int radius, float angle) const {
  return Lookup(RingKey(radius, angle));
}

void RouteGraph::AddMovesOf(RouteBoardKind kind, int c, int rows, std::vector<int>& out) const {
  const RouteCell& cell = cells_[static_cast<size_t>(c)];
  // Drops moves to coordinates without a cell (-1) and moves that come round to the cell itself.
  auto add = [&](bool open, int to) {
    if (open && to >= 0 && to != c) out.push_back(to);
  };
  const auto open = [&](std::uint8_t wall) { return (cell.open & wall) != 0; };
  switch (kind) {
    case RouteBoardKind::Grid: {
      const int x = cell.x, y = cell.y;
      add(open(kWallL), GridCell(x - 1, y));
      add(open(kWallR), GridCell(x + 1, y));
      add(open(kWallT), GridCell(x, y + 1));
      add(open(kWallB), GridCell(x, y - 1));
      break;
    }
    case RouteBoardKind::Hex: {
      // Rows grow by one cell up to the middle row and shrink after it, each
      // shifted by half a cell.
      const int x = cell.x, y = cell.y, half = rows / 2;
      // With 5 rows the middle row is 2. Going up from it the rows shrink, so (1,2) has (0,3) at
      // its upper left; going down from (0,3) the rows grow, so its lower right is (1,2) again.
      // That is why upward tests use >= and downward ones use >.
      add(open(kWallL), GridCell(x - 1, y));
      add(open(kWallR), GridCell(x + 1, y));
      add(open(kWallTL), y >= half ? GridCell(x - 1, y + 1) : GridCell(x, y + 1));
      add(open(kWallTR), y >= half ? GridCell(x, y + 1) : GridCell(x + 1, y + 1));
      add(open(kWallBL), y > half ? GridCell(x, y - 1) : GridCell(x - 1, y - 1));
      add(open(kWallBR), y > half ? GridCell(x + 1, y - 1) : GridCell(x, y - 1));
      break;
    }
    case RouteBoardKind::Circular: {
      const int r = cell.radius;
      const float a = cell.angle, u = cell.thetaUnit;
      add(open(kWallL), RingCell(r, a - u));
      add(open(kWallR), RingCell(r, a + u));
      // Outwards: a branch ring leads to two outer cells, each through that
      // cell's inner arc; any other ring through its own outer arc.
      if (IsBranchRing(r, rows) || cell.preCollapseWallT) {
        // The outer cells start at this cell's angle and half a sector on: from ring 2 at 90, with
        // a unit of 90, they are ring 3 at 90 and 135.
        for (float outer : {a, a + u * 0.5f}) {
          const int o = RingCell(r + 1, outer);
          if (o >= 0 && (cells_[static_cast<size_t>(o)].open & kWallB)) add(true, o);
        }
      } else {
        add(open(kWallT), RingCell(r + 1, a));
      }
      // Inwards, never into the closed centre ring.
      if (r > 2 && open(kWallB)) {
        // The reverse of the branch: an odd sector shares its inner cell with the sector before
        // it. Ring 3 at 135 with a unit of 45 is sector 3, so it leads to ring 2 at 90.
        float inner = a;
        if (IsBranchRing(r - 1, rows) && static_cast<long>(std::floor(a / u)) % 2 != 0)
          inner = a - u;
        add(true, RingCell(r - 1, inner));
      }
      break;
    }
  }
}

void RouteGraph::Build(RouteBoardKind kind, std::vector<RouteCell> cells, int rows) {
  cells_ = std::move(cells);
  const size_t n = cells_.size();
  keys_.resize(n);
  keyCells_.resize(n);
  std::vector<std::pair<std::int64_t, int>> keyed(n);
  for (size_t i = 0; i < n; ++i) {
    const RouteCell& c = cells_[i];
    keyed[i] = {kind == RouteBoardKind::Circular ? RingKey(c.radius, c.angle) : GridKey(c.x, c.y),
                static_cast<int>(i)};
  }
  // stable: of two cells with one key the earlier one is found, as the
  // board's own lookups do.
  std::stable_sort(keyed.begin(), keyed.end(),
                   [](const auto& l, const auto& r) { return l.first < r.first; });
  for (size_t i = 0; i < n; ++i) {
    keys_[i] = keyed[i].first;
    keyCells_[i] = keyed[i].second;
  }
  // The extra entry gives the last cell an end offset too. The keys must be complete by now,
  // because AddMovesOf finds its targets through them.
  firstEdge_.assign(n + 1, 0);
  edges_.clear();
  std::vector<int> moves;
  for (size_t i = 0; i < n; ++i) {
    moves.clear();
    AddMovesOf(kind, static_cast<int>(i), rows, moves);
    edges_.insert(edges_.end(), moves.begin(), moves.end());
    firstEdge_[i + 1] = static_cast<int>(edges_.size());
  }
  prev_.assign(n, -1);
  queue_.assign(n, 0);
  route_.clear();
  route_.reserve(n);
}

std::vector<int> RouteGraph::Neighbours(int cell) const {
  if (cell < 0 || static_cast<size_t>(cell) >= cells_.size()) return {};
  return {edges_.begin() + firstEdge_[static_cast<size_t>(cell)],
          edges_.begin() + firstEdge_[static_cast<size_t>(cell) + 1]};
}

const std::vector<int>& RouteGraph::FindRoute(int from, int to) const {
  route_.clear();
  const int n = static_cast<int>(cells_.size());
  if (from < 0 || to < 0 || from >= n || to >= n) return route_;
  std::fill(prev_.begin(), prev_.end(), -1);
  int head = 0, tail = 0;
  queue_[static_cast<size_t>(tail++)] = from;
  // The start is its own predecessor, which marks it as visited. Each cell is then queued at most
  // once, so a queue of one slot per cell suffices.
  prev_[static_cast<size_t>(from)] = from;
  while (head < tail) {
    const int c = queue_[static_cast<size_t>(head++)];
    // Cells leave the queue in order of distance, so the first arrival is by a shortest route.
    // When both ends are the same cell, the route is that one cell.
    if (c == to) break;
    for (int e = firstEdge_[static_cast<size_t>(c)]; e < firstEdge_[static_cast<size_t>(c) + 1];
         ++e) {
      const int next = edges_[static_cast<size_t>(e)];
      if (prev_[static_cast<size_t>(next)] < 0) {
        prev_[static_cast<size_t>(next)] = c;
        queue_[static_cast<size_t>(tail++)] = next;
      }
    }
  }
  if (prev_[static_cast<size_t>(to)] < 0) return route_;
  for (int c = to;; c = prev_[static_cast<size_t>(c)]) {
    route_.push_back(c);
    if (c == from) break;
  }
  std::reverse(route_.begin(), route_.end());
  return route_;
}

std::vector<HintPoint> RouteGraph::FindRoutePoints(int from, int to) const {
  std::vector<HintPoint> points;
  for (int c : FindRoute(from, to)) points.push_back(cells_[static_cast<size_t>(c)].point);
  return points;
}
