#pragma once
// Where the cells of each board kind go, what they are called and which of
// their walls the level opens. The board builders turn these into objects;
// the rule tests and benchmarks use them directly.
#include <cstdint>
#include <string>
#include <vector>

#include "board/BoardMath.h"
#include "board/CellScript.h"

struct GridPos {
  int x = 0, y = 0;
};
struct RingPos {
  int radius = 0;
  float angle = 0.0f;
};

// The cells a level lists under one side. The layouts find each listed cell
// by its coordinates (integers on rectangular and hexagonal boards, ring and
// angle within 0.00001 on circular boards); a position that names no cell
// opens nothing.
class PosSet {
 public:
  void Add(GridPos p) { grid_.push_back(p); }
  void Add(RingPos p) { ring_.push_back(p); }
  bool empty() const { return grid_.empty() && ring_.empty(); }
  const std::vector<GridPos>& grid() const { return grid_; }
  const std::vector<RingPos>& ring() const { return ring_; }

 private:
  std::vector<GridPos> grid_;
  std::vector<RingPos> ring_;
};

// The open walls of a level, by side, as lists of the cells whose own wall on
// that side is open.
struct OpenWalls {
  PosSet right, left, top, bottom, topLeft, topRight, bottomLeft, bottomRight;
};

struct CellPlan {
  CellKind kind = CellKind::Grid;
  int x = 0, y = 0;
  int radius = 0;
  float angle = 0.0f, thetaUnit = 0.0f, radiusUnit = 0.0f;
  bm::Vec2f position{};
  float rotationDeg = 0.0f;  // circular cells are turned clockwise by their start
  std::string name;
  uint8_t openMask = 0;  // bit per Wall
  bool preCollapseWallT = false;
  bool Open(Wall w) const { return (openMask >> static_cast<int>(w)) & 1u; }
};

struct BoardPlan {
  int columns = 0, rows = 0;    // what the builder laid out (grid: at least 4 x 4)
  std::vector<CellPlan> cells;  // in creation order
};

namespace BoardLayout {

// Columns left to right from 1, rows bottom to top from 1, made column by
// column; cellSize is the side of a cell.
BoardPlan Grid(int columns, int rows, const OpenWalls& open, float cellSize = 1.0f);
// Rows from 0 at the bottom, each shifted half a cell against its neighbours;
// scale is the cell template's scale (neighbours 4/3 apart, rows 1.15 apart).
BoardPlan Hex(int size, const OpenWalls& open, float scale = 1.0f);
// Rings from the centre, sectors by rising start angle; ring width 0.3.
BoardPlan Circular(int size, const OpenWalls& open);

// The board model of a plan (cell i of the model is plan cell i); `rows` as
// MazeModel takes it.
MazeModel Model(const BoardPlan& plan, int rows);

// Shortest text of a float as the level tools print it (22.5, 3, 2.8125).
std::string FloatText(float v);

}  // namespace BoardLayout
