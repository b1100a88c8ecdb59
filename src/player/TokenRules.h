#pragma once
// The movement rules of the token on the three board kinds and the
// bookkeeping of its recorded path. A run is computed in full when the swipe
// arrives: the path lists, the cells' directions and pass counts are updated
// and the fills are started (with their delays) at once; the result lists the
// cell steps the token then plays.
#include <functional>
#include <string>
#include <vector>

#include "board/BoardMath.h"
#include "board/Easing.h"
#include "board/Maze.h"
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
  RunPlan GridRun(CellScript* current, Swipe direction);
  RunPlan HexRun(CellScript* current, Swipe direction);
  RunPlan CircularRun(CellScript* current, Swipe direction);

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

  // Circular board geometry used by the run and the arrows.
  bool IsBranchPoint(int radius) const { return maze && maze->IsBranchRing(radius); }
  CellScript* RingNeighbour(const CellScript& c, bool clockwise) const;
  CellScript* LeftOuter(const CellScript& c) const;
  CellScript* RightOuter(const CellScript& c) const;
  CellScript* Inner(const CellScript& c) const;
  bool LeftOuterOpen(const CellScript& c) const;
  bool RightOuterOpen(const CellScript& c) const;
  bool OutwardOpen(const CellScript& c) const;
  bm::Vec2f CircularPoint(const CellScript& c) const;

  // Neighbour position of a hexagonal cell through the move's wall.
  static bool HexNeighbour(int x, int y, int half, Swipe move, int& nx, int& ny);
  static Wall HexWall(Swipe move, bool& ok);

 private:
  bool AtTarget(bm::Vec2f p) const {
    return bm::NearlyEqual(p.x, target.x) && bm::NearlyEqual(p.y, target.y);
  }
  void Log(const std::string& s) const {
    if (log) log(s);
  }
  size_t RunLimit() const { return maze ? maze->allCellScripts.size() + 1 : 0; }
};
