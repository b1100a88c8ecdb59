/*
 * Stores the board as a flat graph and finds shortest routes with a breadth-first search. Build
 * takes each cell's exits from the board model and lays them end to end in one edge array, with an
 * offset per cell. FindRoute walks those edges and records where each cell was reached from, then
 * follows that trail back from the target. Its work buffers are sized in Build and shared by all
 * searches on the graph, so searches must not overlap.
 */
#include "hints/RouteGraph.h"

#include <algorithm>
#include <cmath>
#include <numeric>

#include "board/MazeGeometry.h"

float RouteGraph::RingWidth(int radius) {
  return MazeGeometry::IntersectionRadiusAngle(radius);
}

bool RouteGraph::IsBranchRing(int radius, int rows) {
  return MazeGeometry::IsBranchRing(radius, rows);
}

int RouteGraph::GridCell(int x, int y) const {
  return model_.Find(x, static_cast<float>(y));
}
int RouteGraph::RingCell(int radius, float angle) const {
  return model_.Find(radius, WrapRingAngle(angle));
}

namespace {
MazeType TypeOf(RouteBoardKind kind) {
  switch (kind) {
    case RouteBoardKind::Hex:
      return MazeType::Hex;
    case RouteBoardKind::Circular:
      return MazeType::Circular;
    case RouteBoardKind::Grid:
      break;
  }
  return MazeType::Grid;
}
}  // namespace

// The points are copied out first because the conversion to ModelCell keeps only the model's part
// of each RouteCell.
void RouteGraph::Build(RouteBoardKind kind, std::vector<RouteCell> cells, int rows) {
  std::vector<HintPoint> points;
  points.reserve(cells.size());
  for (const RouteCell& c : cells) points.push_back(c.point);
  Build(MazeModel(TypeOf(kind), rows, std::vector<ModelCell>(cells.begin(), cells.end())), points);
}

void RouteGraph::Build(MazeModel model, const std::vector<HintPoint>& points) {
  model_ = std::move(model);
  const size_t n = static_cast<size_t>(model_.size());
  cells_.assign(n, RouteCell{});
  for (size_t i = 0; i < n; ++i) {
    static_cast<ModelCell&>(cells_[i]) = model_.cell(static_cast<int>(i));
    // Cells beyond the end of `points` keep their default point.
    if (i < points.size()) cells_[i].point = points[i];
  }
  firstEdge_.assign(n + 1, 0);
  edges_.clear();
  std::vector<MazeExit> exits;
  for (size_t i = 0; i < n; ++i) {
    model_.Exits(static_cast<int>(i), exits);
    for (const MazeExit& e : exits) edges_.push_back(e.cell);
    // The end of one cell's edges is the start of the next one's. With two exits for cell 0 and
    // one for cell 1, firstEdge_ begins 0, 2, 3.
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

// The returned reference is to a shared buffer that the next search or Build overwrites; copy it
// to keep it. With `from` equal to `to` the route is that single cell.
const std::vector<int>& RouteGraph::FindRoute(int from, int to) const {
  route_.clear();
  const int n = static_cast<int>(cells_.size());
  if (from < 0 || to < 0 || from >= n || to >= n) return route_;
  std::fill(prev_.begin(), prev_.end(), -1);
  int head = 0, tail = 0;
  queue_[static_cast<size_t>(tail++)] = from;
  // The start is its own predecessor, which marks it as visited, since -1 means not reached yet.
  prev_[static_cast<size_t>(from)] = from;
  while (head < tail) {
    const int c = queue_[static_cast<size_t>(head++)];
    if (c == to) break;
    for (int e = firstEdge_[static_cast<size_t>(c)]; e < firstEdge_[static_cast<size_t>(c) + 1];
         ++e) {
      const int next = edges_[static_cast<size_t>(e)];
      // A cell is queued only on its first visit, so the queue never needs more than one slot per
      // cell and the first way found is a shortest one.
      if (prev_[static_cast<size_t>(next)] < 0) {
        prev_[static_cast<size_t>(next)] = c;
        queue_[static_cast<size_t>(tail++)] = next;
      }
    }
  }
  if (prev_[static_cast<size_t>(to)] < 0) return route_;
  // Runs from the target back to the start, hence the reversal below. For a route 0, 1, 2 it
  // collects 2, 1, 0.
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
