#pragma once
// The shape of a board of one kind and size, before any wall is open: its
// cells, in the order the board builders make them, and every passage that
// can be opened between two neighbouring cells, with the wall of each of the
// two cells it goes through. The builders lay their cells out in this order,
// the level reader checks a level's walls against these passages and the
// level tool carves its mazes on them.
#include <cstdint>
#include <span>
#include <utility>
#include <vector>

#include "data/MazeKind.h"

// Walls of a cell. Rectangular cells use L, R, T, B; hexagonal cells L, R and
// the four slanted ones; circular cells L (radial wall at the sector start),
// R (radial wall at start + width), T (outer arc) and B (inner arc).
enum class Wall { L = 0, R, T, B, TL, TR, BL, BR };
inline constexpr int kWallCount = 8;

// The walls as level files name them ("right", "top_left", ...).
const char* WallKey(Wall w);
// The order level files list their walls in.
inline constexpr Wall kFileWalls[] = {Wall::R,  Wall::T,  Wall::L,  Wall::B,
                                      Wall::TL, Wall::TR, Wall::BL, Wall::BR};
// Whether cells of this kind have that wall (and its files list it).
bool KindHasWall(MazeKind kind, Wall w);

// A cell's coordinates. Rectangular: column and row from 1 (row 1 at the
// bottom). Hexagonal: place in its row and row, from 0. Circular: ring from 1
// and the sector's number within its ring from 0 (its start angle is that
// number times the ring's sector width).
struct ShapeCell {
  int x = 0;
  int y = 0;
  bool operator==(const ShapeCell&) const = default;
};

// A passage between two neighbouring cells: `a` is the left, lower or inner
// one, and the passage goes through its wall `wallA` and through `wallB` of
// `b`. A level opens it by listing either wall, with one exception: the way
// out of a circular branch-ring cell (whose ring has half as many cells as
// the ring outside) is the inner wall of each of its two outer cells; the
// builders keep the branch cell's own outer wall open, so listing that wall
// says nothing (`listedByA` false).
struct ShapePassage {
  int a = -1, b = -1;
  Wall wallA = Wall::R, wallB = Wall::L;
  bool listedByA = true;
};

// The cells alone, in the builders' order: rectangular boards column by
// column, bottom to top within a column; hexagonal boards row by row from the
// bottom, left to right within a row (rows grow by one cell up to the middle
// row and shrink after it); circular boards ring by ring from the centre,
// sectors by rising start angle.
class BoardCells {
 public:
  static BoardCells Grid(int columns, int rows);
  static BoardCells Hex(int size);
  static BoardCells Circular(int rings);

  MazeKind kind() const { return kind_; }
  // The level's size: columns and rows; or the hexagonal size (rows), or the
  // rings, twice.
  int sizeX() const { return sizeX_; }
  int sizeY() const { return sizeY_; }
  int cellCount() const { return static_cast<int>(cells_.size()); }
  const ShapeCell& cell(int i) const { return cells_[static_cast<std::size_t>(i)]; }
  const std::vector<ShapeCell>& cells() const { return cells_; }
  // Ring 1 of a circular board is two closed half discs the token never
  // enters; every other cell is part of the maze.
  bool playable(int i) const { return kind_ != MazeKind::Circular || cell(i).x >= 2; }
  int playableCount() const { return playableCount_; }

  // Index of the cell at these coordinates, or -1 when the board has none.
  int Find(int x, int y) const {
    switch (kind_) {
      case MazeKind::Grid:
        return GridIndex(sizeX_, sizeY_, x, y);
      case MazeKind::Hex:
        return y < 0 || y >= sizeX_ ? -1 : RowIndex(rowStart_, y, x);
      case MazeKind::Circular:
        return x < 1 || x > sizeX_ ? -1 : RowIndex(rowStart_, x - 1, y);
    }
    return -1;
  }

  // Find's lookups on what they need alone, for loops that cannot afford to
  // read the board again after each write (the compiler cannot tell a cell
  // it writes from the board's sizes). The cell (x, y) of a rectangular
  // board, or -1:
  static int GridIndex(int columns, int rows, int x, int y) {
    if (x < 1 || x > columns || y < 1 || y > rows) return -1;
    return (x - 1) * rows + (y - 1);
  }
  // Cell `i` of row `row` (a hexagonal row, or ring row + 1; from 0) of a
  // board whose rows start at `rowStarts` (the cell count last), or -1.
  static int RowIndex(std::span<const int> rowStarts, int row, int i) {
    const int first = rowStarts[static_cast<std::size_t>(row)];
    return i >= 0 && i < rowStarts[static_cast<std::size_t>(row) + 1] - first ? first + i : -1;
  }
  std::span<const int> rowStarts() const { return rowStart_; }

