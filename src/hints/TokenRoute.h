#pragma once
// The token's side of the solution path: which route it knows, taking a
// fresh one when it has none, and turning it into the hint line's points.
// The token (Player) owns one and hands it its ProcessAIPath and
// RefreshHints events.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "board/Maze.h"
#include "foundation/GameEvent.h"
#include "hints/HintLine.h"
#include "hints/MazeHintView.h"

class TokenRoute {
 public:
  // The token's fields this works on.
  struct Token {
    Maze* maze = nullptr;
    CellScript** firstCell = nullptr;
    CellScript** currentCell = nullptr;
    HintLine* hintLine = nullptr;
    // Where the token stands (world units), for a hint that was waiting.
    std::function<HintPoint()> position;
  };

  // The route the hint was last built from; none until a result is taken.
  std::optional<std::vector<pEventBus::PathNode>> graphNodes;
  std::function<void(const std::string&)> log;

  // ProcessAIPath and RefreshHints; other states are not the token's
  // business here. Returns whether a route was taken.
  bool OnEvent(const pEventBus::GameEvent& e, Token& token);
  // Start of an attempt or a restart: forget the route.
  void Clear() { graphNodes.reset(); }

  void BuildPath(const std::vector<pEventBus::PathNode>& nodes, Token& token);

 private:
  void Log(const std::string& s) const {
    if (log) log(s);
  }
  std::unique_ptr<MazeHintView> view_;
  Maze* viewMaze_ = nullptr;
};
