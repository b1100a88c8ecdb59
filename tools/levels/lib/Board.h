#pragma once
// The shape of a board of one maze kind: its cells, in the order the game's
// builders make them, and every passage that could be opened between two
// neighbouring cells, with the wall each of the two cells lists when the
// passage is open.
#include <cstdint>
#include <string>
#include <vector>

namespace levels {

enum class Kind { Grid = 0, Hex = 1, Circular = 2 };

// The wall names of the level files, in the order the files list them.
enum class Side : std::uint8_t {
  Right,
  Top,
  Left,
  Bottom,
  TopLeft,
  TopRight,
  BottomLeft,
  BottomRight,
  None
};
constexpr int kSideCount = 8;

const char* sideKey(Side s);     // "right", "top_left", ...
const char* kindName(Kind k);    // "grid", "hex", "circular"
bool kindReads(Kind k, Side s);  // whether boards of this kind read that list

// A cell's coordinates. Grid: column and row from 1 (row 1 at the bottom).
// Hex: place in row and row, from 0. Circular: ring from 1 and the sector's
// index within its ring (its start angle is index x sector width).
struct CellPos {
  int x = 0;
  int y = 0;
  bool operator==(const CellPos&) const = default;
};

struct Passage {
  int a = -1, b = -1;       // cell indexes
  Side sideA = Side::None;  // wall of a that is listed open; None: not listed
  Side sideB = Side::None;
};

struct Point {
  double x = 0, y = 0;
};

class Board {
 public:
  static Board grid(int columns, int rows);
  static Board hex(int size);
  static Board circular(int rings);

  Kind kind() const { return kind_; }
  int sizeX() const { return sizeX_; }  // level size "x"
  int sizeY() const { return sizeY_; }  // level size "y"
  int cellCount() const { return static_cast<int>(cells_.size()); }
  const CellPos& cell(int i) const { return cells_[i]; }
  bool playable(int i) const { return playable_[i] != 0; }
  int playableCount() const { return playableCount_; }
  const std::vector<Passage>& passages() const { return passages_; }
  const std::vector<int>& passagesOf(int cell) const { return incident_[cell]; }

  // Index of the cell at these coordinates, or -1 when the board has none.
  int find(int x, int y) const;
  // The neighbour of a cell through one of its walls (the passage index),
  // or -1. On circular branch rings "top" leads nowhere: the way out goes
  // through the outer cells' bottom walls.
  int passageThrough(int cell, Side side) const;

  // Hexagonal row lengths; circular sector tables.
  int hexRowLength(int row) const;
  static int ringSectors(int ring);
  static double sectorWidth(int ring);  // degrees, the game's table
  // The game's branch-ring test: the ring outside has twice as many cells
  // (and the ring is inside the board's bound "y").
  bool isBranchRing(int ring) const;

  // Centre of a cell in world units, as the builders lay the board out.
  Point centre(int cell) const;
  // Text of a cell's position the way the level files write it, e.g.
  // "(3, 4)" or "(5, 22.5)".
  std::string posText(int cell) const;
  double angleOf(int cell) const;  // circular: start angle in degrees

 private:
  void addPassage(int a, Side sa, int b, Side sb);
  void finish();

  Kind kind_ = Kind::Grid;
  int sizeX_ = 0, sizeY_ = 0;
  std::vector<CellPos> cells_;
  std::vector<std::uint8_t> playable_;
  int playableCount_ = 0;
  std::vector<Passage> passages_;
  std::vector<std::vector<int>> incident_;
  std::vector<int> rowStart_;  // hex rows / circular rings: first cell index
};

// Which passages of a board are open.
struct MazeLayout {
  const Board* board = nullptr;
  std::vector<std::uint8_t> open;

  explicit MazeLayout(const Board& b) : board(&b), open(b.passages().size(), 0) {}
  // Cells joined to `cell` by open passages.
  void neighbours(int cell, std::vector<int>& out) const;
  int degree(int cell) const;
};

}  // namespace levels
