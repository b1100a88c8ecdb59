/*
 * Finds a shortest route over the board and the swipe that starts it. MovesFrom lists the open
 * ways out of a cell, Route searches over them breadth first, and FirstMove turns the route's
 * first step back into a move. SwipeAngleFor then looks for a screen angle that yields this move,
 * testing candidates through Acted, which runs the swipe classifier and the circular board's
 * reduction. The maze is only referenced, so it must outlive the object.
 */
#include "player/AutoRoute.h"

#include <cmath>
#include <queue>
#include <unordered_map>

#include "player/ReduceSwipe.h"

AutoRoute::AutoRoute(Maze& maze, int mazeSize) : maze_(maze) {
  rules_.maze = &maze;
  rules_.mazeSize = mazeSize;
}

std::vector<RouteMove> AutoRoute::MovesFrom(CellScript* c) const {
  std::vector<RouteMove> out;
  if (!c) return out;
  // Drops a missing neighbour, so an open wall at the edge of the board adds no move.
  auto add = [&](CellScript* to, Swipe m) {
    if (to) out.push_back({to, m});
  };
  switch (c->kind()) {
    case CellKind::Grid: {
      // On the grid y grows upwards. The second coordinate is passed as a float because circular
      // boards look cells up by angle there.
      if (c->IsWallOpen(Wall::T)) add(maze_.GetCellByXY(c->x, float(c->y + 1)), Swipe::Up);
      if (c->IsWallOpen(Wall::B)) add(maze_.GetCellByXY(c->x, float(c->y - 1)), Swipe::Down);
      if (c->IsWallOpen(Wall::L)) add(maze_.GetCellByXY(c->x - 1, float(c->y)), Swipe::Left);
      if (c->IsWallOpen(Wall::R)) add(maze_.GetCellByXY(c->x + 1, float(c->y)), Swipe::Right);
      break;
    }
    case CellKind::Hex: {
      for (Swipe m : {Swipe::Left, Swipe::Right, Swipe::UpLeft, Swipe::UpRight, Swipe::DownLeft,
                      Swipe::DownRight}) {
        bool ok;
        Wall w = TokenRules::HexWall(m, ok);
        int nx, ny;
        // The wall must be open and the neighbour must exist on the board. The half size is an
        // integer division, so a maze size of 7 passes 3.
        if (c->IsWallOpen(w) &&
            TokenRules::HexNeighbour(c->x, c->y, rules_.mazeSize / 2, m, nx, ny))
          add(maze_.GetCellByXY(nx, float(ny)), m);
      }
      break;
    }
    case CellKind::Circular: {
      if (c->IsWallOpen(Wall::L)) add(rules_.RingNeighbour(*c, false), Swipe::Left);
      if (c->IsWallOpen(Wall::R)) add(rules_.RingNeighbour(*c, true), Swipe::Right);
      // Ring 2 is the innermost one the token can stand on by moving inwards, so no inward move is
      // offered from it.
      if (c->IsWallOpen(Wall::B) && c->radius > 2) add(rules_.Inner(*c), Swipe::Down);
      // Off a branch point there is a single way outwards, called Up. At a branch point the
      // outward side is split in two, and each half is checked and offered by itself.
      if (!rules_.IsBranchPoint(c->radius)) {
        if (rules_.OutwardOpen(*c)) add(rules_.LeftOuter(*c), Swipe::Up);
      } else {
        if (rules_.LeftOuterOpen(*c)) add(rules_.LeftOuter(*c), Swipe::UpLeft);
        if (rules_.RightOuterOpen(*c)) add(rules_.RightOuter(*c), Swipe::UpRight);
      }
      break;
    }
  }
  return out;
}

std::vector<CellScript*> AutoRoute::Route(CellScript* from, CellScript* to) const {
  std::vector<CellScript*> route;
  if (!from || !to) return route;
  // Maps each reached cell to the one it was reached from, and also serves as the visited set. The
  // start maps to null, which ends the walk back below.
  std::unordered_map<CellScript*, CellScript*> prev;
  std::queue<CellScript*> q;
  prev[from] = nullptr;
  q.push(from);
  while (!q.empty()) {
    CellScript* c = q.front();
    q.pop();
    if (c == to) break;
    for (const RouteMove& m : MovesFrom(c))
      if (!prev.count(m.to)) {
        prev[m.to] = c;
        q.push(m.to);
      }
  }
  if (!prev.count(to)) return route;
  // Walks back from the target, inserting at the front: with A to B to C it holds C, then B C,
  // then A B C. If start and target are the same, the route is that one cell.
  for (CellScript* c = to; c; c = prev[c]) route.insert(route.begin(), c);
  return route;
}

