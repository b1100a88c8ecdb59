#pragma once
// The level tool's mazes, carved on the game's own board shapes
// (data/BoardShape.h: the cells in the order the builders make them and every
// passage that can be opened between two neighbours): which passages a maze
// opens, and where the tool draws and names a cell.
#include <cstdint>
#include <string>
#include <vector>

#include "data/BoardShape.h"

namespace levels {

// The shape of a level's board from the level's kind and size.
BoardShape shapeOf(MazeKind kind, int sizeX, int sizeY);

struct Point {
  double x = 0, y = 0;
};

// Centre of a cell in world units, as the builders lay the board out (in
// double precision: the board pictures are drawn from it).
Point centreOf(const BoardShape& b, int cell);
// Start angle of a circular cell in degrees.
double angleOf(const BoardShape& b, int cell);
// Text of a cell's position the way the level files write it, e.g. "(3, 4)"
// or "(5, 22.5)".
std::string posText(const BoardShape& b, int cell);

// Which passages of a board are open.
struct MazeLayout {
  const BoardShape* board = nullptr;
  std::vector<std::uint8_t> open;

  explicit MazeLayout(const BoardShape& b) : board(&b), open(b.passages().size(), 0) {}
  // Cells joined to `cell` by open passages.
  void neighbours(int cell, std::vector<int>& out) const;
  int degree(int cell) const;
};

}  // namespace levels
