/*
 * Turns the game screen's objects on for one maze kind and off again, driven by
 * GameHelper::currentScene at start and by screen events afterwards. EnableScreen picks one
 * builder and token pair from the mode. DisableScreen doesn't ask which kind ran: it closes open
 * layers, then switches off all three pairs, and destroys the board last through RemoveMazeCell.
 * The pointers are wired from outside and nearly all are tested for null before use. The back key
 * is handled in update, where one press closes one panel or else leaves the level.
 */
#include "play/GameSceneController.h"

#include "board/BoardBuilder.h"
#include "data/GameHelper.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/gfx/Camera.h"
#include "engine/gfx/SpriteRenderer.h"
#include "hints/HintLine.h"
#include "hints/RouteSeeker.h"
#include "play/gestures/GestureController.h"
#include "play/layers/GamePauseLayer.h"
#include "play/layers/HowToPlayLayer.h"
#include "play/layers/RewardLayer.h"
#include "player/Player.h"
#include "player/SwipeManager.h"

using pEventBus::EventBus;
using pEventBus::ScreenEvent;

namespace {

// Both overloads accept null, so a screen wired without one of its objects still switches the
// others. The camera version acts on the camera's whole object, not on the component.
void SetObject(engine::Camera* cam, bool on) {
  if (cam) cam->gameObject()->setActive(on);
}
void SetObject(engine::GameObject* go, bool on) {
  if (go) go->setActive(on);
}

}  // namespace

void GameSceneController::awake() {
  // The splash has read the save already; reading the file again would drop
  // that progress if the file went away or changed in between.
  if (!GameHelper::hasGameData()) GameHelper::LoadGameData();
}

void GameSceneController::start() {
  // A mode chosen before this object existed could not reach it as an event, so the first screen
  // is taken from currentScene. Any other scene value leaves everything off until an event
  // arrives.
  switch (GameHelper::currentScene) {
    case GameHelper::GameScene::GridGame:
      EnableScreen(Mode::StartGridGame);
      break;
    case GameHelper::GameScene::HexGame:
      EnableScreen(Mode::StartHexGame);
      break;
    case GameHelper::GameScene::CircularGame:
      EnableScreen(Mode::StartCircularGame);
      break;
    default:
      break;
  }
  EventBus<>::Register(this);
}

void GameSceneController::update(float) {
  // A release of the key counts, not the press. The short circuit in the test below lets the
  // settings screen close before any layer is looked at.
  if (!screenOn_ || !GameHelper::IsGameScene()) return;
  if (!engine::Engine::instance().input().keyUp(engine::Key::Back)) return;
  // What is open over the level closes first, one a press: the settings
  // screen, the instructions, the reward offer, the pause layer. With none
  // open the key leaves the level.
  if (GameHelper::ClosePanelOnBackKey() || CloseLayerOnBackKey()) return;
  GameHelper::UnloadGameScene();
}

bool GameSceneController::CloseLayerOnBackKey() {
  if (howToPlayLayer && howToPlayLayer->isShown()) {
    howToPlayLayer->Dismiss();
    return true;
  }
  if (rewardLayer && rewardLayer->isShown()) {
    rewardLayer->Dismiss();
    return true;
  }
  if (gamePauseLayer)
    if (auto* layer = gamePauseLayer->getComponent<GamePauseLayer>(); layer && layer->isShown()) {
      layer->Dismiss();
      return true;
    }
  return false;
}

void GameSceneController::onDestroy() {
  EventBus<>::UnRegister(this);
}

void GameSceneController::OnEvent(const ScreenEvent& e) {
  switch (e.mode) {
    case Mode::StageSelectFromMazeGame:
      DisableScreen();
      break;
    case Mode::StartGridGame:
    case Mode::StartHexGame:
    case Mode::StartCircularGame:
      EnableScreen(e.mode);
      break;
    default:
      break;
  }
}

void GameSceneController::EnableScreen(Mode mode) {
  screenOn_ = true;
  SetObject(gameController, true);
  SetObject(bgCamera, true);
  SetObject(mainCamera, true);
  SetObject(infrontCamera, true);
  SetObject(bg, true);
  SetObject(navBar, true);

  // Circular is the fallback: any mode other than StartHexGame or StartGridGame gets the circular
  // pair. OnEvent and start pass only the three start modes.
  engine::GameObject* builder = circularMazeGenerator;
  engine::GameObject* token = circularPlayer;
  if (mode == Mode::StartHexGame) {
    builder = hexMazeGenerator;
    token = hexPlayer;
  } else if (mode == Mode::StartGridGame) {
    builder = gridMazeGenerator;
    token = gridPlayer;
  }
  if (builder) {
    builder->setActive(true);
    if (auto* b = builder->getComponent<BoardBuilder>()) b->setEnabled(true);
  }
  if (token) {
    // The gestures get the new token's Player before the loop below activates gestureController,
    // so they don't wake up still holding the token of the previous kind.
    if (gestureController)
      if (auto* g = gestureController->getComponent<GestureController>())
        g->player = token->getComponent<Player>();
    token->setActive(true);
    if (auto* s = token->getComponent<SwipeManager>()) s->setEnabled(true);
  }
  for (engine::GameObject* go :
       {aStar, hintLine, canvas, gamePauseLayer, gameClearLayer, gestureController})
    SetObject(go, true);
  // Null until a builder has reported a board through onBoardCreated. EnableScreen does not touch
  // minimapCamera, target or bottom, though DisableScreen switches them off.
  if (maze) maze->setActive(true);
  SetObject(mazeSVG, true);
}

