#include "Routes.h"

#include <cmath>

namespace levels {

std::vector<int> distancesFrom(const MazeLayout& maze, int from, std::vector<int>* parent) {
  const Board& b = *maze.board;
  std::vector<int> dist(b.cellCount(), -1);
  if (parent) parent->assign(b.cellCount(), -1);
  std::vector<int> queue;
  queue.reserve(b.cellCount());
  dist[from] = 0;
  queue.push_back(from);
  for (std::size_t head = 0; head < queue.size(); ++head) {
    const int c = queue[head];
    for (int p : b.passagesOf(c)) {
      if (!maze.open[p]) continue;
      const auto& ps = b.passages()[p];
      const int n = ps.a == c ? ps.b : ps.a;
      if (dist[n] >= 0) continue;
      dist[n] = dist[c] + 1;
      if (parent) (*parent)[n] = c;
      queue.push_back(n);
    }
  }
  return dist;
}

bool isBranchCell(const MazeLayout& maze, int cell) {
  return maze.degree(cell) >= 3;
}

namespace {

// Open outer ways of a circular branch-ring cell: the left one (same start
// angle) and the right one.
void outerWays(const MazeLayout& maze, int cell, bool& left, bool& right) {
  const Board& b = *maze.board;
  const auto c = b.cell(cell);
  left = right = false;
  for (int p : b.passagesOf(cell)) {
    const auto& ps = b.passages()[p];
    if (ps.a != cell || ps.sideA != Side::None || !maze.open[p]) continue;
    if (b.cell(ps.b).y == 2 * c.y)
      left = true;
    else
      right = true;
  }
}

}  // namespace

bool targetNoticed(const MazeLayout& maze, int cell) {
  const Board& b = *maze.board;
  if (b.kind() != Kind::Circular) return true;
  const auto c = b.cell(cell);
  if (!b.isBranchRing(c.x)) return true;
  bool left, right;
  outerWays(maze, cell, left, right);
  if (left && right) return true;
  if (c.x <= 2) return !left && !right;  // ring 2 aims for the centre only then
  return false;                          // otherwise a side point
}

std::vector<int> swipesFrom(const MazeLayout& maze, int start) {
  const Board& b = *maze.board;
  std::vector<int> parent;
  const auto dist = distancesFrom(maze, start, &parent);
  // Visit in order of distance so parents come first.
  std::vector<std::vector<int>> byDist;
  for (int c = 0; c < b.cellCount(); ++c) {
    if (dist[c] < 0) continue;
    if (static_cast<int>(byDist.size()) <= dist[c]) byDist.resize(dist[c] + 1);
    byDist[dist[c]].push_back(c);
  }
  std::vector<int> swipes(b.cellCount(), -1);
  swipes[start] = 0;
  for (std::size_t d = 1; d < byDist.size(); ++d)
    for (int c : byDist[d]) {
      const int p = parent[c];
      swipes[c] = swipes[p] + ((p == start || isBranchCell(maze, p)) ? 1 : 0);
    }
  return swipes;
}

RunResult playRun(const MazeLayout& maze, int from, int first, int target) {
  const Board& b = *maze.board;
  RunResult run;
  int prev = from, cur = first;
  std::vector<int> exits;
  for (;;) {
    ++run.cells;
    maze.neighbours(cur, exits);
    // Circular boards count the two outer ways of a branch-ring cell as
    // one open side; a cell entered with two ways on stops all the same.
    int sides = static_cast<int>(exits.size());
    if (b.kind() == Kind::Circular && b.isBranchRing(b.cell(cur).x)) {
      bool l, r;
      outerWays(maze, cur, l, r);
      if (l && r) --sides;
    }
    if (sides >= 3) {
      // A branch point ends the run. On rectangular and hexagonal boards
      // a target there is reached; the circular token only notices the
      // target when its run ends there for want of a way on.
      run.end = cur;
      run.atTarget = cur == target && b.kind() != Kind::Circular;
      return run;
    }
    if (cur == target && targetNoticed(maze, cur)) {
      run.end = cur;
      run.atTarget = true;
      return run;
    }
    int next = -1, count = 0;
    for (int n : exits)
      if (n != prev) {
        next = n;
        ++count;
      }
    if (count != 1) {  // dead end, or two ways on
      run.end = cur;
      run.atTarget = false;  // a target passed unnoticed is not reached
      return run;
    }
    prev = cur;
    cur = next;
  }
}

RouteWalk walkRoute(const MazeLayout& maze, int start, int target) {
  const Board& b = *maze.board;
  RouteWalk walk;
  std::vector<int> parent;
  const auto dist = distancesFrom(maze, target, &parent);
  if (dist[start] < 0) {
    walk.problem = "target cannot be reached from the start";
    return walk;
  }
  walk.cells = dist[start] + 1;
  if (start == target) {
    walk.problem = "start and target are the same cell";
    return walk;
  }
  // parent[] points one cell closer to the target.
  int cur = start;
  while (cur != target) {
    const int next = parent[cur];
    const RunResult r = playRun(maze, cur, next, target);
    ++walk.swipes;
    if (r.end < 0 || dist[r.end] < 0 || dist[r.end] >= dist[cur]) {
      walk.problem = "a run from " + b.posText(cur) + " leaves the route";
      return walk;
    }
    if (r.end == target && !r.atTarget) {
      walk.problem = "the token stops on the target cell without reaching the target marker";
      return walk;
    }
    if (r.end != target) {
      // The run must have stopped on the route, short of the target.
      int back = r.end;
      bool onRoute = false;
      for (int c = cur; c != target; c = parent[c])
        if (c == back) onRoute = true;
      if (!onRoute) {
        walk.problem = "a run from " + b.posText(cur) + " leaves the route";
        return walk;
      }
    }
    cur = r.end;
    if (walk.swipes > b.cellCount()) {
      walk.problem = "the route never reaches the target";
      return walk;
    }
  }
  walk.ok = true;
  return walk;
}

}  // namespace levels

namespace levels {
bool targetCanBeReached(const MazeLayout& maze, int cell) {
  const Board& b = *maze.board;
  if (b.kind() != Kind::Circular) return true;
  if (!targetNoticed(maze, cell)) return false;
  int sides = maze.degree(cell);
  if (b.isBranchRing(b.cell(cell).x)) {
    bool l, r;
    outerWays(maze, cell, l, r);
    if (l && r) --sides;
  }
  return sides < 3;
}
}  // namespace levels
