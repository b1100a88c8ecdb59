/*
 * Runs the route search on demand or on a timer and passes a found path to the handlers in a fixed
 * order. The graph is brought up to date before the end cells are asked for, because a cell
 * callback may itself read the graph.
 */
#include "hints/RouteSeeker.h"

#include "hints/MazeRoutes.h"

void RouteSeeker::SearchNow() {
  graphMaze_ = nullptr;  // read the board afresh
  SearchPath();
}

void RouteSeeker::ReadBoard() {
  // The board is read again when it is another one or has been rebuilt.
  if (graphMaze_ != maze || !MazeRoutes::GraphMatches(*maze, graph_)) {
    MazeRoutes::BuildGraph(*maze, graph_);
    graphMaze_ = maze;
  }
}

RouteSeeker::Path RouteSeeker::Find() {
  CellScript* from = fromCell ? fromCell() : nullptr;
  CellScript* to = toCell ? toCell() : nullptr;
  // A missing end gives an empty path, just as an unreachable target does.
  if (!from || !to) return {};
  const auto points =
      graph_.FindRoutePoints(MazeRoutes::IndexOf(*maze, from), MazeRoutes::IndexOf(*maze, to));
  return points.empty() ? Path{} : MazeRoutes::ToNodes(points);
}

bool RouteSeeker::HasRoute() {
  if (!maze) return false;
  ReadBoard();
  return !Find().empty();
}

bool RouteSeeker::SearchPath() {
  // Reset before any early return, so a failed search also waits a full period before the next
  // timed one.
  sinceSearch_ = 0.0f;
  if (!maze) return false;
  ReadBoard();
  if (onSearchPath) onSearchPath();
  const Path path = Find();
  if (path.empty()) return false;
  ++searches_;
  if (onPreProcessPath) onPreProcessPath(path);
  if (onPathCallback) onPathCallback(path);
  if (onPostProcessPath) onPostProcessPath(path);
  return true;
}

void RouteSeeker::ClearHandlers() {
  onSearchPath = nullptr;
  onPreProcessPath = nullptr;
  onPathCallback = nullptr;
  onPostProcessPath = nullptr;
}

void RouteSeeker::update(float dt) {
  if (repathRate <= 0.0f) return;
  sinceSearch_ += dt;
  // The small allowance keeps rounding in the summed steps from delaying a search by a frame. A
  // long step of 0.25 at a rate of 0.1 still gives one search.
  if (sinceSearch_ + 1e-6f >= repathRate) SearchPath();
}
