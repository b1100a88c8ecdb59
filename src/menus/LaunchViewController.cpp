/*
 * Runs the menus as a state machine held in GameHelper::currentScene. Button taps and the back key
 * raise ScreenEvents, and OnEvent answers each one by hiding and showing canvases, refreshing the
 * screens' controllers and storing the new current scene. The back key looks that scene up to pick
 * its next step, so each branch has to keep it in line with what is drawn. awake() settles the
 * first screen by hand, because the controller joins the event bus only in start().
 */
#include "menus/LaunchViewController.h"

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/gfx/Camera.h"
#include "engine/gfx/Canvas.h"
#include "engine/gfx/RectTransform.h"
#include "engine/services/HouseAds.h"
#include "engine/services/Services.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/ParticleEmitter.h"
#include "foundation/Localized.h"
#include "menus/MenuScreens.h"
#include "menus/MenuSound.h"
#include "menus/NavigationBar.h"
#include "play/layers/GameEndLayer.h"

using pEventBus::EventBus;
using pEventBus::ScreenEvent;
using Mode = ScreenEvent::Mode;
using Scene = GameHelper::GameScene;

// Depends on its two arguments alone, and endLayerShown matters only on the launch screen.
// Repeated presses from the stage list walk StageSelect, MazeTypeSelect, Launch, and then open the
// end layer.
LaunchViewController::BackKeyAction LaunchViewController::BackKeyActionFor(Scene scene,
                                                                           bool endLayerShown) {
  switch (scene) {
    case Scene::Launch:
      return endLayerShown ? BackKeyAction::CloseEndLayer : BackKeyAction::OpenEndLayer;
    case Scene::Trophy:
    case Scene::MazeTypeSelect:
      return BackKeyAction::RaiseLaunch;
    case Scene::StageSelect:
      return BackKeyAction::RaiseMazeTypeSelect;
    default:
      return BackKeyAction::LeaveLevel;  // the three game screens
  }
}

std::string LaunchViewController::TrophyLabelText() {
  return Localized::GetString("LEVEL") + " (" + std::to_string(GameHelper::CompletedGames()) + "/" +
         std::to_string(GameHelper::TotalGames()) + ")";
}

// The label is a snapshot of the completed count, so it has to be set again whenever the launch
// screen returns; OnEvent does so for Mode::Launch.
void LaunchViewController::UpdateTrophyLabel() {
  if (trophyText) trophyText->setText(TrophyLabelText());
}

// An empty trophy name means none has been earned. The picture and its dotted frame are then
// exchanged, so that one of the two shows at a time.
void LaunchViewController::ShowTrophyPicture() {
  if (!trophyImage) return;
  const std::string trophy = GameHelper::GetCurrentTrophy();
  if (trophyFrame) trophyFrame->setEnabled(trophy.empty());
  if (trophy.empty()) {
    trophyImage->clearPicture();
    trophyImage->setEnabled(false);
  } else {
    trophyImage->setPicture(trophy);
    trophyImage->setEnabled(true);
  }
}

void LaunchViewController::requestAds() {
  engine::HouseAds& ads = engine::HouseAds::instance();
  ads.showBanner();
  ads.loadInterstitial();
  ads.loadRewarded();
}

void LaunchViewController::fitBottomStrip() {
  if (!bottomStrip) return;
  if (auto* rt = bottomStrip->getComponent<engine::RectTransform>())
    rt->sizeDelta.y = GameHelper::GetBannerHeight();
}

// Switches only the canvas and leaves the object's active flag alone, so a layer hidden this way
// can be shown again without reactivating its object.
void LaunchViewController::draw(engine::Canvas* c, bool on) {
  if (c) c->setEnabled(on);
}

// A layer whose object may be switched off needs both.
void LaunchViewController::showLayer(engine::Canvas* c) {
  if (!c) return;
  c->gameObject()->setActive(true);
  c->setEnabled(true);
}

void LaunchViewController::sunShinesOff() {
  if (sunShines) sunShines->setActive(false);
}

void LaunchViewController::showCoins() {
  if (navigationBar) navigationBar->SetCoins(GameHelper::gameData().Coin);
}

