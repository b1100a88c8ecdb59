#pragma once
// The movement rules of the token on the three board kinds and the
// bookkeeping of its recorded path. A run is computed in full when the swipe
// arrives: the path lists, the cells' directions and pass counts are updated
// and the fills are started (with their delays) at once; the result lists the
// cell steps the token then plays.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "board/BoardMath.h"
#include "board/Easing.h"
#include "board/Maze.h"
#include "board/MazeModel.h"
#include "board/Swipe.h"
#include "player/PlayerPath.h"

struct CellStep {
  CellScript* cell = nullptr;
  Swipe heading = Swipe::None;  // heading with which the token enters the cell
  bm::Vec2f point{};            // where the token travels to in the cell
  float delay = 0.0f;           // seconds after the swipe
  float duration = 0.0f;
  Easing easing = Easing::InSine;
};

struct RunPlan {
  bool moved = false;
  Swipe move = Swipe::None;  // the move acted on (after reduction on circular boards)
  CellScript* endCell = nullptr;
  bool atTarget = false;
  std::vector<CellStep> steps;
  float Duration() const {
    return steps.empty() ? 0.0f : steps.back().delay + steps.back().duration;
  }
};

class TokenRules {
 public:
  Maze* maze = nullptr;
  int mazeSize = 0;  // level size "x": rows of a hexagonal board
  float moveDuration = 0.075f;
  Easing moveEasing = Easing::InCubic;
  bm::Vec2f target{};  // the target marker's position
  bool isBackwardMove = false;
  std::vector<PlayerPath> playerPaths;
  std::vector<PlayerPath> playerCircularPaths;
  std::function<void(const std::string&)> log;  // development diagnostics

  void ClearPaths() {
    playerPaths.clear();
    playerCircularPaths.clear();
  }

  // One run from `current` for the swipe; `moved` false when the way is shut.
  // The board model computes the run; these keep the path and start the fills.
  RunPlan GridRun(CellScript* current, Swipe direction);
  RunPlan HexRun(CellScript* current, Swipe direction);
  RunPlan CircularRun(CellScript* current, Swipe direction);

  // The board model of `maze` (made again when the board or a wall changed)
  // and the cells of the board behind its indices.
  const MazeModel& Model();
  int IndexOf(const CellScript* cell);
  CellScript* CellAt(int index) const {
    return maze && index >= 0 ? maze->allCellScripts[static_cast<size_t>(index)] : nullptr;
  }

  // Path bookkeeping.
  CellDirection GetGridPlayerCellDirection(Swipe swipe, const CellScript* cell) const;
  CellDirection GetHexPlayerCellDirection(Swipe swipe, const CellScript* cell) const {
    return GetGridPlayerCellDirection(swipe, cell);
  }
  void AddGridPlayerPath(Swipe swipe, CellScript* cell, PlayerPath::CellPathType type);
  void RemoveGridPlayerPath() {
    if (!playerPaths.empty()) playerPaths.pop_back();
  }

  CellDirection GetCircularPlayerCellDirection(int radius, float angle, Swipe swipe,
                                               const CellScript* cell) const;
  void AddCircularPlayerPath(Swipe swipe, CellScript* cell, PlayerPath::CellPathType type);
  void AddCircularPlayerAllPath(Swipe swipe, CellScript* cell, PlayerPath::CellPathType type);
  void RemoveCircularPlayerPath(CellScript*) {
    if (!playerPaths.empty()) playerPaths.pop_back();
  }
  void ModifyCircularPlayerPathToOpenedWall();

  // The branch-ring test on the current board.
  bool IsBranchPoint(int radius) const { return maze && maze->IsBranchRing(radius); }

 private:
  void Log(const std::string& s) const {
    if (log) log(s);
  }
  // Rectangular and hexagonal runs keep the same path bookkeeping.
  RunPlan StraightRun(CellScript* current, Swipe direction, bool hex);

  MazeModel model_;
  const Maze* modelMaze_ = nullptr;
  const void* modelCells_ = nullptr;
  size_t modelSize_ = 0;
  int modelRows_ = 0;
  std::uint64_t modelWalls_ = 0;
};
