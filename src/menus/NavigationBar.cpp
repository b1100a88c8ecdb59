/*
 * Drives the menu bar: start() hooks up the two buttons, and a tap on back turns the current scene
 * into one action, which shows the end layer or raises a ScreenEvent for its listeners to carry
 * out. The objects the bar points to may each be null; the step that needs one is then skipped.
 */
#include "menus/NavigationBar.h"

#include <string>

#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "foundation/ScreenEvent.h"
#include "menus/MenuScreens.h"
#include "play/layers/GameEndLayer.h"

using pEventBus::EventBus;
using pEventBus::ScreenEvent;
using Scene = GameHelper::GameScene;

// Game scenes are sorted out first, and a scene the switch does not name falls through to the
// launch screen.
NavigationBar::BackAction NavigationBar::BackActionFor(Scene scene) {
  if (scene == Scene::GridGame || scene == Scene::HexGame || scene == Scene::CircularGame)
    return BackAction::OpenPauseLayer;
  switch (scene) {
    case Scene::Launch:
      return BackAction::OpenEndLayer;
    case Scene::StageSelect:
      return BackAction::RaiseMazeTypeSelect;
    default:
      return BackAction::RaiseLaunch;  // trophies, maze types
  }
}

void NavigationBar::ShowBackground() {
  if (background) background->setEnabled(true);
}

void NavigationBar::HideBackground() {
  if (background) background->setEnabled(false);
}

void NavigationBar::SetCoins(int coins) {
  if (coinText) coinText->setText(std::to_string(coins));
}

void NavigationBar::OnBack() {
  if (GameHelper::IsGameScene()) {
    // The game screen's own bar opens its pause layer; this bar is not drawn there.
    return;
  }
  switch (BackActionFor(GameHelper::currentScene)) {
    case BackAction::OpenEndLayer:
      if (gameEndLayer) gameEndLayer->Show();
      break;
    case BackAction::RaiseLaunch:
      EventBus<ScreenEvent>::Raise({ScreenEvent::Mode::Launch});
      break;
    case BackAction::RaiseMazeTypeSelect:
      EventBus<ScreenEvent>::Raise({ScreenEvent::Mode::MazeTypeSelect});
      break;
    case BackAction::OpenPauseLayer:
      break;
  }
}

// The screen is published under a base type, so the cast finds the full one; null or another
// implementation opens nothing.
void NavigationBar::OpenSettings() {
  if (auto* s = dynamic_cast<ISettingsScreen*>(GameHelper::settingsCanvas)) s->Show();
}

void NavigationBar::start() {
  if (backButton) backButton->onClick = [this] { OnBack(); };
  if (settingsButton) settingsButton->onClick = [] { OpenSettings(); };
}
