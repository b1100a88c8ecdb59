#pragma once
// The route search: the board's cells as a graph whose edges are the ways
// out of each cell the board model gives, searched breadth first. The graph
// is built once per board; a search allocates nothing after the first.
#include <cstdint>
#include <vector>

#include "board/MazeModel.h"
#include "hints/HintPoint.h"

enum class RouteBoardKind { Grid, Hex, Circular };

// Wall bits of RouteCell::open: the bit of each Wall.
enum RouteWall : std::uint8_t {
  kWallL = 1u << static_cast<int>(Wall::L),
  kWallR = 1u << static_cast<int>(Wall::R),
  kWallT = 1u << static_cast<int>(Wall::T),
  kWallB = 1u << static_cast<int>(Wall::B),
  kWallTL = 1u << static_cast<int>(Wall::TL),
  kWallTR = 1u << static_cast<int>(Wall::TR),
  kWallBL = 1u << static_cast<int>(Wall::BL),
  kWallBR = 1u << static_cast<int>(Wall::BR),
};

// What the search needs to know about one cell: the cell of the board model
// (coordinates; `open` holds RouteWall bits) and the point handed out for it.
struct RouteCell : ModelCell {
  HintPoint point;
};

class RouteGraph {
 public:
  // `rows`: the hexagonal board's number of rows, or the circular board's
  // bound of the branch-ring test; not used on rectangular boards.
  void Build(RouteBoardKind kind, std::vector<RouteCell> cells, int rows);
  // The same from the board model, with the point handed out for each cell.
  void Build(MazeModel model, const std::vector<HintPoint>& points);

  // Shortest route from cell `from` to cell `to` as cell indices, both ends
  // included; empty when there is none (or an index is out of range).
  const std::vector<int>& FindRoute(int from, int to) const;

  // The points of the cells of FindRoute, in order.
  std::vector<HintPoint> FindRoutePoints(int from, int to) const;

  // Index of the cell with these coordinates, or -1.
  int GridCell(int x, int y) const;
  int RingCell(int radius, float angle) const;

  const std::vector<RouteCell>& cells() const { return cells_; }
  // Moves out of a cell (the cells it leads to).
  std::vector<int> Neighbours(int cell) const;
  bool empty() const { return cells_.empty(); }

  // Sector width of a ring and the branch-ring test of circular boards.
  static float RingWidth(int radius);
  static bool IsBranchRing(int radius, int rows);

 private:
  std::vector<RouteCell> cells_;
  MazeModel model_;
  std::vector<int> firstEdge_;  // edges of cell c: edges_[firstEdge_[c] .. firstEdge_[c+1])
  std::vector<int> edges_;

  mutable std::vector<int> prev_;
  mutable std::vector<int> queue_;
  mutable std::vector<int> route_;
};
