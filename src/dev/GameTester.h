#pragma once
// Developer screens: a hint button that shows the hint from the position of the
// current kind's token, and a next button that raises GoToNext.
#include "engine/Component.h"
#include "hints/HintLine.h"
#include "player/Player.h"

namespace engine {
class GameObject;
}

class GameTester : public engine::Component {
 public:
  Player* gridPlayer = nullptr;
  Player* hexPlayer = nullptr;
  Player* circularPlayer = nullptr;
  HintLine* hintLine = nullptr;
  engine::GameObject* hintButton = nullptr;
  engine::GameObject* nextButton = nullptr;

  void start() override;

  void ShowHint();
  void Next();

  // The token of the kind GameHelper::currentScene names, or none.
  Player* CurrentPlayer() const;
};
