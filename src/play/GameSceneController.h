#pragma once
// Switches the game screen on for one maze kind when a game mode starts and
// everything off again (resetting the tokens and destroying the board) when
// the player goes back to the stage list. Reacts only to screen events.
// Its object is named "GameSceneController".
#include "engine/Component.h"
#include "foundation/ScreenEvent.h"

namespace engine {
class Camera;
class GameObject;
}  // namespace engine
class GamePauseLayer;
class HowToPlayLayer;
class RewardLayer;

class GameSceneController : public engine::Component,
                            public pEventBus::IEventReceiver<pEventBus::ScreenEvent> {
 public:
  using Mode = pEventBus::ScreenEvent::Mode;

  engine::Camera* bgCamera = nullptr;
  engine::Camera* mainCamera = nullptr;
  engine::Camera* minimapCamera = nullptr;
  engine::Camera* infrontCamera = nullptr;
  engine::GameObject* bg = nullptr;
  engine::GameObject* navBar = nullptr;
  engine::GameObject* gridMazeGenerator = nullptr;
  engine::GameObject* hexMazeGenerator = nullptr;
  engine::GameObject* circularMazeGenerator = nullptr;
  engine::GameObject* aStar = nullptr;
  engine::GameObject* gridPlayer = nullptr;
  engine::GameObject* hexPlayer = nullptr;
  engine::GameObject* circularPlayer = nullptr;
  engine::GameObject* target = nullptr;
  engine::GameObject* hintLine = nullptr;
  engine::GameObject* canvas = nullptr;
  engine::GameObject* bottom = nullptr;
  engine::GameObject* gamePauseLayer = nullptr;
  engine::GameObject* gameClearLayer = nullptr;
  HowToPlayLayer* howToPlayLayer = nullptr;
  RewardLayer* rewardLayer = nullptr;
  engine::GameObject* gameController = nullptr;
  engine::GameObject* gestureController = nullptr;
  engine::GameObject* maze = nullptr;  // the current board root ("Maze"), set by the builders
  engine::GameObject* mazeSVG = nullptr;

  void EnableScreen(Mode mode);
  // Everything off; an open how-to-play, reward or pause layer is closed
  // first through its own Dismiss (so the level's pause reasons are released
  // and nothing of the game screen keeps taking the menus' taps).
  void DisableScreen();
  void RemoveMazeCell();
  // Closes the top one of the instructions, the reward offer and the pause
  // layer; false when none is open.
  bool CloseLayerOnBackKey();
  void OnEvent(const pEventBus::ScreenEvent& e) override;

  // True between EnableScreen and DisableScreen.
  bool screenOn() const { return screenOn_; }

  void awake() override;
  void start() override;
  // The back key on a game screen closes the settings screen when it is
  // open, else leaves the level, whatever layer is open (the menus read the
  // back key on their own screens).
  void update(float dt) override;
  void onDestroy() override;

 private:
  bool screenOn_ = false;
};
