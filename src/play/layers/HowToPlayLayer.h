#pragma once
// The instructions layer over the game screen.
#include "engine/Component.h"

namespace engine {
class GameObject;
}
namespace engine::ui {
class Button;
}
class Player;
class GestureController;

class HowToPlayLayer : public engine::Component {
 public:
  engine::GameObject* panel = nullptr;
  engine::ui::Button* closeButton = nullptr;
  Player* player = nullptr;                        // the current token, set by the game controller
  GestureController* gestureController = nullptr;  // set by the screen builder

  // Raise ShowHowToPlayLayer; switch the object on; no swipes, no board gestures.
  void Show();
  // Raise DismissHowToPlayLayer; switch the object off; swipes and gestures back.
  void Dismiss();
  // Place the panel and the close button by the screen's shape.
  void Refresh();
  bool isShown() const;

  void start() override;
};
