/*
 * Connects two optional developer buttons to their actions when the component starts. The handlers
 * keep a pointer to this component, so they are valid only while it lives.
 */
#include "dev/GameTester.h"

#include "data/GameHelper.h"
#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "foundation/GameEvent.h"

void GameTester::start() {
  if (hintButton)
    if (auto* b = hintButton->getComponent<engine::ui::Button>())
      b->onClick = [this] { ShowHint(); };
  if (nextButton)
    if (auto* b = nextButton->getComponent<engine::ui::Button>()) b->onClick = [this] { Next(); };
}

Player* GameTester::CurrentPlayer() const {
  switch (GameHelper::currentScene) {
    case GameHelper::GameScene::GridGame:
      return gridPlayer;
    case GameHelper::GameScene::HexGame:
      return hexPlayer;
    case GameHelper::GameScene::CircularGame:
      return circularPlayer;
    default:
      return nullptr;
  }
}

// Does nothing when the current scene has no token or no hint line is set. The hint starts at the
// token's x and y, with z set to 0.
void GameTester::ShowHint() {
  Player* p = CurrentPlayer();
  if (!p || !hintLine) return;
  const auto pos = p->gameObject()->transform().position();
  hintLine->ShowHint({pos.x, pos.y, 0});
}

void GameTester::Next() {
  pEventBus::GameEvent e;
  e.state = pEventBus::GameEvent::State::GoToNext;
  pEventBus::EventBus<pEventBus::GameEvent>::Raise(e);
}
