/*
 * Places token and target at start, then again through the generator's onGenerated callback.
 * Events only request a new maze, and are ignored without a generator.
 */
#include "dev/TestGameController.h"

#include "engine/GameObject.h"

using pEventBus::GameEvent;

void TestGameController::onEnable() {
  pEventBus::EventBus<>::Register(this);
}
void TestGameController::onDisable() {
  pEventBus::EventBus<>::UnRegister(this);
}

void TestGameController::start() {
  if (generator) {
    if (!generator->HasMaze()) generator->GenerateMaze();
    // Hooked after the first maze is made, so that maze is placed just once, by the call below.
    generator->onGenerated = [this] { PlaceToken(); };
  }
  PlaceToken();
}

void TestGameController::PlaceToken() {
  if (!player) return;
  if (generator) {
    CellScript* from = generator->StartCell();
    CellScript* to = generator->TargetCell();
    if (!from || !to) return;
    player->Reset();
    player->maze = generator->maze();
    player->mazeSize = generator->mazeColumns;
    player->firstCell = player->currentCell = from;
    player->gameObject()->transform().setPosition({from->position.x, from->position.y, 0});
    if (target) target->transform().setPosition({to->position.x, to->position.y, 0});
    player->ResumeAnimation();
  }
  if (hintLine) hintLine->Clear();
  player->Init();
  // Counts placements that got this far; a missing player or cell returns earlier.
  ++attempts_;
}

void TestGameController::OnEvent(const GameEvent& e) {
  if (!generator) return;
  if (e.state == GameEvent::State::GoToNext) {
    generator->GenerateMaze();
  } else if (e.state == GameEvent::State::Clear) {
    // The timer belongs to this component and ends with it, so the captured pointer cannot outlive
    // it.
    after(0.6f, [this] { generator->GenerateMaze(); });
  }
}
