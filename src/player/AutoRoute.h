#pragma once
// Plays a level by itself: the shortest way from the token's cell to the
// target over the moves the token can make, and a swipe direction on the
// screen that the detector and the board's rules turn into the first move.
// Used by the level checks and the screenshot tool.
#include <vector>

#include "board/Maze.h"
#include "board/Swipe.h"
#include "player/SwipeDirections.h"
#include "player/TokenRules.h"

struct RouteMove {
  CellScript* to = nullptr;
  Swipe move = Swipe::None;  // the move the token acts on
};

class AutoRoute {
 public:
  AutoRoute(Maze& maze, int mazeSize);

  // Moves out of a cell (only through open ways).
  std::vector<RouteMove> MovesFrom(CellScript* c) const;
  // Cells from `from` to `to`, both included; empty when there is no way.
  std::vector<CellScript*> Route(CellScript* from, CellScript* to) const;
  // The first move of the route, or None.
  RouteMove FirstMove(CellScript* from, CellScript* to) const;
  // The cell whose point (its centre on circular boards, where the target
  // marker stands) lies nearest to `p`; null on an empty board.
  static CellScript* NearestCell(const Maze& maze, engine::Vec2 p);
  // A swipe angle (degrees clockwise from up on the screen) that the
  // detector in `mode` with threshold `dirAngle` turns into `move` from
  // cell `c`; -1 when none does.
  double SwipeAngleFor(const CellScript& c, Swipe move, SwipeMode mode, float dirAngle) const;

 private:
  Swipe Acted(const CellScript& c, double deg, SwipeMode mode, float dirAngle) const;
  Maze& maze_;
  mutable TokenRules rules_;  // asked for its board model
};
