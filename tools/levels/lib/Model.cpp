#include "Model.h"

#include <cmath>

#include "board/MazeGeometry.h"

namespace levels {
namespace {

Wall wallOf(Side s) {
  switch (s) {
    case Side::Right:
      return Wall::R;
    case Side::Top:
      return Wall::T;
    case Side::Left:
      return Wall::L;
    case Side::Bottom:
      return Wall::B;
    case Side::TopLeft:
      return Wall::TL;
    case Side::TopRight:
      return Wall::TR;
    case Side::BottomLeft:
      return Wall::BL;
    case Side::BottomRight:
    case Side::None:
      break;
  }
  return Wall::BR;
}

}  // namespace

MazeModel modelOf(const MazeLayout& maze) {
  const Board& b = *maze.board;
  std::vector<ModelCell> cells(static_cast<size_t>(b.cellCount()));
  MazeType kind = MazeType::Grid;
  int rows = 0;
  switch (b.kind()) {
    case Kind::Grid:
      break;
    case Kind::Hex:
      kind = MazeType::Hex;
      rows = b.sizeX();
      break;
    case Kind::Circular:
      kind = MazeType::Circular;
      rows = b.sizeY();
      break;
  }
  for (int i = 0; i < b.cellCount(); ++i) {
    ModelCell& m = cells[static_cast<size_t>(i)];
    const CellPos c = b.cell(i);
    const Point p = b.centre(i);
    m.position = {static_cast<float>(p.x), static_cast<float>(p.y)};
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
    if (c.x >= 2 && b.isBranchRing(c.x)) {
      m.preCollapseWallT = true;
      m.SetOpen(Wall::T, true);
    }
  }
  for (size_t p = 0; p < b.passages().size(); ++p) {
    if (!maze.open[p]) continue;
    const Passage& ps = b.passages()[p];
    if (ps.sideA != Side::None) cells[static_cast<size_t>(ps.a)].SetOpen(wallOf(ps.sideA), true);
    if (ps.sideB != Side::None) cells[static_cast<size_t>(ps.b)].SetOpen(wallOf(ps.sideB), true);
  }
  return MazeModel(kind, rows, std::move(cells));
}

}  // namespace levels