  // ---- the rules of the kinds

  // Cells in row `row` of a hexagonal board of `size` rows (0 outside it).
  static int HexRowLength(int size, int row) {
    const int half = size / 2;
    if (row < 0 || row >= size) return 0;
    return half + 1 + (row <= half ? row : 2 * half - row);
  }
  // How often a circular ring's cells have doubled since ring 1's two: 0 for
  // ring 1, 1 for ring 2, 2 for rings 3-4, 3 for 5-6, 4 for 7-11, 5 for
  // 12-21, 6 beyond.
  static int Doublings(int ring) {
    if (ring > 21) return 6;
    if (ring > 11) return 5;
    if (ring > 6) return 4;
    if (ring > 4) return 3;
    if (ring > 2) return 2;
    if (ring == 2) return 1;
    return 0;
  }
  // Sector width of a ring in degrees: 180 for ring 1, halving with each
  // doubling (2.8125 from ring 22 on).
  static float SectorWidth(int ring) {
    static constexpr float kWidths[] = {180.0f, 90.0f, 45.0f, 22.5f, 11.25f, 5.625f, 2.8125f};
    return kWidths[Doublings(ring)];
  }
  static int RingSectors(int ring) { return 2 << Doublings(ring); }
  // A ring inside the board's `rings` whose outer ring has twice as many
  // cells: its cells lead out into two cells each.
  static bool IsBranchRing(int ring, int rings) {
    return ring < rings && Doublings(ring + 1) != Doublings(ring);
  }
  // Coordinates of the hexagonal cell across wall `w` of (x, y), `half` the
  // middle row; false for a wall hexagonal cells do not have.
  static bool HexAcross(int x, int y, int half, Wall w, int& nx, int& ny) {
    switch (w) {
      case Wall::L:
        nx = x - 1;
        ny = y;
        return true;
      case Wall::R:
        nx = x + 1;
        ny = y;
        return true;
      case Wall::TL:
        nx = y >= half ? x - 1 : x;
        ny = y + 1;
        return true;
      case Wall::TR:
        nx = y >= half ? x : x + 1;
        ny = y + 1;
        return true;
      case Wall::BL:
        nx = y > half ? x : x - 1;
        ny = y - 1;
        return true;
      case Wall::BR:
        nx = y > half ? x + 1 : x;
        ny = y - 1;
        return true;
      default:
        return false;
    }
  }

 protected:
  BoardCells(MazeKind kind, int sizeX, int sizeY);
  // Makes the cells of a hexagonal board's rows or a circular board's rings
  // (row r from 0 has length(r) cells, cellAt(r, 0) first).
  template <class RowLength, class CellAt>
  void AddRows(int rows, RowLength length, CellAt cellAt);

  MazeKind kind_ = MazeKind::Grid;
  int sizeX_ = 0, sizeY_ = 0;
  std::vector<ShapeCell> cells_;
  // Hexagonal rows, circular rings: the index of each one's first cell, then
  // the cell count.
  std::vector<int> rowStart_;
  int playableCount_ = 0;
};

// The cells and the passages between them.
class BoardShape : public BoardCells {
 public:
  static BoardShape Grid(int columns, int rows);
  static BoardShape Hex(int size);
  static BoardShape Circular(int rings);

  // Every passage, and those of one cell (in the order of passages()).
  const std::vector<ShapePassage>& passages() const { return passages_; }
  std::span<const int> passagesOf(int cell) const {
    const auto from = static_cast<std::size_t>(incidentStart_[static_cast<std::size_t>(cell)]);
    const auto to = static_cast<std::size_t>(incidentStart_[static_cast<std::size_t>(cell) + 1]);
    return std::span<const int>(incident_).subspan(from, to - from);
  }
  // The passage a level opens by listing wall `w` of `cell`, or -1 (a wall on
  // the board's edge, or one that opens nothing: the outer wall of a branch
  // ring, the inner wall of ring 2, any wall of ring 1).
  int PassageThrough(int cell, Wall w) const;
  // Whether cell `to` can be reached from `from` through passages either of
  // whose cells lists its wall open (`open`: a bit per Wall for each cell; a
  // branch-ring cell's own outer wall counts too). The search is generous on
  // purpose: it refuses only levels no player could finish. Nothing is
  // reached from a cell that is not part of the maze.
  bool Reaches(std::span<const std::uint8_t> open, int from, int to) const;

 private:
  explicit BoardShape(BoardCells cells) : BoardCells(std::move(cells)) {}
  void Add(int a, Wall wallA, int b, Wall wallB, bool listedByA = true);
  void Index();

  std::vector<ShapePassage> passages_;
  // Passages of cell c: incident_[incidentStart_[c] .. incidentStart_[c + 1]).
  std::vector<int> incidentStart_, incident_;
};
