#pragma once
// The board registry: the list of the board's cells with the lookups the
// token, the hint line and the game controller ask for.
#include <cstdint>
#include <vector>

#include "board/BoardMath.h"
#include "board/CellScript.h"
#include "board/MazeGeometry.h"
#include "board/MazeModel.h"
#include "engine/Component.h"

class Maze : public engine::Component {
 public:
  // Takes the kind from the screen being shown and publishes itself.
  void awake() override;
  void onDestroy() override;

  int columns = 0;
  int rows = 0;
  MazeType mazeType = MazeType::Grid;
  std::vector<CellScript*> cacheCellScript;
  std::vector<CellScript*> allCellScripts;

  static Maze* instance;

  // The board's cells in creation order; the board object provides them.
  std::vector<CellScript*> boardCells;

  void Prepare();
  void Init() { cacheCellScript = boardCells; }
  void InitCellProgress();
  void ChangeLineColor();

  CellScript* GetCellByXY(int x, float y) const;

  // The board model of these cells, in their order (cell i of the model is
  // cells[i]); the kind is the first cell's. `rows` as MazeModel takes it.
  static MazeModel ModelOf(const std::vector<CellScript*>& cells, int rows);
  CellScript* GetOnlyCellByPos(bm::Vec2f p) const;
  CellScript* GetCellByPos(bm::Vec2f p);

  static bm::Vec2f GetCellCenter(const CellScript& c);
  static bm::Vec2f GetCellLeftCenter(const CellScript& c);
  static bm::Vec2f GetCellRightCenter(const CellScript& c);
  static bm::Vec2f GetCellMoveCenter(const CellScript& c);
  static bm::Vec2f GetCellMoveLeftCenter(const CellScript& c);
  static bm::Vec2f GetCellMoveRightCenter(const CellScript& c);

  // Outline of a circular cell's fill area in its own frame, and the
  // placement of that frame on the board.
  static std::vector<bm::Vec2f> FillOutline(const CellScript& c);
  static MazeGeometry::Placement FillPlacement(const CellScript& c);

  static bool ContainsPoint(const std::vector<bm::Vec2f>& poly, bm::Vec2f p,
                            const MazeGeometry::Placement& t) {
    return MazeGeometry::ContainsPoint(poly, p, t);
  }
  // The branch-ring test on the current board.
  static bool IsBranchPoint(int radius);
  bool IsBranchRing(int radius) const { return MazeGeometry::IsBranchRing(radius, rows); }

 private:
  // The lookup by coordinates, made by Prepare: the board model of
  // allCellScripts, which finds the same cell a scan in list order would.
  void BuildIndex();
  MazeModel index_;
  const void* indexedData_ = nullptr;
  size_t indexedSize_ = 0;
  bool indexUsable_ = false;
  int FindByPos(const std::vector<CellScript*>& list, bm::Vec2f p, bool removing) const;
};
