#pragma once
// Developer screens: starts a token on the board of the screen. On the random
// maze screen it also puts the token on the maze's start cell and the target
// on its middle room, and starts over on a new maze after a clear or "next".
#include "board/MazeGenerator.h"
#include "engine/Component.h"
#include "foundation/GameEvent.h"
#include "hints/HintLine.h"
#include "player/Player.h"

class TestGameController : public engine::Component,
                           public pEventBus::IEventReceiver<pEventBus::GameEvent> {
 public:
  Player* player = nullptr;
  MazeGenerator* generator = nullptr;  // optional: the random maze screen
  engine::GameObject* target = nullptr;
  HintLine* hintLine = nullptr;

  void start() override;
  void onEnable() override;
  void onDisable() override;
  void OnEvent(const pEventBus::GameEvent& e) override;

  // Token on the start cell of the current maze, target on its target, hint
  // cleared, token initialised.
  void PlaceToken();
  int attempts() const { return attempts_; }

 private:
  int attempts_ = 0;
};
