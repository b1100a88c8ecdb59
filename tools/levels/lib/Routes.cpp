/*
 * Measures routes through a maze and plays them swipe by swipe on the game's board model. Each
 * public function builds a model from the layout and hands it to helpers that take a model, so
 * swipesFrom and walkRoute build it once for many steps. The breadth-first search supplies
 * distances and parents. swipesFrom counts swipes along that tree without playing a run, while
 * walkRoute searches from the target and plays real runs to see that they follow the tree.
 */
#include "Routes.h"

#include "Model.h"

namespace levels {

namespace {

// Breadth-first over the model's ways out of each cell.
std::vector<int> distancesOn(const MazeModel& model, int from, std::vector<int>* parent) {
  const int n = model.size();
  std::vector<int> dist(static_cast<size_t>(n), -1);
  if (parent) parent->assign(static_cast<size_t>(n), -1);
  std::vector<int> queue;
  queue.reserve(static_cast<size_t>(n));
  std::vector<MazeExit> exits;
  dist[from] = 0;
  queue.push_back(from);
  for (std::size_t head = 0; head < queue.size(); ++head) {
    const int c = queue[head];
    model.Exits(c, exits);
    for (const MazeExit& e : exits) {
      // A distance of 0 or more doubles as the visited mark, so a cell enters the queue once and
      // keeps its shortest distance. The parent of the starting cell stays -1.
      if (dist[e.cell] >= 0) continue;
      dist[e.cell] = dist[c] + 1;
      if (parent) (*parent)[e.cell] = c;
      queue.push_back(e.cell);
    }
  }
  return dist;
}

// Three or more ways out: whichever way a run comes in, it stops here (a
// branch point, or on a circular board a cell left by both outer ways).
bool stopsEveryRun(const MazeModel& model, int cell) {
  std::vector<MazeExit> exits;
  model.Exits(cell, exits);
  return exits.size() >= 3;
}

bool noticedOn(const MazeModel& model, int cell) {
  const bm::Vec2f p = model.MovePoint(cell), marker = model.MarkerPoint(cell);
  return model.kind() != MazeType::Circular ||
         (bm::NearlyEqual(p.x, marker.x) && bm::NearlyEqual(p.y, marker.y));
}

// The cell first must lie behind an open way out of from; otherwise the result keeps end at -1,
// which walkRoute treats as a failed run.
RunResult playRunOn(const MazeModel& model, int from, int first, int target) {
  RunResult run;
  std::vector<MazeExit> exits;
  model.Exits(from, exits);
  Swipe move = Swipe::None;
  for (const MazeExit& e : exits)
    if (e.cell == first) move = e.heading;
  if (move == Swipe::None) return run;
  // No target: a point no run travels to.
  const bm::Vec2f marker = target >= 0 ? model.MarkerPoint(target) : bm::Vec2f{1e9f, 1e9f};
  const MazeRun r = model.Run(from, move, marker);
  run.end = r.EndCell(from);
  run.cells = static_cast<int>(r.steps.size());
  run.atTarget = r.atTarget;
  return run;
}

}  // namespace

std::vector<int> distancesFrom(const MazeLayout& maze, int from, std::vector<int>* parent) {
  return distancesOn(modelOf(maze), from, parent);
}

bool isBranchCell(const MazeLayout& maze, int cell) {
  return stopsEveryRun(modelOf(maze), cell);
}

bool targetNoticed(const MazeLayout& maze, int cell) {
  return noticedOn(modelOf(maze), cell);
}

std::vector<int> swipesFrom(const MazeLayout& maze, int start) {
  const MazeModel model = modelOf(maze);
  const int n = model.size();
  std::vector<int> parent;
  const auto dist = distancesOn(model, start, &parent);
  // Visit in order of distance so parents come first.
  std::vector<std::vector<int>> byDist;
  for (int c = 0; c < n; ++c) {
    if (dist[c] < 0) continue;
    // Cells come in index order, so one at distance 5 may turn up before one at distance 2; the
    // list grows to fit.
    if (static_cast<int>(byDist.size()) <= dist[c]) byDist.resize(dist[c] + 1);
    byDist[dist[c]].push_back(c);
  }
  std::vector<int> swipes(static_cast<size_t>(n), -1);
  swipes[start] = 0;
  for (std::size_t d = 1; d < byDist.size(); ++d)
    for (int c : byDist[d]) {
      const int p = parent[c];
      // A new swipe is needed on leaving the start or a cell that stops runs. With start, a, b, c
      // in a row and b a branch cell, a and b cost 1 and c costs 2.
      swipes[c] = swipes[p] + ((p == start || stopsEveryRun(model, p)) ? 1 : 0);
    }
  return swipes;
}

RunResult playRun(const MazeLayout& maze, int from, int first, int target) {
  return playRunOn(modelOf(maze), from, first, target);
}

RouteWalk walkRoute(const MazeLayout& maze, int start, int target) {
  const BoardShape& b = *maze.board;
  const MazeModel model = modelOf(maze);
  RouteWalk walk;
  std::vector<int> parent;
  // Searching from the target makes dist the number of steps still to go, whichever cell a run
  // ends on.
  const auto dist = distancesOn(model, target, &parent);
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
    const RunResult r = playRunOn(model, cur, next, target);
    ++walk.swipes;
    // The end is tested for -1 before it serves as an index. Each accepted run must bring the
    // token strictly nearer, so the loop cannot circle.
    if (r.end < 0 || dist[r.end] < 0 || dist[r.end] >= dist[cur]) {
      walk.problem = "a run from " + posText(b, cur) + " leaves the route";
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
      // Being nearer is not enough: on a maze with loops a run could end on another path, so its
      // end must lie on the parent chain ahead of cur.
      for (int c = cur; c != target; c = parent[c])
        if (c == back) onRoute = true;
      if (!onRoute) {
        walk.problem = "a run from " + posText(b, cur) + " leaves the route";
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
  const MazeModel model = modelOf(maze);
  if (model.kind() != MazeType::Circular) return true;
  return noticedOn(model, cell) && !model.IsBranchPoint(cell);
}
}  // namespace levels
