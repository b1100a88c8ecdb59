#pragma once
// Small boards described as tables, for the route search and the hint
// reduction without a built board.
#include <cmath>
#include <utility>
#include <vector>

#include "hints/HintBoardView.h"
#include "hints/RouteGraph.h"

namespace hinttest {

inline HintPoint RingPoint(float dist, float angleDeg) {
  const float r = angleDeg / 180.0f * 3.1415927f;
  return {dist * std::sin(r), dist * std::cos(r), 0.0f};
}

// Rectangular board of unit cells centred on the origin, all walls standing.
inline std::vector<RouteCell> GridCells(int cols, int rows) {
  std::vector<RouteCell> cells;
  const float x0 = 0.5f - cols * 0.5f, y0 = 0.5f - rows * 0.5f;
  for (int i = 1; i <= cols; ++i) {
    for (int j = 1; j <= rows; ++j) {
      RouteCell c;
      c.x = i;
      c.y = j;
      c.point = {x0 + (i - 1), y0 + (j - 1), 0.0f};
      cells.push_back(c);
    }
  }
  return cells;
}

inline RouteCell* FindGrid(std::vector<RouteCell>& cells, int x, int y) {
  for (auto& c : cells)
    if (c.x == x && c.y == y) return &c;
  return nullptr;
}

inline const RouteCell* FindGrid(const std::vector<RouteCell>& cells, int x, int y) {
  for (const auto& c : cells)
    if (c.x == x && c.y == y) return &c;
  return nullptr;
}

// Opens the passage between two neighbouring rectangular cells, on both.
inline void OpenGrid(std::vector<RouteCell>& cells, int x1, int y1, int x2, int y2) {
  RouteCell* a = FindGrid(cells, x1, y1);
  RouteCell* b = FindGrid(cells, x2, y2);
  if (x2 == x1 + 1) {
    a->open |= kWallR;
    b->open |= kWallL;
  } else if (x2 == x1 - 1) {
    a->open |= kWallL;
    b->open |= kWallR;
  } else if (y2 == y1 + 1) {
    a->open |= kWallT;
    b->open |= kWallB;
  } else {
    a->open |= kWallB;
    b->open |= kWallT;
  }
}

// Circular board of `size` rings, all walls standing except the branch
// rings' outer arcs.
inline std::vector<RouteCell> RingCells(int size) {
  std::vector<RouteCell> cells;
  for (int r = 1; r <= size; ++r) {
    const float u = RouteGraph::RingWidth(r);
    for (int k = 0; k * u < 360.0f; ++k) {
      RouteCell c;
      c.radius = r;
      c.angle = k * u;
      c.thetaUnit = u;
      c.point = r == 1 ? HintPoint{} : RingPoint((r - 0.5f) * 0.3f, c.angle + 0.5f * u);
      if (r >= 2 && RouteGraph::IsBranchRing(r, size)) c.preCollapseWallT = true;
      if (c.preCollapseWallT) c.open |= kWallT;
      cells.push_back(c);
    }
  }
  return cells;
}

inline RouteCell* FindRing(std::vector<RouteCell>& cells, int r, float a) {
  for (auto& c : cells)
    if (c.radius == r && std::fabs(c.angle - a) < 0.0001f) return &c;
  return nullptr;
}

// Opens a passage between (r1, a1) and its neighbour (r2, a2): along the
// ring by the radial walls, across rings by the inner arc of the outer cell
// (and the outer arc of the inner one).
inline void OpenRing(std::vector<RouteCell>& cells, int r1, float a1, int r2, float a2) {
  RouteCell* a = FindRing(cells, r1, a1);
  RouteCell* b = FindRing(cells, r2, a2);
  if (r1 == r2) {
    const float u = a->thetaUnit;
    const bool bClockwise = std::fabs(std::fmod(a1 + u, 360.0f) - a2) < 0.0001f;
    if (bClockwise) {
      a->open |= kWallR;
      b->open |= kWallL;
    } else {
      a->open |= kWallL;
      b->open |= kWallR;
    }
    return;
  }
  RouteCell* inner = r1 < r2 ? a : b;
  RouteCell* outer = r1 < r2 ? b : a;
  inner->open |= kWallT;
  outer->open |= kWallB;
}

// A board view over a table of circular or rectangular cells: the point
// lookup takes the nearest untaken cell centre within `reach`.
class TableBoardView : public HintBoardView {
 public:
  TableBoardView(std::vector<RouteCell> cells, int rows, float reach = 0.33f)
      : cells_(std::move(cells)), rows_(rows), reach_(reach) {
    ResetLookup();
  }
  void ResetLookup() override { taken_.assign(cells_.size(), false); }
  int TakeCellAt(const HintPoint& p) override {
    int best = -1;
    float bestD = reach_;
    for (size_t i = 0; i < cells_.size(); ++i) {
      if (taken_[i]) continue;
      const float d = PlaneDistance(cells_[i].point, p);
      if (d < bestD) {
        bestD = d;
        best = static_cast<int>(i);
      }
    }
    if (best >= 0) taken_[static_cast<size_t>(best)] = true;
    return best;
  }
  HintPoint CellPosition(int cell) const override { return at(cell).point; }
  int CellByXY(int radius, float angle) const override {
    for (size_t i = 0; i < cells_.size(); ++i)
      if (cells_[i].radius == radius && std::fabs(cells_[i].angle - angle) < 0.0001f)
        return static_cast<int>(i);
    return -1;
  }
  RingCellInfo Ring(int cell) const override {
    const RouteCell& c = at(cell);
    return {c.radius,
            c.angle,
            c.thetaUnit,
            0.3f,
            (c.open & kWallL) != 0,
            (c.open & kWallR) != 0,
            (c.open & kWallT) != 0,
            (c.open & kWallB) != 0};
  }
  HintPoint Center(int cell) const override { return Spot(cell, 0.5f); }
  HintPoint LeftCenter(int cell) const override { return Spot(cell, 0.25f); }
  HintPoint RightCenter(int cell) const override { return Spot(cell, 0.75f); }
  bool IsBranchRing(int radius) const override { return RouteGraph::IsBranchRing(radius, rows_); }

  const std::vector<RouteCell>& cells() const { return cells_; }

 private:
  const RouteCell& at(int cell) const { return cells_[static_cast<size_t>(cell)]; }
  HintPoint Spot(int cell, float part) const {
    const RouteCell& c = at(cell);
    if (c.radius == 1) return {};
    return RingPoint((c.radius - 0.5f) * 0.3f, c.angle + part * c.thetaUnit);
  }
  std::vector<RouteCell> cells_;
  std::vector<bool> taken_;
  int rows_;
  float reach_;
};

}  // namespace hinttest
