/*
 * Computes a board as plain data: the place, name and open walls of its cells. Grid, Hex and
 * Circular first add the cells in the order BoardCells lists them, then look up the positions in
 * OpenWalls and set bits in the cells' masks. That shared order matters, because the index
 * BoardCells returns for a position is used directly as an index into the plan. Model copies a
 * plan into a MazeModel with the same numbering.
 */
#include "board/BoardLayout.h"

#include <charconv>
#include <cmath>
#include <initializer_list>
#include <span>
#include <utility>

#include "board/MazeGeometry.h"
#include "data/BoardShape.h"

namespace BoardLayout {

std::string FloatText(float v) {
  char buf[32];
  // to_chars gives the shortest digits that read back as the same float and ignores the locale, so
  // names built from it do not vary with the system's decimal sign.
  auto r = std::to_chars(buf, buf + sizeof buf, v);
  return std::string(buf, r.ptr);
}

namespace {
uint8_t Bit(Wall w) {
  return static_cast<uint8_t>(1u << static_cast<int>(w));
}

// Opens wall `w` of the plan's cell that `cellOf` finds for each listed
// position (-1: none).
template <class List, class CellOf>
void OpenListed(BoardPlan& b, const List& list, Wall w, CellOf cellOf) {
  // Bits are added and not cleared here, so a position listed twice does no harm and one without a
  // cell is passed over.
  for (const auto& p : list)
    if (const int c = cellOf(p); c >= 0) b.cells[static_cast<size_t>(c)].openMask |= Bit(w);
}

// The same for each of `lists` on a rectangular or hexagonal plan, whose
// lists name cells by their coordinates.
template <class CellOf>
void OpenListedCells(BoardPlan& b, std::initializer_list<std::pair<const PosSet*, Wall>> lists,
                     CellOf cellOf) {
  for (const auto& [set, w] : lists) OpenListed(b, set->grid(), w, cellOf);
}
}  // namespace

BoardPlan Grid(int columns, int rows, const OpenWalls& open, float cellSize) {
  // Sizes of 3 or less become 4. The raised values are used for the cells, the lookup and the
  // plan's own columns and rows, so callers should read the size back from the plan.
  if (rows <= 3) rows = 4;
  if (columns <= 3) columns = 4;
  BoardPlan b;
  b.columns = columns;
  b.rows = rows;
  const BoardCells shape = BoardCells::Grid(columns, rows);
  b.cells.reserve(shape.cells().size());
  // Centre of the first cell, chosen so that the board is centred on the origin: 4 columns of side
  // 1 start at 0.5 - 2 = -1.5 and end at 1.5.
  float x0 = cellSize * 0.5f - cellSize * (static_cast<float>(columns) * 0.5f);
  float y0 = cellSize * 0.5f - cellSize * (static_cast<float>(rows) * 0.5f);
  for (const ShapeCell& at : shape.cells()) {
    CellPlan c;
    c.kind = CellKind::Grid;
    c.x = at.x;
    c.y = at.y;
    c.position = {x0 + static_cast<float>(at.x - 1) * cellSize,
                  y0 + static_cast<float>(at.y - 1) * cellSize};
    c.name = "Cell - X:" + std::to_string(at.x) + " Y:" + std::to_string(at.y);
    b.cells.push_back(std::move(c));
  }
  OpenListedCells(
      b,
      {{&open.left, Wall::L},
       {&open.right, Wall::R},
       {&open.top, Wall::T},
       {&open.bottom, Wall::B}},
      [columns, rows](GridPos p) { return BoardCells::GridIndex(columns, rows, p.x, p.y); });
  return b;
}

BoardPlan Hex(int size, const OpenWalls& open, float scale) {
  BoardPlan b;
  const int mazeColumns = size / 2 + 1;  // cells in the first row
  const int mazeRows = size;
  const int half = mazeRows / 2;
  float cellWidth = scale * 1.3333334f;
  float cellHeight = scale * 1.15f;
  float x0 = cellWidth * 0.5f - cellWidth * (static_cast<float>(mazeColumns + 1) * 0.5f);
  // Centres the rows on the origin: with size 5 and scale 1 they run from 0.575 - 2.875 = -2.3 up
  // to 2.3.
  float y0 = cellHeight * 0.5f - cellHeight * (static_cast<float>(mazeRows) * 0.5f);
  const BoardCells shape = BoardCells::Hex(size);
  // Row by row, its cells as the shape lists them.
  const std::span<const int> rowStarts = shape.rowStarts();
  for (int i = 0; i < mazeRows; ++i) {
    // Rows shift half a cell left up to the middle row and back after it.
    const int shift = i > half ? mazeRows - i - 2 : i - 1;
    // For size 5 the shifts are -1, 0, 1, 0, -1. At scale 1, where x0 is -2, column 0 then lies at
    // -1.33, -2, -2.67, -2 and -1.33.
    float startX = x0 + static_cast<float>(shift) * (-0.6666667f);
    float rowY = y0 + static_cast<float>(i) * cellHeight;
    for (int n = rowStarts[static_cast<size_t>(i)]; n < rowStarts[static_cast<size_t>(i) + 1];
         ++n) {
      const ShapeCell& at = shape.cell(n);
      CellPlan c;
      c.kind = CellKind::Hex;
      c.x = at.x;
      c.y = at.y;
      c.position = {startX + static_cast<float>(at.x) * cellWidth, rowY};
      c.name = "(" + std::to_string(at.x) + ", " + std::to_string(at.y) + ")";
      b.cells.push_back(std::move(c));
    }
  }
  OpenListedCells(b,
                  {{&open.left, Wall::L},
                   {&open.right, Wall::R},
                   {&open.topLeft, Wall::TL},
                   {&open.topRight, Wall::TR},
                   {&open.bottomLeft, Wall::BL},
                   {&open.bottomRight, Wall::BR}},
                  [rows = shape.rowStarts(), size](GridPos p) {
                    // The row is checked here because it picks the entry of the row table;
                    // RowIndex deals with the column.
                    return p.y < 0 || p.y >= size ? -1 : BoardCells::RowIndex(rows, p.y, p.x);
                  });
  // The length of the last row, not of the widest one in the middle.
  b.columns = mazeRows > 0 ? BoardCells::HexRowLength(size, mazeRows - 1) : mazeColumns;
  b.rows = mazeRows;
  return b;
}

MazeModel Model(const BoardPlan& plan, int rows) {
  std::vector<ModelCell> cells(plan.cells.size());
  // The kind is taken from the cells, so a plan without cells counts as a rectangular board.
  MazeType kind = MazeType::Grid;
  for (size_t i = 0; i < plan.cells.size(); ++i) {
    const CellPlan& c = plan.cells[i];
    ModelCell& m = cells[i];
    m.x = c.x;
    m.y = c.y;
    m.radius = c.radius;
    m.angle = c.angle;
    m.thetaUnit = c.thetaUnit;
    m.radiusUnit = c.radiusUnit;
    m.position = c.position;
    m.preCollapseWallT = c.preCollapseWallT;
    m.open = c.openMask;
    if (c.kind == CellKind::Hex) kind = MazeType::Hex;
    if (c.kind == CellKind::Circular) kind = MazeType::Circular;
  }
  return MazeModel(kind, rows, std::move(cells));
}

BoardPlan Circular(int size, const OpenWalls& open) {
  BoardPlan b;
  b.columns = size;
  b.rows = size;
  const float radiusUnit = MazeGeometry::kRadiusUnit;
  const BoardCells shape = BoardCells::Circular(size);
  // Ring by ring (ring i + 1), its cells as the shape lists them.
  const std::span<const int> ringStarts = shape.rowStarts();
  for (int i = 0; i < size; ++i) {
    float theta = MazeGeometry::IntersectionRadiusAngle(i + 1);
    // Ring i + 1 lies at i ring widths from the centre, so the cells of ring 1 are all placed at
    // the centre itself.
    float r = radiusUnit * static_cast<float>(i);
    for (int n = ringStarts[static_cast<size_t>(i)]; n < ringStarts[static_cast<size_t>(i) + 1];
         ++n) {
      float s = theta * static_cast<float>(shape.cell(n).y);
      // Board angles run clockwise from up, cos and sin counterclockwise from the right. A start
      // of 0 becomes 90 degrees and points up; a start of 90 becomes 0 and points right.
      float alpha = (90.0f - s) / 180.0f * bm::kPi;
      CellPlan c;
      c.kind = CellKind::Circular;
      c.position = {r * std::cos(alpha), r * std::sin(alpha)};
      c.rotationDeg = -s;
      // Gives the ring number i + 1 again: with a width of 0.3 and i = 2, (0.6 + 0.3) / 0.3 = 3.
      // Rounding absorbs the float error.
      c.radius = static_cast<int>(std::lround((r + 0.3f) / radiusUnit));
      c.radiusUnit = radiusUnit;
      c.angle = s;
      c.thetaUnit = theta;
      c.name = "(" + std::to_string(c.radius) + "," + FloatText(s) + ")/" + FloatText(theta);
      // Where the next ring has narrower sectors, one cell borders several outer ones, so its own
      // outer wall is opened in advance and the flag records it. With sectors of 22.5 and then
      // 11.25 degrees the difference is 11.25, well over the limit of 1. The outermost ring has no
      // next ring, and ring 1 stays closed.
      if (c.radius < size && c.radius >= 2 &&
          std::fabs(theta - MazeGeometry::IntersectionRadiusAngle(c.radius + 1)) > 1.0f) {
        c.openMask |= Bit(Wall::T);
        c.preCollapseWallT = true;
      }
      b.cells.push_back(std::move(c));
    }
  }
  // A listed position names the cell of its ring whose start it is (within
  // 0.00001); ring 1 keeps its walls.
  auto open1 = [&](const PosSet& set, Wall w) {
    OpenListed(b, set.ring(), w, [&, rings = shape.rowStarts()](RingPos p) {
      if (p.radius < 2 || p.radius > size) return -1;
      // No ring has 360 cells: RowIndex checks the ring's own count.
      const long k = std::lround(p.angle / MazeGeometry::IntersectionRadiusAngle(p.radius));
      // The range is checked before the cast to int. With sectors of 22.5 degrees an angle of 45
      // gives k = 2. So does 44, which the comparison below then turns away because the cell
      // starts at 45.
      const int c =
          k < 0 || k >= 360 ? -1 : BoardCells::RowIndex(rings, p.radius - 1, static_cast<int>(k));
      return c >= 0 && std::fabs(b.cells[static_cast<size_t>(c)].angle - p.angle) < 0.00001f ? c
                                                                                             : -1;
    });
  };
  // These run after the cells are in place, since the lookup compares with their angles. The four
  // diagonal lists are not used on a ring board.
  open1(open.left, Wall::L);
  open1(open.right, Wall::R);
  open1(open.top, Wall::T);
  open1(open.bottom, Wall::B);
  return b;
}

}  // namespace BoardLayout
