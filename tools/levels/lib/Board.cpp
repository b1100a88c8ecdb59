/*
 * Turns a cell index into what the tool draws and prints, and answers which cells are joined in a
 * carved maze. The board shape supplies the cells and passages, and the layout adds one open flag
 * for each passage, under the same index. The layout only points to its board, so the board has to
 * outlive it.
 */
#include "Board.h"

#include <cmath>
#include <cstdio>

namespace levels {

BoardShape shapeOf(MazeKind kind, int sizeX, int sizeY) {
  switch (kind) {
    case MazeKind::Grid:
      break;
    case MazeKind::Hex:
      return BoardShape::Hex(sizeX);
    case MazeKind::Circular:
      return BoardShape::Circular(sizeX);
  }
  return BoardShape::Grid(sizeX, sizeY);
}

double angleOf(const BoardShape& b, int cell) {
  const ShapeCell c = b.cell(cell);
  return c.y * static_cast<double>(BoardShape::SectorWidth(c.x));
}

Point centreOf(const BoardShape& b, int cell) {
  const ShapeCell c = b.cell(cell);
  const int sizeX = b.sizeX(), sizeY = b.sizeY();
  switch (b.kind()) {
    case MazeKind::Grid:
      // Columns and rows count from 1 and the board is centred on 0: with 5 columns, column 1 lies
      // at -2 and column 5 at 2.
      return {0.5 - sizeX * 0.5 + (c.x - 1), 0.5 - sizeY * 0.5 + (c.y - 1)};
    case MazeKind::Hex: {
      const double cw = 4.0 / 3.0, ch = 1.15;
      const int columns = sizeX / 2 + 1, half = sizeX / 2;
      const double x0 = cw * 0.5 - cw * ((columns + 1) * 0.5);
      const double y0 = ch * 0.5 - ch * (sizeX * 0.5);
      // Rows count from 0, and each row away from the middle one starts 2/3 further right, half a
      // cell. On size 5, cell (2, 2) gets shift 1 and lands on (0, 0).
      const int shift = c.y > half ? sizeX - c.y - 2 : c.y - 1;
      return {x0 + shift * (-2.0 / 3.0) + c.x * cw, y0 + c.y * ch};
    }
    case MazeKind::Circular: {
      if (c.x == 1) return {0, 0};
      const double d = (c.x - 0.5) * 0.3;
      const double a =
          (angleOf(b, cell) + 0.5 * static_cast<double>(BoardShape::SectorWidth(c.x))) * M_PI /
          180.0;
      // Sine gives x and cosine y, so angle 0 points up and angles grow clockwise.
      return {d * std::sin(a), d * std::cos(a)};
    }
  }
  return {};
}

std::string posText(const BoardShape& b, int cell) {
  const ShapeCell c = b.cell(cell);
  char buf[64];
  if (b.kind() == MazeKind::Circular)
    std::snprintf(buf, sizeof buf, "(%d, %g)", c.x, angleOf(b, cell));
  else
    std::snprintf(buf, sizeof buf, "(%d, %d)", c.x, c.y);
  return buf;
}

void MazeLayout::neighbours(int cell, std::vector<int>& out) const {
  out.clear();
  for (int p : board->passagesOf(cell)) {
    if (!open[p]) continue;
    const auto& ps = board->passages()[p];
    out.push_back(ps.a == cell ? ps.b : ps.a);
  }
}

int MazeLayout::degree(int cell) const {
  int d = 0;
  // Flags are added up as numbers, so open may hold only 0 and 1.
  for (int p : board->passagesOf(cell)) d += open[p];
  return d;
}

}  // namespace levels
