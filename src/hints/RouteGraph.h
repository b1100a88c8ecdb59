#pragma once
// The route search: the board's cells as a graph whose edges are the moves
// the token can make through open walls, searched breadth first. The graph is
// built once per board; a search allocates nothing after the first.
#include <cstdint>
#include <vector>

#include "hints/HintPoint.h"

enum class RouteBoardKind { Grid, Hex, Circular };

// Wall bits of RouteCell::open.
enum RouteWall : std::uint8_t {
  kWallL = 1,
  kWallR = 2,
  kWallT = 4,
  kWallB = 8,
  kWallTL = 16,
  kWallTR = 32,
  kWallBL = 64,
  kWallBR = 128,
};

// What the search needs to know about one cell.
struct RouteCell {
  int x = 0;           // column (rectangular, from 1) or place in row (hexagonal, from 0)
  int y = 0;           // row (rectangular from 1, hexagonal from 0)
  int radius = 0;      // circular ring, from 1
  float angle = 0.0f;  // circular sector start, degrees clockwise from up
  float thetaUnit = 0.0f;
  bool preCollapseWallT = false;
  std::uint8_t open = 0;  // RouteWall bits of the open walls
  HintPoint point;        // the point handed out for this cell
};

class RouteGraph {
 public:
  // `rows`: the hexagonal board's number of rows, or the circular board's
  // bound of the branch-ring test; not used on rectangular boards.
  void Build(RouteBoardKind kind, std::vector<RouteCell> cells, int rows);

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
  std::vector<int> firstEdge_;  // edges of cell c: edges_[firstEdge_[c] .. firstEdge_[c+1])
  std::vector<int> edges_;
  std::vector<std::int64_t> keys_;  // sorted coordinate keys
  std::vector<int> keyCells_;       // the cell of each key

  mutable std::vector<int> prev_;
  mutable std::vector<int> queue_;
  mutable std::vector<int> route_;

  static std::int64_t GridKey(int x, int y);
  static std::int64_t RingKey(int radius, float angle);
  int Lookup(std::int64_t key) const;
  void AddMovesOf(RouteBoardKind kind, int c, int rows, std::vector<int>& out) const;
};
