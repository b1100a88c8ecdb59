#include "board/BoardLayout.h"

#include <charconv>
#include <cmath>

#include "board/MazeGeometry.h"

namespace BoardLayout {

std::string FloatText(float v) {
  char buf[32];
  auto r = std::to_chars(buf, buf + sizeof buf, v);
  return std::string(buf, r.ptr);
}

namespace {
uint8_t Bit(Wall w) {
  return static_cast<uint8_t>(1u << static_cast<int>(w));
}
}  // namespace

BoardPlan Grid(int columns, int rows, const OpenWalls& open, float cellSize) {
  if (rows <= 3) rows = 4;
  if (columns <= 3) columns = 4;
  BoardPlan b;
  b.columns = columns;
  b.rows = rows;
  b.cells.reserve(static_cast<size_t>(columns) * static_cast<size_t>(rows));
  float x0 = cellSize * 0.5f - cellSize * (static_cast<float>(columns) * 0.5f);
  float y0 = cellSize * 0.5f - cellSize * (static_cast<float>(rows) * 0.5f);
  for (int i = 1; i <= columns; ++i) {
    for (int j = 1; j <= rows; ++j) {
      CellPlan c;
      c.kind = CellKind::Grid;
      c.x = i;
      c.y = j;
      c.position = {x0 + static_cast<float>(i - 1) * cellSize,
                    y0 + static_cast<float>(j - 1) * cellSize};
      c.name = "Cell - X:" + std::to_string(i) + " Y:" + std::to_string(j);
      b.cells.push_back(std::move(c));
    }
  }
  // Cells are made column by column: (x, y) is at (x - 1) * rows + (y - 1).
  auto open1 = [&](const PosSet& set, Wall w) {
    for (GridPos p : set.grid())
      if (p.x >= 1 && p.x <= columns && p.y >= 1 && p.y <= rows)
        b.cells[static_cast<size_t>(p.x - 1) * static_cast<size_t>(rows) +
                static_cast<size_t>(p.y - 1)]
            .openMask |= Bit(w);
  };
  open1(open.left, Wall::L);
  open1(open.right, Wall::R);
  open1(open.top, Wall::T);
  open1(open.bottom, Wall::B);
  return b;
}

BoardPlan Hex(int size, const OpenWalls& open, float scale) {
  BoardPlan b;
  int mazeColumns = size / 2 + 1;
  int mazeRows = size;
  float cellWidth = scale * 1.3333334f;
  float cellHeight = scale * 1.15f;
  float x0 = cellWidth * 0.5f - cellWidth * (static_cast<float>(mazeColumns + 1) * 0.5f);
  float y0 = cellHeight * 0.5f - cellHeight * (static_cast<float>(mazeRows) * 0.5f);
  int half = mazeRows / 2;
  int rowLength = mazeColumns - 1;
  std::vector<int> rowStart, rowLen;
  for (int i = 0; i < mazeRows; ++i) {
    int shift;
    if (i > half) {
      rowLength -= 1;
      shift = mazeRows - i - 2;
    } else {
      rowLength += 1;
      shift = i - 1;
    }
    float startX = x0 + static_cast<float>(shift) * (-0.6666667f);
    float rowY = y0 + static_cast<float>(i) * cellHeight;
    rowStart.push_back(static_cast<int>(b.cells.size()));
    rowLen.push_back(rowLength);
    for (int j = 0; j < rowLength; ++j) {
      CellPlan c;
      c.kind = CellKind::Hex;
      c.x = j;
      c.y = i;
      c.position = {startX + static_cast<float>(j) * cellWidth, rowY};
      c.name = "(" + std::to_string(j) + ", " + std::to_string(i) + ")";
      b.cells.push_back(std::move(c));
    }
    mazeColumns = rowLength;
  }
  auto open1 = [&](const PosSet& set, Wall w) {
    for (GridPos p : set.grid())
      if (p.y >= 0 && p.y < mazeRows && p.x >= 0 && p.x < rowLen[static_cast<size_t>(p.y)])
        b.cells[static_cast<size_t>(rowStart[static_cast<size_t>(p.y)]) + static_cast<size_t>(p.x)]
            .openMask |= Bit(w);
  };
  open1(open.left, Wall::L);
  open1(open.right, Wall::R);
  open1(open.topLeft, Wall::TL);
  open1(open.topRight, Wall::TR);
  open1(open.bottomLeft, Wall::BL);
  open1(open.bottomRight, Wall::BR);
  b.columns = mazeColumns;
  b.rows = mazeRows;
  return b;
}

MazeModel Model(const BoardPlan& plan, int rows) {
  std::vector<ModelCell> cells(plan.cells.size());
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
  std::vector<int> ringStart;
  for (int i = 0; i < size; ++i) {
    float theta = MazeGeometry::IntersectionRadiusAngle(i + 1);
    ringStart.push_back(static_cast<int>(b.cells.size()));
    for (int k = 0; static_cast<float>(k) < 360.0f / theta; ++k) {
      float s = theta * static_cast<float>(k);
      float r = radiusUnit * static_cast<float>(i);
      float alpha = (90.0f - s) / 180.0f * bm::kPi;
      CellPlan c;
      c.kind = CellKind::Circular;
      c.position = {r * std::cos(alpha), r * std::sin(alpha)};
      c.rotationDeg = -s;
      c.radius = static_cast<int>(std::lround((r + 0.3f) / radiusUnit));
      c.radiusUnit = radiusUnit;
      c.angle = s;
      c.thetaUnit = theta;
      c.name = "(" + std::to_string(c.radius) + "," + FloatText(s) + ")/" + FloatText(theta);
      if (c.radius < size && c.radius >= 2 &&
          std::fabs(theta - MazeGeometry::IntersectionRadiusAngle(c.radius + 1)) > 1.0f) {
        c.openMask |= Bit(Wall::T);
        c.preCollapseWallT = true;
      }
      b.cells.push_back(std::move(c));
    }
  }
  ringStart.push_back(static_cast<int>(b.cells.size()));
  // A listed position names the cell of its ring whose start it is (within
  // 0.00001); ring 1 keeps its walls.
  auto open1 = [&](const PosSet& set, Wall w) {
    for (RingPos p : set.ring()) {
      if (p.radius < 2 || p.radius > size) continue;
      float theta = MazeGeometry::IntersectionRadiusAngle(p.radius);
      long k = std::lround(p.angle / theta);
      int first = ringStart[static_cast<size_t>(p.radius - 1)],
          count = ringStart[static_cast<size_t>(p.radius)] - first;
      if (k < 0 || k >= count) continue;
      CellPlan& c = b.cells[static_cast<size_t>(first + k)];
      if (std::fabs(c.angle - p.angle) < 0.00001f) c.openMask |= Bit(w);
    }
  };
  open1(open.left, Wall::L);
  open1(open.right, Wall::R);
  open1(open.top, Wall::T);
  open1(open.bottom, Wall::B);
  return b;
}

}  // namespace BoardLayout
