#pragma once
// The pause layer of the game screen: restart, back to the stage list, close.
#include "engine/Component.h"

namespace engine::ui {
class Button;
class VerticalLayoutGroup;
}  // namespace engine::ui

class GamePauseLayer : public engine::Component {
 public:
  engine::ui::Button* restartButton = nullptr;
  engine::ui::Button* listButton = nullptr;
  engine::ui::Button* closeButton = nullptr;
  engine::ui::VerticalLayoutGroup* panel = nullptr;  // the row holding the buttons
  engine::GameObject* card = nullptr;                // drawn behind the buttons

  // Top padding and spacing of the panel on a screen of height / width `ratio`.
  static int PanelTopPadding(float ratio);
  static float PanelSpacing(float ratio);

  // Raise PauseGame, then show.
  void Show();
  // Raise ResumeGame, then hide.
  void Dismiss();
  bool isShown() const;

  void start() override;

 private:
  void placeCard();
};
