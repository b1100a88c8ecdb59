/*
 * Connects a player's init, reset and game events to a route seeker on the same object. Init
 * clears the known route, hooks the seeker up and searches; each route found is raised as a
 * ProcessAIPath event. Events of that kind, and RefreshHints, come back through the player's event
 * hook and go to the TokenRoute with a fresh view of the player's fields.
 */
#include "hints/PlayerHints.h"

#include <limits>

#include "engine/GameObject.h"
#include "hints/MazeRoutes.h"

using pEventBus::GameEvent;

PlayerHints* PlayerHints::Attach(Player& player, HintLine& hintLine) {
  engine::GameObject* go = player.gameObject();
  auto* hints = go->getComponent<PlayerHints>();
  // Existing components are reused, so a repeated call rewires the hooks without adding a second
  // seeker.
  if (!hints) hints = go->addComponent<PlayerHints>();
  hints->player = &player;
  hints->hintLine = &hintLine;
  hints->seeker = go->getComponent<RouteSeeker>();
  if (!hints->seeker) hints->seeker = go->addComponent<RouteSeeker>();
  player.onInit = [hints](Player& p) { hints->OnInit(p); };
  player.onReset = [hints](Player&) { hints->OnReset(); };
  player.onGameEvent = [hints](const GameEvent& e) { hints->OnGameEvent(e); };
  return hints;
}

// Measures against the graph's points, so it finds nothing until the seeker has read a board. On a
// tie the earlier cell wins, because only a strictly smaller distance replaces the best.
CellScript* PlayerHints::TargetCell() const {
  if (!player || !player->maze || !player->target || !seeker) return nullptr;
  const auto& graph = seeker->graph();
  const auto at = player->target->transform().position();
  const HintPoint t{at.x, at.y, 0};
  int best = -1;
  float bestD = std::numeric_limits<float>::max();
  for (size_t i = 0; i < graph.cells().size(); ++i) {
    const float d = PlaneDistance(graph.cells()[i].point, t);
    if (d < bestD) {
      bestD = d;
      best = static_cast<int>(i);
    }
  }
  const auto& cells = player->maze->allCellScripts.empty() ? player->maze->boardCells
                                                           : player->maze->allCellScripts;
  // The graph index is used on the live cell list, which may have shrunk since the graph was
  // built, hence the range check.
  return best < 0 || static_cast<size_t>(best) >= cells.size() ? nullptr
                                                               : cells[static_cast<size_t>(best)];
}

void PlayerHints::OnInit(Player& p) {
  player = &p;
  route.Clear();
  if (!seeker) return;
  seeker->maze = p.maze;
  if (!attached_) {
    seeker->repathRate = 0.1f;
    seeker->fromCell = [this] { return player ? player->currentCell : nullptr; };
    seeker->toCell = [this] { return TargetCell(); };
    seeker->onPostProcessPath = [](const RouteSeeker::Path& path) {
      GameEvent e;
      e.path = path;
      e.state = GameEvent::State::ProcessAIPath;
      pEventBus::EventBus<GameEvent>::Raise(e);
    };
    attached_ = true;
  }
  // Comes last, since the search needs the maze, both cell callbacks and the handler that raises
  // the result.
  seeker->SearchNow();
}

void PlayerHints::OnReset() {
  // The cell callbacks stay set; clearing attached_ lets the next OnInit install the result
  // handler again.
  if (seeker) seeker->ClearHandlers();
  attached_ = false;
  route.Clear();
}

TokenRoute::Token PlayerHints::TokenFields() {
  TokenRoute::Token t;
  if (!player) return t;
  t.maze = player->maze;
  // Addresses are handed over, so the route code works on the player's own cell fields and not on
  // copies.
  t.firstCell = &player->firstCell;
  t.currentCell = &player->currentCell;
  t.hintLine = hintLine;
  t.position = [this] {
    const auto p = player->gameObject()->transform().position();
    return HintPoint{p.x, p.y, 0};
  };
  return t;
}

void PlayerHints::OnGameEvent(const GameEvent& e) {
  if (e.state != GameEvent::State::ProcessAIPath && e.state != GameEvent::State::RefreshHints)
    return;
  TokenRoute::Token t = TokenFields();
  route.OnEvent(e, t);
}
