/*
 * Opens walls in pairs and plays swipes on the board that results. The link functions only fill an
 * OpenWalls; a test has BoardLayout turn that into a plan and hands the plan to Sim. Sim owns both
 * the board and the rules that work on it, and carries the token's cell from one swipe to the
 * next.
 */
#pragma once
// Small boards for the rule tests, made by opening passages between
// neighbouring cells (both cells list their facing side, as a level does).
#include <memory>

#include "board/BoardLayout.h"
#include "board/BoardModel.h"
#include "player/TokenRules.h"

namespace testboards {

// y grows upwards: linking (3,1) with (3,2) lists (3,1) under top and (3,2) under bottom. The x
// test comes first, so pass only direct neighbours.
inline void GridLink(OpenWalls& o, GridPos a, GridPos b) {
  if (b.x == a.x + 1) {
    o.right.Add(a);
    o.left.Add(b);
  } else if (b.x == a.x - 1) {
    o.left.Add(a);
    o.right.Add(b);
  } else if (b.y == a.y + 1) {
    o.top.Add(a);
    o.bottom.Add(b);
  } else if (b.y == a.y - 1) {
    o.bottom.Add(a);
    o.top.Add(b);
  }
}

inline void HexLink(OpenWalls& o, int size, GridPos a, Swipe move) {
  int nx = 0, ny = 0;
  // The middle row is the size halved as an integer, so 2 on a board of five rows.
  MazeModel::HexNeighbour(a.x, a.y, size / 2, move, nx, ny);
  GridPos b{nx, ny};
  auto add = [&](GridPos p, Swipe m) {
    switch (m) {
      case Swipe::Left:
        o.left.Add(p);
        break;
      case Swipe::Right:
        o.right.Add(p);
        break;
      case Swipe::UpLeft:
        o.topLeft.Add(p);
        break;
      case Swipe::UpRight:
        o.topRight.Add(p);
        break;
      case Swipe::DownLeft:
        o.bottomLeft.Add(p);
        break;
      case Swipe::DownRight:
        o.bottomRight.Add(p);
        break;
      default:
        break;
    }
  };
  add(a, move);
  add(b, OppositeSwipe(move));
}

// Along a ring: a and its clockwise neighbour.
inline void RingLinkClockwise(OpenWalls& o, RingPos a, float width) {
  o.right.Add(a);
  float b = a.angle + width;
  // The ring closes at 0: 315 + 45 gives 360, which becomes 0. The small margin catches float sums
  // that end just short of 360.
  if (b >= 359.9999f) b = 0;
  o.left.Add(RingPos{a.radius, b});
}
// Across rings: the outer cell `outer` and the inner cell `inner` below it.
inline void RingLinkOut(OpenWalls& o, RingPos inner, RingPos outer) {
  o.top.Add(inner);
  o.bottom.Add(outer);
}

struct Sim {
  Sim(MazeType type, const BoardPlan& plan, int mazeSize) : board(type, plan) {
    board.maze.columns = plan.columns;
    board.maze.rows = plan.rows;
    // Points into this same object, so a copied Sim would still have rules working on the first
    // one's maze.
    rules.maze = &board.maze;
    rules.mazeSize = mazeSize;
  }
  BoardModel board;
  TokenRules rules;
  // Null until Start; the rules receive it as it is, so call Start before the first swipe.
  CellScript* current = nullptr;

  CellScript* Cell(int x, float y) { return board.maze.GetCellByXY(x, y); }
  void Start(int x, float y) { current = Cell(x, y); }
  void Target(int x, float y, bool circularCentre = false) {
    CellScript* c = Cell(x, y);
    rules.target = circularCentre ? Maze::GetCellCenter(*c) : c->position;
  }
  RunPlan Swipe_(Swipe s) {
    RunPlan p;
    switch (board.maze.mazeType) {
      case MazeType::Grid:
        p = rules.GridRun(current, s);
        break;
      case MazeType::Hex:
        p = rules.HexRun(current, s);
        break;
      case MazeType::Circular:
        p = rules.CircularRun(current, s);
        break;
    }
    // A refused swipe leaves the token where it was, so a test can try closed walls first and then
    // go on.
    if (p.moved && p.endCell) {
      current = p.endCell;
      current->isTarget = p.atTarget;
    }
    return p;
  }
};

}  // namespace testboards
