#pragma once
// The game screen's top bar: back button, coin count, settings button.
#include "engine/Component.h"
#include "engine/Tween.h"

namespace engine::ui {
class Button;
class Image;
class Label;
}  // namespace engine::ui

class GameNavBar : public engine::Component {
 public:
  engine::ui::Label* coinText = nullptr;
  engine::ui::Button* backButton = nullptr;
  engine::ui::Button* settingsButton = nullptr;
  engine::ui::Image* background = nullptr;

  // Shows `coins` at once (and stops any counting).
  void SetCoins(int coins);
  // The number the label shows now.
  int shownCoins() const { return shown_; }
  // Counts the label from the number it shows to `to`, linearly over
  // `seconds`, after `delay`.
  void CountTo(int to, float seconds, float delay = 0.0f);

  void start() override;

 private:
  void Write(int coins);
  int shown_ = 0;
  engine::Tween count_;
};
