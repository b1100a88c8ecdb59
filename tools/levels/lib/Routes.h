#pragma once
// Routes through a maze and what it takes to swipe along them under the
// game's movement rules: a swipe sends the token along the open corridor
// until it enters a cell with three or more open walls, a dead end or the
// target.
#include <string>
#include <vector>

#include "Board.h"

namespace levels {

// Breadth-first distances (in cells) from `from` over open passages; -1 for
// cells that cannot be reached. `parent` (optional) receives the search tree.
std::vector<int> distancesFrom(const MazeLayout& maze, int from,
                               std::vector<int>* parent = nullptr);

// Whether a run that enters this cell stops there because it is a branch
// point (three or more open ways).
bool isBranchCell(const MazeLayout& maze, int cell);

// Whether a run that enters the target cell notices it: on circular boards
// the token must travel to the cell's centre, where the target marker
// stands; inside branch-ring cells it often aims for a side point instead.
bool targetNoticed(const MazeLayout& maze, int cell);

// Swipes needed from `start` to every cell, on a perfect maze (counted along
// the search tree); -1 where unreachable.
std::vector<int> swipesFrom(const MazeLayout& maze, int start);

// One run as the token plays it: from `from` into its neighbour `first`,
// then on along the corridor.
struct RunResult {
  int end = -1;
  int cells = 0;  // cells entered
  bool atTarget = false;
};
RunResult playRun(const MazeLayout& maze, int from, int first, int target);

// Plays the unique route from start to target swipe by swipe.
struct RouteWalk {
  bool ok = false;
  int swipes = 0;
  int cells = 0;        // route length in cells, start and target included
  std::string problem;  // why the route cannot be swiped, when !ok
};
RouteWalk walkRoute(const MazeLayout& maze, int start, int target);

}  // namespace levels

namespace levels {
// Whether a target on this cell can be reached by some run: always on
// rectangular and hexagonal boards; on circular boards the cell must not be
// a branch point and the token must travel to its centre.
bool targetCanBeReached(const MazeLayout& maze, int cell);
}  // namespace levels
