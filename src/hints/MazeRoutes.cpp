/*
 * Turns the maze registry's cells into the route graph and carries points to and from event path
 * nodes. The graph knows a cell by its place in one cell list, so building, comparing and looking
 * up all choose that list the same way. A caller first checks whether its graph still matches the
 * board, rebuilds it if not, and then translates cells into indices.
 */
#include "hints/MazeRoutes.h"

#include <cmath>

namespace MazeRoutes {
namespace {

// Positions in this list are the graph's indices. Once allCellScripts has entries it takes over,
// so an index taken while boardCells was in use need not name the same cell.
const std::vector<CellScript*>& CellsOf(const Maze& maze) {
  return maze.allCellScripts.empty() ? maze.boardCells : maze.allCellScripts;
}

// Packs the walls into the layout of RouteCell::open, so that one comparison covers all eight; a
// cell open only at L and T gives kWallL | kWallT.
std::uint8_t OpenBits(const CellScript& c) {
  std::uint8_t bits = 0;
  const std::pair<Wall, RouteWall> walls[] = {
      {Wall::L, kWallL},   {Wall::R, kWallR},   {Wall::T, kWallT},   {Wall::B, kWallB},
      {Wall::TL, kWallTL}, {Wall::TR, kWallTR}, {Wall::BL, kWallBL}, {Wall::BR, kWallBR}};
  for (auto [w, bit] : walls)
    if (c.IsWallOpen(w)) bits |= bit;
  return bits;
}

}  // namespace

RouteBoardKind KindOf(MazeType type) {
  switch (type) {
    case MazeType::Hex:
      return RouteBoardKind::Hex;
    case MazeType::Circular:
      return RouteBoardKind::Circular;
    case MazeType::Grid:
    default:
      return RouteBoardKind::Grid;
  }
}

HintPoint RoutePointOf(const CellScript& cell, MazeType type) {
  bm::Vec2f p = cell.position;
  if (type == MazeType::Circular) {
    p = cell.radius <= 1 ? Maze::GetCellMoveCenter(cell) : Maze::GetCellCenter(cell);
  }
  return {p.x, p.y, 0.0f};
}

void BuildGraph(const Maze& maze, RouteGraph& graph) {
  const auto& cells = CellsOf(maze);
  std::vector<HintPoint> points;
  points.reserve(cells.size());
  int hexRows = 0;
  for (const CellScript* c : cells) {
    points.push_back(RoutePointOf(*c, maze.mazeType));
    // Rows count from 0, so a highest y of 6 means 7 rows.
    if (c->y + 1 > hexRows) hexRows = c->y + 1;
  }
  // Hexagonal rows are counted from the board itself; circular boards bound
  // the branch-ring test by the registry's row count, as the token does.
  const int rows = maze.mazeType == MazeType::Hex ? hexRows : maze.rows;
  graph.Build(Maze::ModelOf(cells, rows), points);
}

bool GraphMatches(const Maze& maze, const RouteGraph& graph) {
  const auto& cells = CellsOf(maze);
  const auto& known = graph.cells();
  if (cells.size() != known.size()) return false;
  for (size_t i = 0; i < cells.size(); ++i) {
    const CellScript& c = *cells[i];
    const RouteCell& r = known[i];
    // Angles are compared exactly, so even a tiny change makes the graph stale. Cell positions
    // take no part in the test.
    if (c.x != r.x || c.y != r.y || c.radius != r.radius || c.angle != r.angle ||
        c.preCollapseWallT != r.preCollapseWallT || OpenBits(c) != r.open)
      return false;
  }
  return true;
}

int IndexOf(const Maze& maze, const CellScript* cell) {
  const auto& cells = CellsOf(maze);
  for (size_t i = 0; i < cells.size(); ++i)
    if (cells[i] == cell) return static_cast<int>(i);
  return -1;
}

pEventBus::PathNode ToNode(const HintPoint& p) {
  // Rounds to the nearest thousandth instead of cutting off: 0.2996 becomes 300, which ToPoint
  // reads back as 0.3.
  return {static_cast<std::int32_t>(std::lround(p.x * 1000.0f)),
          static_cast<std::int32_t>(std::lround(p.y * 1000.0f)),
          static_cast<std::int32_t>(std::lround(p.z * 1000.0f))};
}

HintPoint ToPoint(const pEventBus::PathNode& n) {
  return {static_cast<float>(n.x) / 1000.0f, static_cast<float>(n.y) / 1000.0f, 0.0f};
}

std::vector<pEventBus::PathNode> ToNodes(const std::vector<HintPoint>& points) {
  std::vector<pEventBus::PathNode> nodes;
  nodes.reserve(points.size());
  for (const auto& p : points) nodes.push_back(ToNode(p));
  return nodes;
}

}  // namespace MazeRoutes
