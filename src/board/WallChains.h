#pragma once
// The standing walls of a board as few long lines: every wall piece once
// (a wall two cells share is one piece; an arc is cut where the walls of the
// ring inside or outside meet it), joined end to end through every point
// where exactly two pieces meet, and through the straightest pairs at points
// where more meet. Drawn with round joins of the wall's width and round caps
// where they are asked for, the chains cover exactly what the pieces drawn
// one by one with round caps would cover, with far fewer triangles: an end
// at a point where other walls meet needs no cap, as a chain passes through
// that point and its round join covers the cap's half disc.
#include <vector>

#include "board/CellScript.h"
#include "engine/Math.h"

namespace WallChains {

struct Chain {
  std::vector<engine::Vec2> points;
  bool loop = false;  // the last point joins the first
  // Round caps at the first and last point: where a wall really ends.
  bool capStart = false, capEnd = false;
};

// The chains of the walls of `cells` (board space); `cellSize` is the side of
// a rectangular cell.
std::vector<Chain> Join(const std::vector<CellScript*>& cells, float cellSize);

}  // namespace WallChains
