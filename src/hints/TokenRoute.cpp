/*
 * Takes a found route once and turns it into the hint line. After a route is taken, further
 * results are ignored until the stored one is forgotten. The token's fields are reached through
 * pointers, so a first cell worked out here is written straight into the token.
 */
#include "hints/TokenRoute.h"

#include "data/GameHelper.h"
#include "hints/MazeRoutes.h"
#include "hints/SandboxTrace.h"

using pEventBus::GameEvent;

bool TokenRoute::OnEvent(const GameEvent& e, Token& token) {
  if (e.state == GameEvent::State::RefreshHints) {
    graphNodes.reset();
    return false;
  }
  if (e.state != GameEvent::State::ProcessAIPath) return false;
  if (graphNodes) return false;  // a route is already known
  if (!token.maze || !token.firstCell || !token.currentCell || !token.hintLine) return false;
  token.maze->Init();
  if (!*token.firstCell && !e.path.empty()) {
    const HintPoint first = MazeRoutes::ToPoint(e.path.front());
    if (CellScript* c = token.maze->GetOnlyCellByPos({first.x, first.y})) {
      *token.firstCell = c;
      *token.currentCell = c;
      c->isFirstCell = true;
    }
  }
  Log("Start BuildPath");
  BuildPath(e.path, token);
  Log("End BuildPath");
  // Has to follow BuildPath, which gives the line its points.
  if (token.hintLine->waitingShowHint && token.position) token.hintLine->ShowHint(token.position());
  return true;
}

void TokenRoute::BuildPath(const std::vector<pEventBus::PathNode>& nodes, Token& token) {
  // Stored before the first cell is checked, so from here on OnEvent turns later results away.
  graphNodes = nodes;
  CellScript* first = *token.firstCell;
  if (!first) return;
  HintLine& line = *token.hintLine;
  line.InitLine({first->position.x, first->position.y, 0.0f}, HintLine::kHiddenColor);
  if (GameHelper::isSandbox) SandboxTrace::Show(nodes);
  for (const auto& n : nodes) line.AddLine(MazeRoutes::ToPoint(n));
  if (viewMaze_ != token.maze || !view_) {
    view_ = std::make_unique<MazeHintView>(*token.maze);
    viewMaze_ = token.maze;
  }
  // The line gets a plain pointer to the view owned here, so this object must outlive the line's
  // use of it. The view is remade only for another maze.
  line.board = view_.get();
  HintBoardKind kind = HintBoardKind::Grid;
  if (token.maze->mazeType == MazeType::Hex) kind = HintBoardKind::Hex;
  if (token.maze->mazeType == MazeType::Circular) kind = HintBoardKind::Circular;
  line.Simplify(kind);
}
