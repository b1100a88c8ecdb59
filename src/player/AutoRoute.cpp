/*
 * Finds a shortest way through a maze and the swipe angle that produces a wanted move. MovesFrom
 * lists a cell's exits from the rules' model, Route searches over them breadth first, and
 * FirstMove takes the exit leading to the route's second cell. Acted turns an angle into a move,
 * and SwipeAngleFor inverts it by trying angles. The rules hold a pointer to the maze, so the maze
 * must outlive this object.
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
  const int at = rules_.IndexOf(c);
  if (at < 0) return out;
  std::vector<MazeExit> exits;
  rules_.Model().Exits(at, exits);
  for (const MazeExit& e : exits) out.push_back({rules_.CellAt(e.cell), e.heading});
  return out;
}

std::vector<CellScript*> AutoRoute::Route(CellScript* from, CellScript* to) const {
  std::vector<CellScript*> route;
  if (!from || !to) return route;
  std::unordered_map<CellScript*, CellScript*> prev;
  std::queue<CellScript*> q;
  // `prev` is also the set of visited cells; the start's null entry ends the walk back.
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
  // Tested with count, because prev[to] would insert an entry. An unreachable goal gives an empty
  // route, `from == to` a route of one cell.
  if (!prev.count(to)) return route;
  for (CellScript* c = to; c; c = prev[c]) route.insert(route.begin(), c);
  return route;
}

RouteMove AutoRoute::FirstMove(CellScript* from, CellScript* to) const {
  std::vector<CellScript*> r = Route(from, to);
  if (r.size() < 2) return {};
  for (const RouteMove& m : MovesFrom(from))
    if (m.to == r[1]) return m;
  return {};
}

Swipe AutoRoute::Acted(const CellScript& c, double deg, SwipeMode mode, float dirAngle) const {
  double r = deg / 180.0 * M_PI;
  // Angles run clockwise from up: 0 gives (0, 1) and 90 gives (1, 0).
  Swipe s = SwipeDirections::Classify({float(std::sin(r)), float(std::cos(r))}, mode, dirAngle);
  if (c.kind() != CellKind::Circular) return s;
  Swipe m = ReduceSwipe(s, c.radius, c.angle);
  // Where the ring does not branch, both slanted moves count as plain Up.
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
      // With angle 90 and thetaUnit 30, Up aims at 105, UpLeft at 97.5 and UpRight at 112.5.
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
      // Adding 720 keeps fmod's input positive: aim 0 with one degree to the left gives 359.
      double deg = std::fmod(aim + sign * d + 720.0, 360.0);
      if (Acted(c, deg, mode, dirAngle) == move) return deg;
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
    // The strict comparison keeps the first of equally near cells; an empty maze returns null.
    if (d < bestDistance) {
      bestDistance = d;
      best = c;
    }
  }
  return best;
}