void LaunchViewController::awake() {
  if (settingsObject) settingsObject->keepAlive();
  if (settingsCanvas) GameHelper::settingsCanvas = settingsCanvas;
  ShowTrophyPicture();
  // Read once, so that the decision to request ads and the stored flag agree. RefreshNetwork()
  // later compares against this flag.
  const bool reachable = engine::HouseAds::isReachable();
  if (reachable) requestAds();
  GameHelper::isNetworkAvailable = reachable;
  // Inactive objects are included because the shines may already be switched off. The pointer is
  // kept, since the later branches switch the object off and on again.
  sunShines = engine::GameObject::findInLoadedScenes("Sun_Shines", /*includeInactive=*/true);
  // A current scene of StageSelect left from before this set was built opens the maze types
  // instead of the launch screen. The switch is made directly here, as an event raised now would
  // not reach this controller yet.
  if (GameHelper::currentScene == Scene::StageSelect) {
    GameHelper::currentScene = Scene::MazeTypeSelect;
    if (mainPanel) mainPanel->setActive(false);
    showLayer(mazeTypeSelectCanvas);
    if (navigationBar) navigationBar->ShowBackground();
  } else {
    GameHelper::currentScene = Scene::Launch;
  }
}

void LaunchViewController::start() {
  // registered_ records this step, so onDestroy() unregisters only a controller whose start() has
  // run.
  EventBus<>::Register(this);
  registered_ = true;
  fitBottomStrip();
  GameHelper::rateAlert = rateAlert;
  UpdateTrophyLabel();
  showCoins();
  if (startButton)
    startButton->onClick = [] { EventBus<ScreenEvent>::Raise({Mode::MazeTypeSelect}); };
  if (trophyButton) trophyButton->onClick = [] { EventBus<ScreenEvent>::Raise({Mode::Trophy}); };
  // The game set is loaded shortly after the menus have started. Additive mode keeps the menus
  // loaded beside it.
  after(kGameLoadDelay, [] {
    engine::SceneManager& scenes = engine::Engine::instance().scenes();
    // Without a builder the menus run alone, and a game set that is already present is not loaded
    // a second time.
    if (scenes.hasBuilder(kGameSet) && scenes.getScene(kGameSet) == nullptr)
      scenes.loadAsync(kGameSet, engine::LoadMode::Additive);
  });
}

// Acts on the change, not on the state: going from offline to online requests ads once, while
// staying online requests nothing. Going offline clears the flag, so the next return to online
// requests them again.
void LaunchViewController::RefreshNetwork() {
  const bool reachable = engine::HouseAds::isReachable();
  if (!GameHelper::isNetworkAvailable && reachable) {
    requestAds();
    GameHelper::isNetworkAvailable = true;
  } else if (!reachable) {
    GameHelper::isNetworkAvailable = false;
  }
  // Done on every call, whatever the network state, because the strip copies the banner's height
  // at this moment and does not follow it by itself.
  fitBottomStrip();
}

void LaunchViewController::onApplicationFocus(bool focused) {
  if (focused) RefreshNetwork();
}

void LaunchViewController::onDestroy() {
  if (registered_) EventBus<>::UnRegister(this);
  registered_ = false;
  // Cleared only while it still points to this controller's prompt, so a prompt set by another
  // controller in the meantime is kept.
  if (GameHelper::rateAlert == rateAlert) GameHelper::rateAlert = nullptr;
}

void LaunchViewController::update(float) {
  if (engine::Engine::instance().input().keyUp(engine::Key::Back)) OnBackKey();
}

void LaunchViewController::OnBackKey() {
  // An open pop-up closes first; on a game screen the game screen's
  // controller reads the key (and closes it) itself.
  if (!GameHelper::IsGameScene() && GameHelper::ClosePanelOnBackKey()) return;
  // The scene decides the action, and the menu moves go through events rather than direct calls,
  // so the back key takes the same path as the buttons.
  switch (BackKeyActionFor(GameHelper::currentScene, GameHelper::isShowEndLayer)) {
    case BackKeyAction::OpenEndLayer:
      if (gameEndLayer) gameEndLayer->Show();
      break;
    case BackKeyAction::CloseEndLayer:
      if (gameEndLayer) gameEndLayer->Dismiss();
      break;
    case BackKeyAction::RaiseLaunch:
      EventBus<ScreenEvent>::Raise({Mode::Launch});
      break;
    case BackKeyAction::RaiseMazeTypeSelect:
      EventBus<ScreenEvent>::Raise({Mode::MazeTypeSelect});
      break;
    case BackKeyAction::LeaveLevel:
      // The game screen's controller leaves the level (it also runs without
      // the menus); leaving twice would ask for two interstitials.
      break;
  }
}

