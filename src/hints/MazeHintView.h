#pragma once
// The hint line's questions answered by the game's board registry.
#include <unordered_map>
#include <vector>

#include "board/Maze.h"
#include "hints/HintBoardView.h"

class MazeHintView : public HintBoardView {
 public:
  explicit MazeHintView(Maze& maze) : maze_(maze) {}

  // Refills the registry's lookup list (Maze::Init) and takes a fresh look
  // at the board's cells.
  void ResetLookup() override;
  // Rectangular and hexagonal boards ask the registry (GetCellByPos).
  // Circular boards apply the registry's rule (near one of the cell's three
  // points and inside its fill outline, first cell in board order) with a
  // shortcut: a point well inside a sector can only lie in that cell.
  int TakeCellAt(const HintPoint& p) override;
  HintPoint CellPosition(int cell) const override;
  int CellByXY(int radius, float angle) const override;
  RingCellInfo Ring(int cell) const override;
  HintPoint Center(int cell) const override;
  HintPoint LeftCenter(int cell) const override;
  HintPoint RightCenter(int cell) const override;
  bool IsBranchRing(int radius) const override { return maze_.IsBranchRing(radius); }

  CellScript* CellOf(int cell) const {
    return cell < 0 || static_cast<size_t>(cell) >= cells_.size()
               ? nullptr
               : cells_[static_cast<size_t>(cell)];
  }
  int IndexOf(const CellScript* cell) const;

 private:
  struct CellKey {
    int x, y, radius;
    float angle, thetaUnit, radiusUnit;
  };
  bool StillCurrent(const std::vector<CellScript*>& cells) const;
  void Refresh();
  bool IsNear(size_t i, const HintPoint& p) const;
  bool MatchesRing(size_t i, const HintPoint& p) const;
  int TakeRingCell(const HintPoint& p);

  Maze& maze_;
  std::vector<CellScript*> cells_;
  std::unordered_map<const CellScript*, int> index_;
  std::vector<bool> taken_;
  std::vector<HintPoint> centre_, left_, right_;
  std::unordered_map<long long, int> ringIndex_;
  std::vector<CellKey> keys_;
  MazeType kind_ = MazeType::Grid;
};
