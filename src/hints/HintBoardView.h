#pragma once
// The questions the hint line asks about the board. Cells are numbered by the
// view (-1 is "no cell"); the game's view answers from the board registry, a
// test can answer from a table.
#include "hints/HintPoint.h"

// A circular cell as the hint line sees it.
struct RingCellInfo {
  int radius = 0;
  float angle = 0.0f;
  float thetaUnit = 0.0f;
  float radiusUnit = 0.3f;
  bool openL = false;  // radial wall at the sector start
  bool openR = false;  // radial wall at the sector end
  bool openT = false;  // outer arc
  bool openB = false;  // inner arc
};

class HintBoardView {
 public:
  virtual ~HintBoardView() = default;

  // Starts a fresh point lookup: every cell can be found once again.
  virtual void ResetLookup() = 0;
  // The cell at a point, taken out of the lookup (found at most once until
  // the next ResetLookup), or -1.
  virtual int TakeCellAt(const HintPoint& p) = 0;
  // World position of a rectangular or hexagonal cell.
  virtual HintPoint CellPosition(int cell) const = 0;

  // Circular boards.
  virtual int CellByXY(int radius, float angle) const = 0;
  virtual RingCellInfo Ring(int cell) const = 0;
  virtual HintPoint Center(int cell) const = 0;       // middle of the sector
  virtual HintPoint LeftCenter(int cell) const = 0;   // at a quarter of it
  virtual HintPoint RightCenter(int cell) const = 0;  // at three quarters
  virtual bool IsBranchRing(int radius) const = 0;
};
