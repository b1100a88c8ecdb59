#pragma once
// The result layer after a clear: level, time, coins, up to three stars,
// back-to-list and next buttons.
#include "engine/Component.h"

namespace engine::ui {
class Button;
class Label;
class Image;
}  // namespace engine::ui

class GameClearLayer : public engine::Component {
 public:
  engine::ui::Label* levelText = nullptr;
  engine::ui::Label* timeText = nullptr;
  engine::ui::Label* coinText = nullptr;
  engine::ui::Image* leftStar = nullptr;
  engine::ui::Image* centerStar = nullptr;
  engine::ui::Image* rightStar = nullptr;
  engine::ui::Button* listButton = nullptr;
  engine::ui::Button* nextButton = nullptr;

  // After `delay` seconds: raise ClearCompleted and show the result.
  // `level` is the level number shown (index + 1).
  void Show(int level, int timeSec, int score, int coin, float delay);
  void Dismiss();
  bool isShown() const;

  void start() override;
};