RouteMove AutoRoute::FirstMove(CellScript* from, CellScript* to) const {
  std::vector<CellScript*> r = Route(from, to);
  // Fewer than two cells means there is no way or the token is already there; both give the empty
  // move.
  if (r.size() < 2) return {};
  for (const RouteMove& m : MovesFrom(from))
    if (m.to == r[1]) return m;
  return {};
}

Swipe AutoRoute::Acted(const CellScript& c, double deg, SwipeMode mode, float dirAngle) const {
  // Degrees run clockwise from up, so the sine is x and the cosine is y: 90 gives (1, 0), a swipe
  // to the right.
  double r = deg / 180.0 * M_PI;
  Swipe s = SwipeDirections::Classify({float(std::sin(r)), float(std::cos(r))}, mode, dirAngle);
  if (c.kind() != CellKind::Circular) return s;
  Swipe m = ReduceSwipe(s, c.radius, c.angle);
  // A cell without a branch has only one way out, so both outward diagonals count as Up, matching
  // what MovesFrom offers.
  if ((m == Swipe::UpLeft || m == Swipe::UpRight) && !rules_.IsBranchPoint(c.radius)) m = Swipe::Up;
  return m;
}

double AutoRoute::SwipeAngleFor(const CellScript& c, Swipe move, SwipeMode mode,
                                float dirAngle) const {
  double aim = 0;
  switch (c.kind()) {
    case CellKind::Grid:
    case CellKind::Hex:
      switch (move) {
        case Swipe::Up:
          aim = 0;
          break;
        case Swipe::Right:
          aim = 90;
          break;
        case Swipe::Down:
          aim = 180;
          break;
        case Swipe::Left:
          aim = 270;
          break;
        case Swipe::UpRight:
          aim = 30;
          break;
        case Swipe::DownRight:
          aim = 150;
          break;
        case Swipe::DownLeft:
          aim = 210;
          break;
        case Swipe::UpLeft:
          aim = 330;
          break;
        default:
          return -1;
      }
      break;
    case CellKind::Circular: {
      // Aims follow the cell's own position on the ring. With angle 90 and thetaUnit 30 the middle
      // is 105, so Up aims at 105, Down at 285, Left at 15 and Right at 195, while UpLeft and
      // UpRight aim at 97.5 and 112.5.
      double mid = c.angle + 0.5 * c.thetaUnit;
      switch (move) {
        case Swipe::Up:
          aim = mid;
          break;
        case Swipe::UpLeft:
          aim = c.angle + 0.25 * c.thetaUnit;
          break;
        case Swipe::UpRight:
          aim = c.angle + 0.75 * c.thetaUnit;
          break;
        case Swipe::Down:
          aim = mid + 180;
          break;
        case Swipe::Left:
          aim = mid - 90;
          break;
        case Swipe::Right:
          aim = mid + 90;
          break;
        default:
          return -1;
      }
      break;
    }
  }
  // The aimed direction first, then ever further to either side.
  for (int d = 0; d <= 180; ++d)
    for (int sign : {1, -1}) {
      // Adding 720 keeps the value positive before fmod: aim 0 with 10 degrees to the left gives
      // 710 and so 350. The first angle that yields the move is the nearest to the aim, in whole
      // degree steps.
      double deg = std::fmod(aim + sign * d + 720.0, 360.0);
      if (Acted(c, deg, mode, dirAngle) == move) return deg;
      // At distance 0 both signs give the same angle, so one test is enough.
      if (d == 0) break;
    }
  return -1;
}

CellScript* AutoRoute::NearestCell(const Maze& maze, engine::Vec2 p) {
  CellScript* best = nullptr;
  float bestDistance = 1e9f;
  for (CellScript* c : maze.allCellScripts) {
    const engine::Vec2 at =
        maze.mazeType == MazeType::Circular ? Maze::GetCellCenter(*c) : c->position;
    const float d = std::hypot(at.x - p.x, at.y - p.y);
    // The strict comparison keeps the earlier cell in the list when two are equally near.
    if (d < bestDistance) {
      bestDistance = d;
      best = c;
    }
  }
  return best;
}
