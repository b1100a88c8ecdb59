#pragma once
// Offered when a hint costs more coins than the player has: watch a rewarded
// advertisement, or close.
#include "engine/Component.h"

namespace engine::ui {
class Button;
}

class RewardLayer : public engine::Component {
 public:
  engine::ui::Button* rewardButton = nullptr;
  engine::ui::Button* closeButton = nullptr;
  engine::GameObject* card = nullptr;

  // Switch the object on, show it 0.01 s later, raise ShowRewardLayer at once.
  void Show();
  // Hide, switch the object off, raise DismissRewardLayer.
  void Dismiss();
  bool isShown() const;

  void start() override;
};
