#pragma once
// The bar at the top of the menu screens: back button, coin count, settings
// button, and a background drawn on every menu screen but the launch screen.
#include "data/GameHelper.h"
#include "engine/Component.h"

namespace engine::ui {
class Button;
class Image;
class Label;
}  // namespace engine::ui
class GameEndLayer;

class NavigationBar : public engine::Component {
 public:
  // What the bar's back button does on each screen.
  enum class BackAction { OpenPauseLayer, OpenEndLayer, RaiseLaunch, RaiseMazeTypeSelect };
  static BackAction BackActionFor(GameHelper::GameScene scene);

  GameEndLayer* gameEndLayer = nullptr;
  engine::ui::Label* coinText = nullptr;
  engine::ui::Button* backButton = nullptr;  // may be absent
  engine::ui::Button* settingsButton = nullptr;
  engine::ui::Image* background = nullptr;

  void ShowBackground();
  void HideBackground();
  void SetCoins(int coins);

  // The back button's row of the navigation table, from GameHelper::currentScene.
  void OnBack();
  // Opens the settings screen.
  static void OpenSettings();

  void start() override;
};
