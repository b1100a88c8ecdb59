#include "play/GameNavBar.h"

#include <algorithm>
#include <cmath>

#include "data/GameHelper.h"
#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "play/layers/GamePauseLayer.h"

void GameNavBar::SetCoins(int coins) {
  // A count still running would write over the new number on its next step.
  count_.kill();
  Write(coins);
}

void GameNavBar::CountTo(int to, float seconds, float delay) {
  count_.kill();
  const int from = shown_;
  // Single precision cannot hold totals near the top exactly; the shown
  // number stays between the two ends all the same.
  const long lo = std::min(from, to), hi = std::max(from, to);
  count_ = engine::Tween::value(this, static_cast<float>(from), static_cast<float>(to), seconds,
                                [this, lo, hi](float v) {
                                  Write(static_cast<int>(std::clamp(std::lround(v), lo, hi)));
                                })
               .delay(delay)
               .ease(engine::Ease::Linear)
               .onComplete([this, to] { Write(to); });
}

void GameNavBar::Write(int coins) {
  shown_ = coins;
  if (coinText) coinText->setText(std::to_string(coins));
}

void GameNavBar::start() {
  // The back button opens the pause layer of the game screen; the settings
  // button the settings screen, when there is one.
  if (backButton)
    backButton->onClick = [] {
      if (auto* go = engine::GameObject::findInLoadedScenes("GamePauseLayer"))
        if (auto* layer = go->getComponent<GamePauseLayer>()) layer->Show();
    };
  if (settingsButton)
    settingsButton->onClick = [] {
      if (GameHelper::settingsCanvas) GameHelper::settingsCanvas->Show();
    };
}
