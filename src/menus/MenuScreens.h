#pragma once
// The menu screens the launch screen hosts, as the launch screen sees them.
//
// The launch set's builder (LaunchScreen.cpp) makes one root object with a
// Canvas for each screen, named after the screen's controller class
// ("TrophyViewController", "MazeTypeSelectViewController",
// "StageSelectViewController", "SettingsCanvas", "RateAlert"), and hands it
// to the screen's Build function below. The Build function fills the root
// with the screen's objects, adds the controller component to the root (or
// below it) and returns the controller.
//
// To draw a screen the launch screen enables the root's Canvas; to switch it
// on it activates the root. The maze-type, stage-select and trophy roots
// start active with their Canvas disabled; the settings and rating roots are
// left to their screens (they show and hide themselves). Builders run inside
// the launch set's BuildScope: configure fields after addComponent;
// awake()/onEnable() run when the set's builder returns.
//
// The Build functions are defined by the screens themselves
// (src/menus/select/MenuScreensSelect.cpp, SettingsCanvas.cpp, RateAlert.cpp).

#include "data/ServiceHolders.h"

namespace engine {
class Camera;
class GameObject;
}  // namespace engine

// The trophy screen (five pages of twelve trophies).
class ITrophyScreen {
 public:
  virtual ~ITrophyScreen() = default;
  // Back to the first page, pictures as earned so far.
  virtual void Init() = 0;
  // Shows the progress (completed ÷ total levels, 0..1).
  virtual void RefreshTrophy(float progress) = 0;
};

// The maze-type screen: the kind buttons "grid", "hex", "circular".
class IMazeTypeScreen {
 public:
  virtual ~IMazeTypeScreen() = default;
  // Per-kind completion percentages and bars from the save data.
  virtual void RefreshState() = 0;
};

// The stage list of GameHelper::currentCategory.
class IStageScreen {
 public:
  virtual ~IStageScreen() = default;
  // Builds the list again (kind, states, stars).
  virtual void Refresh() = 0;
  // Closes the list (leaving for the maze-type screen).
  virtual void Dismiss() = 0;
};

// (The leave-the-app layer is the overlay layers' GameEndLayer.)

// The settings screen: kept alive by the launch screen and published as
// GameHelper::settingsCanvas.
class ISettingsScreen : public ISettingsCanvas {
 public:
  // Slides the panel in.
  void Show() override = 0;
  // The camera the screen is drawn with (the menus' camera after a game).
  void SetCamera(engine::Camera* camera) override = 0;
};

namespace MenuScreens {

ITrophyScreen* BuildTrophyViewController(engine::GameObject& root);
IMazeTypeScreen* BuildMazeTypeSelectViewController(engine::GameObject& root);
IStageScreen* BuildStageSelectViewController(engine::GameObject& root);
ISettingsScreen* BuildSettingsCanvas(engine::GameObject& root);
IRateAlert* BuildRateAlert(engine::GameObject& root);

}  // namespace MenuScreens