void GameSceneController::DisableScreen() {
  screenOn_ = false;
  // The layers' canvases draw without the game cameras and their backdrops
  // take every tap, so leaving with one open would leave it over the menus.
  // Closed first, while the token and the gestures they hand back are still
  // there to be switched off below.
  if (howToPlayLayer && howToPlayLayer->gameObject()->activeSelf()) howToPlayLayer->Dismiss();
  if (rewardLayer && rewardLayer->gameObject()->activeSelf()) rewardLayer->Dismiss();
  SetObject(bgCamera, false);
  SetObject(mainCamera, false);
  SetObject(minimapCamera, false);
  SetObject(infrontCamera, false);
  SetObject(bg, false);
  SetObject(navBar, false);

  // The two arrays run in parallel: index 0 is grid, 1 hex, 2 circular. Keep the order the same in
  // both.
  engine::GameObject* builders[3] = {gridMazeGenerator, hexMazeGenerator, circularMazeGenerator};
  engine::GameObject* tokens[3] = {gridPlayer, hexPlayer, circularPlayer};
  for (int i = 0; i < 3; ++i) {
    if (builders[i]) {
      builders[i]->setActive(false);
      if (auto* b = builders[i]->getComponent<BoardBuilder>()) b->setEnabled(false);
    }
    if (engine::GameObject* t = tokens[i]) {
      Player* p = t->getComponent<Player>();
      // Reset runs while the token is still active and its maze pointer still set. Both are taken
      // away just after it.
      if (p) p->Reset();
      t->setActive(false);
      if (p) {
        p->setEnabled(false);
        // The board is destroyed at the end of DisableScreen, so the token's Player and
        // RouteSeeker let go of it here.
        p->maze = nullptr;
      }
      if (auto* seeker = t->getComponent<RouteSeeker>()) seeker->maze = nullptr;
      if (auto* s = t->getComponent<SwipeManager>()) s->setEnabled(false);
      if (p && p->body)
        if (auto* sprite = p->body->getComponent<engine::SpriteRenderer>())
          sprite->setEnabled(false);
    }
  }
  if (aStar) {
    aStar->setActive(false);
    if (auto* seeker = aStar->getComponent<RouteSeeker>()) seeker->setEnabled(false);
  }
  SetObject(target, false);
  if (hintLine) {
    if (auto* h = hintLine->getComponent<HintLine>()) h->Clear();
    hintLine->setActive(false);
  }
  SetObject(canvas, false);
  SetObject(bottom, false);
  if (gamePauseLayer) {
    // Dismiss comes before setActive so that the layer closes by its own path while its object is
    // still active.
    if (auto* layer = gamePauseLayer->getComponent<GamePauseLayer>())
      if (layer->isShown()) layer->Dismiss();
    gamePauseLayer->setActive(false);
  }
  SetObject(gameClearLayer, false);
  SetObject(gameController, false);
  SetObject(gestureController, false);
  if (mazeSVG) {
    if (auto* s = mazeSVG->getComponent<engine::SpriteRenderer>()) s->clearPicture();
    mazeSVG->setActive(false);
  }
  // Last, after the tokens have dropped their pointers to the board.
  RemoveMazeCell();
}

void GameSceneController::RemoveMazeCell() {
  // Makes a second call harmless, since maze is set to null at the end.
  if (!maze) return;
  // The builders make a fresh board root next time.
  for (engine::GameObject* go : {gridMazeGenerator, hexMazeGenerator, circularMazeGenerator})
    if (go)
      if (auto* b = go->getComponent<BoardBuilder>(); b && b->mazeParent == maze)
        b->mazeParent = nullptr;
  // The static pointer would outlive the board. It is cleared only when it refers to this board,
  // so another one stays registered.
  if (Maze::instance && Maze::instance->gameObject() == maze) Maze::instance = nullptr;
  maze->destroy();
  maze = nullptr;
}
