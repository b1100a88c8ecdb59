#pragma once
// The instructions layer over the game screen: swiping, the painted trail,
// walking back, the stars and the hints.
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
  engine::GameObject* panel = nullptr;  // the instructions panel
  engine::ui::Button* closeButton = nullptr;
  Player* player = nullptr;                        // the current token, set by the game controller
  GestureController* gestureController = nullptr;  // set by the screen builder

  // Upper offset of the panel and height of the close button on a screen of
  // height / width `ratio`.
  static float PanelUpperOffset(float ratio);
  static float CloseButtonY(float ratio);

  // Raise ShowHowToPlayLayer; switch the object on; no swipes, no board gestures.
  void Show();
  // Raise DismissHowToPlayLayer; switch the object off; swipes and gestures back.
  void Dismiss();
  // Place the panel and the close button by the screen's shape.
  void Refresh();
  bool isShown() const;

  void start() override;
};