void LaunchViewController::OnEvent(const ScreenEvent& e) {
  // Every mode but Launch hides the launch panel, the three game starts included, so the branches
  // below do not repeat it.
  if (e.mode != Mode::Launch && mainPanel) mainPanel->setActive(false);
  switch (e.mode) {
    case Mode::Launch:
      if (mainPanel) mainPanel->setActive(true);
      UpdateTrophyLabel();
      ShowTrophyPicture();
      draw(bottomAdCanvas, false);
      draw(stageSelectCanvas, false);
      draw(trophyCanvas, false);
      draw(mazeTypeSelectCanvas, false);
      GameHelper::currentScene = Scene::Launch;
      if (sunShines) {
        sunShines->setActive(true);
        if (auto* fx = sunShines->getComponentInChildren<engine::ui::ParticleEmitter>()) fx->play();
      }
      if (navigationBar) navigationBar->HideBackground();
      if (trophyViewController) trophyViewController->Init();
      break;
    case Mode::Trophy: {
      draw(bottomAdCanvas, false);
      draw(mazeTypeSelectCanvas, false);
      draw(stageSelectCanvas, false);
      showLayer(trophyCanvas);
      GameHelper::currentScene = Scene::Trophy;
      // Taken when the event arrives and copied into the delayed call, which therefore shows the
      // progress of this moment.
      const float progress = GameHelper::ProcessGame();
      // Init() has to come before RefreshTrophy(), and both wait until just after the layer is
      // shown. The pointer is tested inside because it is used only when the timer fires.
      after(0.01f, [this, progress] {
        if (!trophyViewController) return;
        trophyViewController->Init();
        trophyViewController->RefreshTrophy(progress);
      });
      if (navigationBar) navigationBar->ShowBackground();
      sunShinesOff();
      break;
    }
    case Mode::MazeTypeSelect:
      draw(bottomAdCanvas, false);
      // The stage list is dismissed before its canvas is hidden, since this mode is also the way
      // back from that list.
      if (stageSelectViewController) stageSelectViewController->Dismiss();
      draw(stageSelectCanvas, false);
      draw(trophyCanvas, false);
      showLayer(mazeTypeSelectCanvas);
      GameHelper::currentScene = Scene::MazeTypeSelect;
      if (mazeTypeSelectViewController) mazeTypeSelectViewController->RefreshState();
      if (navigationBar) navigationBar->ShowBackground();
      sunShinesOff();
      break;
    case Mode::StageSelect:
      // The two stage-list modes are the only ones that draw the bottom strip; the other branches
      // switch it off.
      showLayer(bottomAdCanvas);
      draw(trophyCanvas, false);
      draw(mazeTypeSelectCanvas, false);
      showLayer(stageSelectCanvas);
      if (stageSelectViewController) stageSelectViewController->Refresh();
      GameHelper::currentScene = Scene::StageSelect;
      if (navigationBar) navigationBar->ShowBackground();
      sunShinesOff();
      break;
    // Return from a level to the stage list. Beyond the StageSelect steps it undoes what the game
    // start switched off, namely the menu camera and the navigation bar's canvas, and reads the
    // coins again because play may have changed them.
    case Mode::StageSelectFromMazeGame:
      showCoins();
      MenuSound::ResumeMusic();
      if (stageSelectViewController) stageSelectViewController->Refresh();
      draw(bottomAdCanvas, true);
      draw(trophyCanvas, false);
      draw(mazeTypeSelectCanvas, false);
      showLayer(stageSelectCanvas);
      GameHelper::currentScene = Scene::StageSelect;
      if (mainCamera) mainCamera->gameObject()->setActive(true);
      if (navigationBar) draw(engine::Canvas::of(navigationBar->gameObject()), true);
      if (navigationBar) navigationBar->ShowBackground();
      sunShinesOff();
      // Hands the settings screen the menus' camera, which was switched on again a few lines
      // above.
      if (settingsCanvas) settingsCanvas->SetCamera(mainCamera);
      break;
    case Mode::StartGridGame:
    case Mode::StartHexGame:
    case Mode::StartCircularGame:
      // The three starts differ only in the scene they store: StartHexGame gives HexGame, for
      // example, and anything that is neither grid nor hex here is circular.
      GameHelper::currentScene = e.mode == Mode::StartGridGame  ? Scene::GridGame
                                 : e.mode == Mode::StartHexGame ? Scene::HexGame
                                                                : Scene::CircularGame;
      sunShinesOff();
      if (settingsObject) settingsObject->setActive(true);
      draw(trophyCanvas, false);
      draw(mazeTypeSelectCanvas, false);
      draw(stageSelectCanvas, false);
      draw(bottomAdCanvas, false);
      if (navigationBar) draw(engine::Canvas::of(navigationBar->gameObject()), false);
      // Only StageSelectFromMazeGame switches this camera on again, so a level has to return to
      // the menus through that mode.
      if (mainCamera) mainCamera->gameObject()->setActive(false);
      break;
  }
}
