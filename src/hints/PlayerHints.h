#pragma once
// The token's solution-path side, hooked onto its Player: the route seeker
// on the token object (searching at every attempt start and every 0.1 s),
// the ProcessAIPath it raises, and the token taking a route when it has
// none and building the hint line's points from it.
#include "engine/Component.h"
#include "foundation/GameEvent.h"
#include "hints/HintLine.h"
#include "hints/RouteSeeker.h"
#include "hints/TokenRoute.h"
#include "player/Player.h"

class PlayerHints : public engine::Component {
 public:
  // Puts a PlayerHints and a RouteSeeker on the player's object and hooks
  // them into its Init, Reset and game events. Call once per token.
  static PlayerHints* Attach(Player& player, HintLine& hintLine);

  Player* player = nullptr;
  HintLine* hintLine = nullptr;
  RouteSeeker* seeker = nullptr;
  TokenRoute route;

  // Player::Init: forget the route, the first time attach the seeker's
  // handlers (0.1 s between searches), and search now.
  void OnInit(Player& p);
  // Player::Reset: detach the handlers and forget the route.
  void OnReset();
  void OnGameEvent(const pEventBus::GameEvent& e);

  // Test controls: let the seeker move the token (it never does in play).
  void AutoSeek() { AutoSeek(0); }
  void AutoSeek(int /*step*/) {
    if (seeker) seeker->canMove = true;
  }

  bool handlersAttached() const { return attached_; }

  // The cell the target marker stands on (nearest cell point).
  CellScript* TargetCell() const;

 private:
  TokenRoute::Token TokenFields();
  bool attached_ = false;
};
