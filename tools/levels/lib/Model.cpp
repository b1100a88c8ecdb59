/*
 * Builds the game's own `MazeModel` straight from a carved maze, without going through a level
 * file. Cells keep the board's index order, which lets the second loop find both cells of a
 * passage by index and open their walls.
 */
#include "Model.h"

#include "board/MazeGeometry.h"

namespace levels {

MazeModel modelOf(const MazeLayout& maze) {
  const BoardShape& b = *maze.board;
  std::vector<ModelCell> cells(static_cast<size_t>(b.cellCount()));
  MazeType kind = MazeType::Grid;
  int rows = 0;
  switch (b.kind()) {
    case MazeKind::Grid:
      break;
    case MazeKind::Hex:
      kind = MazeType::Hex;
      rows = b.sizeX();
      break;
    case MazeKind::Circular:
      kind = MazeType::Circular;
      rows = b.sizeY();
      break;
  }
  for (int i = 0; i < b.cellCount(); ++i) {
    ModelCell& m = cells[static_cast<size_t>(i)];
    const ShapeCell c = b.cell(i);
    const Point p = centreOf(b, i);
    m.position = {static_cast<float>(p.x), static_cast<float>(p.y)};
    // Grid and hexagonal cells are placed by column and row; the ring and angle fields are filled
    // for circular boards only.
    if (kind != MazeType::Circular) {
      m.x = c.x;
      m.y = c.y;
      continue;
    }
    m.radius = c.x;
    m.thetaUnit = MazeGeometry::IntersectionRadiusAngle(c.x);
    m.angle = m.thetaUnit * static_cast<float>(c.y);
    m.radiusUnit = MazeGeometry::kRadiusUnit;
    // As the game lays a branch ring out: its way out is through the outer
    // cells' inner walls.
    if (c.x >= 2 && BoardShape::IsBranchRing(c.x, b.sizeY())) {
      m.preCollapseWallT = true;
      m.SetOpen(Wall::T, true);
    }
  }
  for (size_t p = 0; p < b.passages().size(); ++p) {
    if (!maze.open[p]) continue;
    const ShapePassage& ps = b.passages()[p];
    // Follows the same `listedByA` rule as `levelJson`, so the model opens the walls that the
    // level file would list.
    if (ps.listedByA) cells[static_cast<size_t>(ps.a)].SetOpen(ps.wallA, true);
    cells[static_cast<size_t>(ps.b)].SetOpen(ps.wallB, true);
  }
  return MazeModel(kind, rows, std::move(cells));
}

}  // namespace levels
