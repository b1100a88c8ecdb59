#pragma once
// The token's route finder: searches the board from the token's cell to the
// target's cell when asked and again every `repathRate` seconds of game time
// while its object is active, and hands each result to the token's handlers.
#include <functional>
#include <vector>

#include "board/Maze.h"
#include "engine/Component.h"
#include "foundation/GameEvent.h"
#include "hints/RouteGraph.h"

class RouteSeeker : public engine::Component {
 public:
  using Path = std::vector<pEventBus::PathNode>;

  // Seconds between searches; 0 or less searches only when asked.
  float repathRate = 0.1f;
  // Moving the token along the result is a test control; play leaves it off
  // and the seeker never moves anything itself.
  bool canMove = false;

  Maze* maze = nullptr;
  std::function<CellScript*()> fromCell;  // where the token stands
  std::function<CellScript*()> toCell;    // the target's cell

  // The token's handlers: on-search, before processing, on found, and after
  // processing (the one that raises ProcessAIPath).
  std::function<void()> onSearchPath;
  std::function<void(const Path&)> onPreProcessPath;
  std::function<void(const Path&)> onPathCallback;
  std::function<void(const Path&)> onPostProcessPath;

  // Search now, on a freshly read board (the start of an attempt).
  void SearchNow();
  // Search on the board as last read; true when a route was found.
  bool SearchPath();
  // Whether a route from the token's cell to the target's exists on the
  // board as it stands; hands nothing to the handlers.
  bool HasRoute();
  void ClearHandlers();

  const RouteGraph& graph() const { return graph_; }
  int searches() const { return searches_; }

  void update(float dt) override;

 private:
  void ReadBoard();
  // The route's points on the board as last read; empty when there is none.
  std::vector<pEventBus::PathNode> Find();

  RouteGraph graph_;
  const Maze* graphMaze_ = nullptr;
  float sinceSearch_ = 0.0f;
  int searches_ = 0;
};
