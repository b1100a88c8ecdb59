#pragma once
// The controller of the launch set: starts the advertising, loads the game
// set on top, reads the back key, and shows the menu screen each ScreenEvent
// asks for (which layer is drawn, what is refreshed, which screen is current).
#include <string>

#include "data/GameHelper.h"
#include "engine/Component.h"
#include "engine/Timers.h"
#include "foundation/ScreenEvent.h"

namespace engine {
class Camera;
class Canvas;
class GameObject;
namespace ui {
class Button;
class Image;
class Label;
}  // namespace ui
}  // namespace engine
class NavigationBar;
class IRateAlert;
class ITrophyScreen;
class IMazeTypeScreen;
class IStageScreen;
class ISettingsScreen;
class GameEndLayer;

class LaunchViewController : public engine::Component,
                             public pEventBus::IEventReceiver<pEventBus::ScreenEvent> {
 public:
  // What the back key does on each screen.
  enum class BackKeyAction {
    OpenEndLayer,
    CloseEndLayer,
    RaiseLaunch,
    RaiseMazeTypeSelect,
    LeaveLevel
  };
  static BackKeyAction BackKeyActionFor(GameHelper::GameScene scene, bool endLayerShown);
  // "LEVEL (n/600)" in the device's language.
  static std::string TrophyLabelText();
  // Name of the game set loaded on top of the menus.
  static constexpr const char* kGameSet = "Game";
  static constexpr float kGameLoadDelay = 0.1f;

  engine::ui::Button* startButton = nullptr;
  engine::ui::Button* trophyButton = nullptr;
  engine::ui::Label* trophyText = nullptr;
  engine::Camera* mainCamera = nullptr;
  NavigationBar* navigationBar = nullptr;
  engine::GameObject* mainPanel = nullptr;
  IRateAlert* rateAlert = nullptr;
  engine::ui::Image* trophyImage = nullptr;
  engine::ui::Image* trophyFrame = nullptr;  // shown only while there is no trophy
  engine::Canvas* trophyCanvas = nullptr;
  engine::Canvas* mazeTypeSelectCanvas = nullptr;
  engine::Canvas* stageSelectCanvas = nullptr;
  engine::Canvas* bottomAdCanvas = nullptr;
  ISettingsScreen* settingsCanvas = nullptr;
  GameEndLayer* gameEndLayer = nullptr;
  engine::GameObject* sunShines = nullptr;

  // The controllers of the three menu layers.
  ITrophyScreen* trophyViewController = nullptr;
  IMazeTypeScreen* mazeTypeSelectViewController = nullptr;
  IStageScreen* stageSelectViewController = nullptr;
  // The settings screen's root object (kept alive).
  engine::GameObject* settingsObject = nullptr;
  // The strip below the banner whose height follows the banner.
  engine::GameObject* bottomStrip = nullptr;

  void UpdateTrophyLabel();
  void ShowTrophyPicture();
  void OnEvent(const pEventBus::ScreenEvent& e) override;
  // The back key: closes the rating prompt or the settings screen when one
  // is open, else the navigation table's row for the current screen (on a
  // game screen the game screen's controller acts).
  void OnBackKey();
  // Reads the reachability again (the app regained focus).
  void RefreshNetwork();

  void awake() override;
  void start() override;
  void update(float dt) override;
  void onApplicationFocus(bool focused) override;
  void onDestroy() override;

 private:
  void requestAds();
  void fitBottomStrip();
  void draw(engine::Canvas* c, bool on);
  void showLayer(engine::Canvas* c);
  void sunShinesOff();
  void showCoins();
  bool registered_ = false;
};
