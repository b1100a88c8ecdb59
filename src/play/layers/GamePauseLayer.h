#pragma once
// The pause layer of the game screen: restart, back to the list, close.
#include "engine/Component.h"

namespace engine::ui {
class Button;
}

class GamePauseLayer : public engine::Component {
 public:
  engine::ui::Button* restartButton = nullptr;
  engine::ui::Button* listButton = nullptr;
  engine::ui::Button* closeButton = nullptr;

  // Raise PauseGame, then show.
  void Show();
  // Raise ResumeGame, then hide.
  void Dismiss();
  bool isShown() const;

  void start() override;
};
