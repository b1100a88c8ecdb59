/*
 * Takes a level from loading to its clear and on to the next. Init and GoToNext schedule the
 * SetMaze routine, which loads the level and has the builder of the current kind lay out the
 * board; the builder calls back into BoardReady, which wires the token, the hints and the camera,
 * and InitGame starts the clock shortly after. Bus events then pause, restart, clear or advance
 * that cycle. Two members tie the steps together: pauseReasons_, a bit set that lets the clock run
 * only at zero, and boardReady_, true once a board stands complete. Pointers into a board must be
 * dropped before that board is destroyed.
 */
#include "play/GameController.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "board/CircularMazeGenerator.h"
#include "board/GridMazeGenerator.h"
#include "board/HexMazeGenerator.h"
#include "data/GameHelper.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/audio/SoundSource.h"
#include "engine/gfx/Camera.h"
#include "engine/gfx/RectTransform.h"
#include "engine/gfx/SpriteRenderer.h"
#include "engine/services/HouseAds.h"
#include "engine/services/Log.h"
#include "engine/services/Services.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "foundation/DateHelper.h"
#include "foundation/Localized.h"
#include "hints/HintLine.h"
#include "hints/MazeHintView.h"
#include "hints/RouteSeeker.h"
#include "play/GameNavBar.h"
#include "play/GameSceneController.h"
#include "play/GameTexts.h"
#include "play/LevelRules.h"
#include "play/PlayServices.h"
#include "play/SoundController.h"
#include "play/gestures/GestureController.h"
#include "play/layers/GameClearLayer.h"
#include "play/layers/HowToPlayLayer.h"
#include "play/layers/RewardLayer.h"
#include "player/Player.h"
#include "player/SwipeManager.h"

using pEventBus::AdEvent;
using pEventBus::EventBus;
using pEventBus::GameEvent;
using pEventBus::SettingsEvent;

namespace {

// Ten units off the z = 0 plane on which the token and the target are placed.
constexpr engine::Vec3 kCameraHome{0, 0, -10};

// Converts by number, so both enums must give the same kind the same value.
MazeKind KindOf(MazeType t) {
  return static_cast<MazeKind>(static_cast<int>(t));
}

// Gives null when no sound controller is set or it is of another type, so callers test the result.
SoundController* Sound() {
  return dynamic_cast<SoundController*>(GameHelper::soundController);
}

// Switches only the picture of the token's body; the token object and its components stay as they
// are.
void SetBody(Player* p, bool shown) {
  if (!p || !p->body) return;
  if (auto* s = p->body->getComponent<engine::SpriteRenderer>()) s->setEnabled(shown);
}

// Sets the object and its renderer together, so a target hidden by either one comes back.
void SetTargetShown(engine::GameObject* target, bool shown) {
  if (!target) return;
  target->setActive(shown);
  if (auto* s = target->getComponent<engine::SpriteRenderer>()) s->setEnabled(shown);
}

}  // namespace

// ---------------------------------------------------------------- lifecycle

GameController::MazeType GameController::CurrentType() {
  switch (GameHelper::currentScene) {
    case GameHelper::GameScene::GridGame:
      return MazeType::Grid;
    case GameHelper::GameScene::HexGame:
      return MazeType::Hex;
    // Any scene other than the grid and hex games counts as circular.
    default:
      return MazeType::Circular;
  }
}

engine::GameObject* GameController::PlayerObjectOf(MazeType type) const {
  switch (type) {
    case MazeType::Grid:
      return gridPlayer;
    case MazeType::Hex:
      return hexPlayer;
    case MazeType::Circular:
      return circularPlayer;
  }
  return nullptr;
}

// Looks the component up through `player` at each call, so the answer follows the token SetMaze
// last chose and is null before the first one.
Player* GameController::CurrentPlayer() const {
  return player ? player->getComponent<Player>() : nullptr;
}

void GameController::awake() {
  if (howToPlayLayer) howToPlayLayer->Refresh();
  ShowCoins();
  engine::Scene* active = engine::Engine::instance().scenes().activeScene();
  if (!active || active->name() != "Game") {
    // The save read at start stays the live copy: the file is read only when
    // nothing is loaded yet.
    if (!GameHelper::hasGameData()) GameHelper::LoadGameData();
    PlayServices::Republish();
  }
  SizeBottom();
  InitButtonEvent();
}

void GameController::onEnable() {
  cameraDirector.owner = this;
  cameraDirector.mainCamera = mainCamera;
  cameraDirector.minimapCamera = minimapCamera;
  cameraDirector.gestures = gestureController;
  if (gestureController) gestureController->director = &cameraDirector;
  // The flag pairs with onDisable and onDestroy, so this object is on the bus at most once however
  // often it is enabled.
  if (!registered_) {
    EventBus<>::Register(this);
    registered_ = true;
  }
  Init();
}

void GameController::onDisable() {
  countDownTimer.pause();
  levelClock.pause();
  levelClock.showRested();
  setMaze_.stop();
  warning_.stop();
  // Assigns rather than adds, which also drops the bits of layers that were open, so they cannot
  // hold a later level.
  pauseReasons_ = kLoading;
  tokenPaused_ = false;
  boardReady_ = false;
  cameraDirector.Forget();
  // The hint line keeps a plain pointer to the view that hintView_ owns, so it has to let go
  // before the reset frees it.
  if (hintLine) hintLine->board = nullptr;
  hintView_.reset();
  maze = nullptr;  // the screen controller destroys the board next
  if (registered_) {
    EventBus<>::UnRegister(this);
    registered_ = false;
  }
}

void GameController::onDestroy() {
  // After onDisable the flag is already false and this does nothing; it matters only when the
  // object is still registered.
  if (registered_) {
    EventBus<>::UnRegister(this);
    registered_ = false;
  }
}

void GameController::onApplicationFocus(bool focused) {
  if (focused) SizeBottom();
}

void GameController::SizeBottom() {
  if (!bottomImage) return;
  const float h = GameHelper::GetBannerHeight();
  // The button is set clear of the banner: a banner 100 high and a button 80 high give y = 100 +
  // 80 + 10 = 190.
  bottomImage->sizeDelta.y = h;
  if (moveCenterButton)
    if (auto* rt = moveCenterButton->getComponent<engine::RectTransform>())
      rt->anchoredPosition.y = h + rt->sizeDelta.y + 10.0f;
}

void GameController::ShowCoins() {
  if (navBar) navBar->SetCoins(GameHelper::gameData().Coin);
}

void GameController::UpdateStageText() {
  // gameIdx counts from zero, so index 0 is shown as level 1.
  if (stageText) stageText->setText(GameTexts::Get("LEVEL") + " " + std::to_string(gameIdx + 1));
}

// ---------------------------------------------------------------- set-up

void GameController::Init() {
  if (GameHelper::settingsCanvas) GameHelper::settingsCanvas->SetCamera(frontCamera);
  levelClock.show({this, progressBar, timerText, {star_0, star_1, star_2}, starColor, unstarColor});
  // The handle is kept so that InitGame and onDisable can stop a warning that is still waiting for
  // its second sound.
  levelClock.onWarning = [this] { warning_ = startRoutine(PlayWarningSound()); };
  // A timer left from an earlier Init is reused; a second one would advance the clock twice in
  // each frame.
  if (!countDownTimer.isAlive())
    countDownTimer =
        every(0.0f, [this] { levelClock.advance(engine::Engine::instance().deltaTime()); });
  pauseReasons_ = kLoading;
  ApplyPause();
  // The character may have been picked in the menus, where this controller
  // does not listen; the level shows the one in the save.
  ShowCharacter();
  // The token keeps its own rest: one left resting by the clear of the last
  // level of its kind is woken, as going on by the next button does.
  if (Player* p = CurrentPlayer(); p && p->isPaused) {
    tokenPaused_ = false;
    p->ResumeAnimation();
  }
  levelFlow.Start();
  if (loadingText) loadingText->gameObject()->setActive(true);
  if (gameSceneController && gameSceneController->mazeSVG)
    if (auto* s = gameSceneController->mazeSVG->getComponent<engine::SpriteRenderer>())
      s->clearPicture();
  UpdateStageText();
  // The short delay and the frame SetMaze waits give the loading text a chance to be drawn before
  // the board is built in one go.
  after(0.01f, [this] { setMaze_ = startRoutine(SetMaze()); });
}

engine::Routine GameController::SetMaze() {
  co_await engine::nextFrame();
  boardReady_ = false;
  const MazeType type = CurrentType();
  const MazeKind kind = KindOf(type);
  // targetSec is a reference into levelClock, so this sets the clock's own target, ready for the
  // restart in InitGame.
  targetSec = LevelRules::TargetSec(kind, gameIdx);
  engine::log::line("gameIdx: " + std::to_string(gameIdx) +
                    " targetSec: " + std::to_string(targetSec));
  if (mainCamera) mainCamera->transform().setLocalPosition(kCameraHome);

  // Another cast by number: HintBoardKind has to keep the same values as MazeType.
  if (hintLine) hintLine->SetLooksFor(static_cast<HintBoardKind>(static_cast<int>(type)));
  player = PlayerObjectOf(type);
  Player* p = CurrentPlayer();
  if (p) {
    // The token is disabled and hidden until BoardReady, so it cannot act while its board is
    // unfinished.
    p->setEnabled(false);
    SetBody(p, false);
  }
  // One target object serves all three kinds, so its scale is set for each level: 0.3 on circular
  // boards, full size on the others.
  if (target)
    target->transform().setLocalScale(type == MazeType::Circular ? engine::Vec3{0.3f, 0.3f, 1}
                                                                 : engine::Vec3{1, 1, 1});

  if (!levelFlow.Load(kind)) {
    LevelFailed(GameHelper::LevelError());
    co_return;
  }
  // A first size while the board is built; the director fits it once it stands.
  const float factor = LevelRules::CameraSizeFactor(kind, ScreenRatio());

  // The layout callbacks capture this local by reference and it is tested right after the build,
  // so CreateLayout has to call back before it returns.
  bool built = false;
  if (type == MazeType::Circular) {
    auto& level = GameHelper::circularMazeData()->Levels.at(0);
    if (mainCamera) mainCamera->orthographicSize = factor * static_cast<float>(level.Size.X);
    if (circularMazeGenerator) {
      circularMazeGenerator->size = level.Size.X;
      circularMazeGenerator->SetCollapse(level.Collapse);
      circularMazeGenerator->CreateLayout([&] {
        built = true;
        BoardReady(type);
      });
    }
  } else {
    auto& level = GameHelper::mazeData()->Levels.at(0);
    if (mainCamera) mainCamera->orthographicSize = factor * static_cast<float>(level.Size.X);
    if (type == MazeType::Grid && generator) {
      // Only the grid takes both sizes; the hex and circular builders are given Size.X alone.
      generator->mazeColumns = level.Size.X;
      generator->mazeRows = level.Size.Y;
      generator->SetCollapse(level.Collapse);
      generator->CreateLayout([&] {
        built = true;
        BoardReady(type);
      });
    } else if (type == MazeType::Hex && hexGenerator) {
      hexGenerator->size = level.Size.X;
      hexGenerator->SetCollapse(level.Collapse);
      hexGenerator->CreateLayout([&] {
        built = true;
        BoardReady(type);
      });
    }
  }
  // `built` stays false when no builder called back; boardReady_ stays false when BoardReady
  // returned early. In either case InitGame was not scheduled, so kLoading still holds the clock.
  if (!built || !boardReady_) {
    if (built)
      LevelFailed("the start or the target is not on the board");
    else
      LevelFailed("no board builder");
    co_return;
  }

  if (howToPlayLayer) howToPlayLayer->player = p;
  // The first-level question is asked only when there is a layer to show. A layer opened here
  // outlasts the pending InitGame, which leaves kHowToPlay set.
  if (howToPlayLayer && levelFlow.TakeFirstLevelEver()) howToPlayLayer->Show();
}

void GameController::BoardReady(MazeType type) {
  Maze* m = nullptr;
  switch (type) {
    case MazeType::Grid:
      m = generator ? generator->maze() : nullptr;
      break;
    case MazeType::Hex:
      m = hexGenerator ? hexGenerator->maze() : nullptr;
      break;
    case MazeType::Circular:
      m = circularMazeGenerator ? circularMazeGenerator->maze() : nullptr;
      break;
  }
  Player* p = CurrentPlayer();
  // Returning before boardReady_ is set is how this method reports failure to SetMaze.
  if (!m || !p) return;
  maze = m;
  maze->Prepare();
  if (loadingText) loadingText->gameObject()->setActive(false);
  if (bottom) bottom->setActive(true);

  maze->mazeType = type;
  p->maze = maze;
  // The token's Player and its RouteSeeker each hold a plain pointer to the board; DestroyBoard
  // clears both.
  if (auto* seeker = player->getComponent<RouteSeeker>()) seeker->maze = maze;
  const LevelFlow::Places places = levelFlow.Find(*maze, type);
  maze->columns = places.columns;
  maze->rows = places.rows;
  if (!places.start || !places.target) return;  // SetMaze reports the level as broken
  p->mazeSize = places.columns;
  p->firstCell = places.start;
  p->currentCell = places.start;
  const engine::Vec2 startAt = LevelFlow::SpotOf(*places.start, type);
  const engine::Vec2 goalAt = LevelFlow::SpotOf(*places.target, type);
  // The token is moved to its start before it is made active, so it does not appear at its old
  // place.
  player->transform().setPosition({startAt.x, startAt.y, 0});
  if (target) target->transform().setPosition({goalAt.x, goalAt.y, 0});
  player->setActive(true);

  // The route search reads this board from now on.
  hintView_ = std::make_unique<MazeHintView>(*maze);
  // The view stays owned by hintView_; whoever resets that must first clear this pointer.
  if (hintLine) hintLine->board = hintView_.get();
  if (aStar) aStar->setActive(true);

  p->setEnabled(true);
  SetBody(p, true);
  SetTargetShown(target, true);
  boardReady_ = true;
  // Until this fires kLoading is still set, so the clock does not count while the camera is being
  // fitted.
  after(0.01f, [this] { InitGame(); });
  cameraDirector.Frame(*maze, player, target);
}

float GameController::ScreenRatio() const {
  const engine::Screen& screen = engine::Engine::instance().screen();
  // Height over width, so 1080 by 1920 gives about 1.78; a width of zero would divide by zero and
  // yields 2 instead.
  return screen.width > 0 ? static_cast<float>(screen.height) / static_cast<float>(screen.width)
                          : 2.0f;
}

void GameController::update(float) {
  HoldForAdvertisement();
  cameraDirector.Update();
}

void GameController::InitGame() {
  ++initGames_;
  if (Player* p = CurrentPlayer()) p->Init();
  ShowCoins();
  if (hintLine) hintLine->Clear();
  // Stops a warning left over from the previous run, whose second sound would otherwise play into
  // the new one.
  warning_.stop();
  levelClock.restart();
  // Only these two bits go; an open layer keeps its own. With kLoading and kHowToPlay set, 1 + 16
  // = 17 becomes 16, and the clock waits until that layer is dismissed.
  pauseReasons_ &= ~(kLoading | kCleared);
  ApplyPause();
}

void GameController::RefreshMaze() {
  InitGame();
  // The same board is played again, so its cells' progress is reset instead of building a new one.
  if (maze) maze->InitCellProgress();
  Player* p = CurrentPlayer();
  if (!p || !maze) return;
  p->currentCell = p->firstCell;
  if (!p->firstCell) return;
  const MazeType type = CurrentType();
  // The Player remembers its first cell but the target's cell is not stored, so it is looked up
  // again.
  const LevelFlow::Places places = levelFlow.Find(*maze, type);
  const engine::Vec2 startAt = LevelFlow::SpotOf(*p->firstCell, type);
  const engine::Vec2 goalAt =
      places.target ? LevelFlow::SpotOf(*places.target, type) : engine::Vec2{};
  if (type == MazeType::Hex) p->mazeSize = places.columns;
  player->transform().setPosition({startAt.x, startAt.y, 0});
  if (target) target->transform().setPosition({goalAt.x, goalAt.y, 0});
}

void GameController::LevelFailed(const std::string& why) {
  // The index is logged from one, matching the number the stage text shows.
  engine::log::line("level " + std::to_string(gameIdx + 1) + " cannot be played: " + why);
  engine::Services::instance().showNotice(GameTexts::Get("This level could not be opened."));
  // Back to the stage list, without an advertisement.
  EventBus<pEventBus::ScreenEvent>::Raise({pEventBus::ScreenEvent::Mode::StageSelectFromMazeGame});
  if (engine::Engine* eng = engine::Engine::current()) eng->scenes().setActiveScene("Launch");
}

// ---------------------------------------------------------------- buttons

void GameController::InitButtonEvent() {
  if (moveCenterButton) moveCenterButton->onClick = [this] { MoveCenter(); };
  if (hintButton) hintButton->onClick = [this] { OnHintButton(); };
  if (clearButton)
    clearButton->onClick = [this] {
      // Opens the layer with fixed figures and the current score. It does not pass through Clear,
      // so no record or coins result from it.
      if (clearLayer) clearLayer->Show(10, 99, _score, 50, 0.0f);
    };
}

void GameController::MoveCenter() {
  if (!mainCamera || !gestureController) return;
  cameraDirector.ReturnHome(0.75f);
  // Keeps the gesture controller's remembered size in step with the size the camera is returning
  // to.
  gestureController->lastCameraSize = gestureController->defaultCameraSize();
  if (minimapCamera) minimapCamera->gameObject()->setActive(false);
}

void GameController::OnHintButton() {
  auto hintAtToken = [&] {
    if (!hintLine || !player) return;
    const engine::Vec3 at = player->transform().position();
    hintLine->ShowHint({at.x, at.y, 0});
  };
  // A hint is paid for the route it shows: with no route from the token to
  // the target there is nothing to sell.
  auto* seeker = player ? player->getComponent<RouteSeeker>() : nullptr;
  // This test must come before BuyHint, which takes the coins. The sandbox skips it.
  if (!GameHelper::isSandbox && (!seeker || !seeker->HasRoute())) return;
  switch (levelFlow.BuyHint()) {
    case LevelFlow::Hint::Free:
      hintAtToken();
      ShowCoins();
      return;
    case LevelFlow::Hint::Bought:
      hintAtToken();
      // A bought hint counts the shown coins to the new balance, while a free one just sets them.
      if (navBar) navBar->CountTo(LevelFlow::Coins(), LevelRules::kCoinCountSeconds);
      return;
    case LevelFlow::Hint::TooFewCoins:
      break;
  }
  if (rewardLayer) rewardLayer->Show();
  isShowingRewaredAd = true;
}

// ---------------------------------------------------------------- clock

void GameController::HoldForAdvertisement() {
  // An advertisement card over the screen (closing on a button, or counting
  // down to a reward) holds the clock and the token until it is gone.
  const bool adUp = engine::HouseAds::instance().showing() != engine::HouseAds::Kind::None;
  // Acts only when the state changes, so ApplyPause is not run in every frame.
  if (adUp != ((pauseReasons_ & kAdvertisement) != 0)) SetPaused(kAdvertisement, adUp);
}

engine::Routine GameController::PlayWarningSound() {
  if (!progressBarAudio) co_return;
  const bool on = GameHelper::IsSoundOn();
  if (on) progressBarAudio->play();
  const float len = progressBarAudio->clip ? progressBarAudio->clip->length() : 0.0f;
  // Waits out the first sound before repeating it; without a clip the wait is zero. The repeat
  // needs sound to be on both at the start and now, so switching it off in between silences it.
  co_await engine::seconds(len);
  if (on && GameHelper::IsSoundOn()) progressBarAudio->play();
}

// ---------------------------------------------------------------- pausing

void GameController::SetPaused(unsigned reason, bool on) {
  // Reasons overlap as separate bits: with settings (4) and an advertisement (128) up, the value
  // is 132, and dismissing settings leaves 128, so the clock still waits.
  if (on)
    pauseReasons_ |= reason;
  else
    pauseReasons_ &= ~reason;
  ApplyPause();
}

void GameController::ApplyPause() {
  // The clock's timer stands still with it, so a level at rest runs nothing.
  if (pauseReasons_ == 0) {
    levelClock.resume();
    countDownTimer.resume();
  } else {
    levelClock.pause();
    countDownTimer.pause();
  }
  // The token rests while a layer or an advertisement is up, or the level is cleared.
  const bool rest = (pauseReasons_ & (kLayerReasons | kCleared | kAdvertisement)) != 0;
  Player* p = CurrentPlayer();
  // The token is told only of changes. Without a Player tokenPaused_ is left alone, so a later
  // call catches up.
  if (!p || rest == tokenPaused_) return;
  // The flag is cleared even when the board is not ready and ResumeAnimation is skipped; Init and
  // GoToNext wake the token themselves for that case.
  tokenPaused_ = rest;
  if (rest)
    p->PauseAnimation();
  else if (boardReady_)
    p->ResumeAnimation();
}

// Asks the token and the timer as well as the pause bits, since the token can be at rest on its
// own while no bit is set.
bool GameController::isPlayable() const {
  const Player* p = CurrentPlayer();
  return boardReady_ && pauseReasons_ == 0 && p && p->isInit && p->isActiveAndEnabled() &&
         !p->isPaused && countDownTimer.isAlive() && !countDownTimer.isPaused();
}

// ---------------------------------------------------------------- events

void GameController::OnEvent(const GameEvent& e) {
  using S = GameEvent::State;
  switch (e.state) {
    case S::Clear:
      Clear();
      break;
    case S::GoToNext:
      GoToNext();
      break;
    case S::ShowSettings:
      SetPaused(kSettings, true);
      break;
    case S::DismissSettings:
      SetPaused(kSettings, false);
      break;
    case S::ShowRewardLayer:
      SetPaused(kReward, true);
      break;
    case S::DismissRewardLayer:
      // The layer closes under the video it asked for. On a phone the video
      // sends the game to the background; here it is a card over the screen,
      // so the clock waits for the video's end (RewardCompleted or
      // RewardSkipped), and the time spent watching costs no star.
      SetPaused(kRewardedAd,
                engine::HouseAds::instance().showing() == engine::HouseAds::Kind::Rewarded);
      // Comes after kRewardedAd is set, so the reasons do not pass through zero and start the
      // clock for a moment between the two calls.
      SetPaused(kReward, false);
      break;
    case S::PauseGame:
      SetPaused(kPauseLayer, true);
      break;
    case S::ResumeGame:
      SetPaused(kPauseLayer, false);
      break;
    case S::ShowHowToPlayLayer:
      isShowingHowToPlay = true;
      SetPaused(kHowToPlay, true);
      break;
    case S::DismissHowToPlayLayer:
      isShowingHowToPlay = false;
      SetPaused(kHowToPlay, false);
      break;
    case S::RestartGame:
      // With an advertisement ready the restart waits for InterstitialAdRefreshCompleted, which
      // calls RestartNow; otherwise it happens at once.
      if (GameHelper::adService && GameHelper::adService->isReady()) {
        GameHelper::adService->ShowInterstitialAd(InterstitialReason::Refresh);
      } else {
        RestartNow();
      }
      break;
    default:
      break;
  }
}

void GameController::RestartNow() {
  RefreshMaze();
  if (Player* p = CurrentPlayer()) {
    // InitGame wakes only a token that ApplyPause put to rest. This wakes one that rests on its
    // own, unless a pause reason still applies.
    if (!tokenPaused_ && p->isPaused) p->ResumeAnimation();
    // Runs after RefreshMaze has put the token back on its first cell, so the arrows are worked
    // out for that cell.
    p->RefreshArrowDirection();
  }
}

void GameController::OnEvent(const AdEvent& e) {
  switch (e.type) {
    case AdEvent::Type::RewardCompleted:
      // The reward is paid before the count starts, because Coins() supplies the balance to count
      // to.
      levelFlow.Reward();
      if (navBar) navBar->CountTo(LevelFlow::Coins(), LevelRules::kCoinCountSeconds, 0.2f);
      [[fallthrough]];
    case AdEvent::Type::RewardSkipped:
      engine::HouseAds::instance().loadRewarded();
      isShowingRewaredAd = false;
      // Ends only the video's own reason; kAdvertisement is cleared by HoldForAdvertisement once
      // no card is showing.
      SetPaused(kRewardedAd, false);
      break;
    case AdEvent::Type::InterstitialAdCompleted:
      // While a level loads this is skipped, as InitGame would clear kLoading and start the clock
      // without a board.
      if (boardReady_) InitGame();
      break;
    case AdEvent::Type::InterstitialAdRefreshCompleted:
      if (boardReady_) RestartNow();
      break;
  }
}

void GameController::OnEvent(const SettingsEvent& e) {
  switch (e.state) {
    case SettingsEvent::State::LineColorChange:
      if (maze) maze->ChangeLineColor();
      break;
    case SettingsEvent::State::EffectSoundChange:
      if (player)
        if (auto* s = player->getComponent<engine::SoundSource>())
          s->clip = GameHelper::GetEffectSound();
      break;
    case SettingsEvent::State::CharacterChange:
      ShowCharacter();
      break;
    default:
      break;
  }
}

void GameController::ShowCharacter() {
  const std::string body = GameHelper::GetPlayerCharacter();
  const std::string mark = GameHelper::GetTargetCharacter();
  // All three tokens are dressed, not just the current one, so a change of kind shows the same
  // character. An empty name leaves the pictures as they are.
  for (engine::GameObject* tok : {gridPlayer, hexPlayer, circularPlayer}) {
    Player* q = tok ? tok->getComponent<Player>() : nullptr;
    if (q && q->body && !body.empty())
      if (auto* s = q->body->getComponent<engine::SpriteRenderer>()) s->setPicture(body, 256, 256);
  }
  if (target && !mark.empty())
    if (auto* s = target->getComponent<engine::SpriteRenderer>()) s->setPicture(mark, 256, 256);
}

// ---------------------------------------------------------------- clear, next

void GameController::Clear() {
  // kCleared stays set until the next InitGame or GoToNext, so a repeated Clear event cannot pay
  // the coins or store the record twice.
  if (!boardReady_ || (pauseReasons_ & kCleared)) return;
  if (minimapCamera) minimapCamera->gameObject()->setActive(false);
  if (hintLine) hintLine->Clear();
  SetPaused(kCleared, true);  // stops the clock and rests the token

  // The record, the coins and the save first; then the camera returns and
  // the clear layer shows them.
  const LevelFlow::Cleared cleared = levelFlow.Clear(_score, _sec);
  const std::int32_t coins = cleared.coins;
  if (cleared.newTrophy)
    engine::Services::instance().showNotice(
        GameTexts::Get("Congratulation, You've got new trophy!"));
  lastCoins_ = coins;

  const float def = gestureController ? gestureController->defaultCameraSize() : 0.0f;
  const float size = mainCamera ? mainCamera->orthographicSize : def;
  // Worked out from the current size before the camera starts to move.
  const float duration = LevelRules::ReturnDuration(size, def);
  lastReturn_ = duration;

  // Copied by value because _sec and _score refer to the live clock and the callback below runs
  // only after the camera's return.
  const int level = gameIdx + 1, sec = _sec, score = _score;
  // With a framed board the layer waits for the camera and receives half the return time, 0.4 for
  // a return of 0.8; otherwise it is shown at once with zero.
  if (mainCamera && cameraDirector.framing()) {
    cameraDirector.ReturnHome(duration, [this, level, sec, score, coins, duration] {
      if (SoundController* s = Sound()) s->Pause();
      if (clearLayer) clearLayer->Show(level, sec, score, coins, duration * 0.5f);
    });
  } else if (clearLayer) {
    clearLayer->Show(level, sec, score, coins, 0.0f);
  }
  ShowCoins();
}

void GameController::DestroyBoard() {
  // Indexed by the value of MazeType, so the order must stay grid, hex, circular.
  BoardBuilder* builders[3] = {generator, hexGenerator, circularMazeGenerator};
  BoardBuilder* b = builders[static_cast<int>(CurrentType())];
  if (hintLine) hintLine->board = nullptr;
  hintView_.reset();
  if (b && b->mazeParent) {
    b->mazeParent->destroy();
    // Cleared so that the destroyed parent is not destroyed a second time.
    b->mazeParent = nullptr;
  }
  cameraDirector.Forget();
  if (gameSceneController) gameSceneController->maze = nullptr;
  // The shared pointer is cleared only if it still names this board, which leaves a different one
  // in place.
  if (maze && Maze::instance == maze) Maze::instance = nullptr;
  maze = nullptr;
  // Nothing may read the old board after the end of this frame.
  for (engine::GameObject* tok : {gridPlayer, hexPlayer, circularPlayer}) {
    if (!tok) continue;
    if (Player* q = tok->getComponent<Player>()) q->maze = nullptr;
    if (auto* seeker = tok->getComponent<RouteSeeker>()) seeker->maze = nullptr;
  }
}

void GameController::GoToNext() {
  if (SoundController* s = Sound()) s->Resume();
  // Comes before the stage text and SetMaze, which both read gameIdx for the new level.
  levelFlow.Next();
  if (GameHelper::isSandbox && gameIdxText) gameIdxText->setText(std::to_string(gameIdx));
  boardReady_ = false;
  // Open layers keep their bits and the rest is dropped: kCleared with kSettings, 2 + 4 = 6,
  // becomes 4 + 1 = 5. An advertisement still showing is added again by the next update.
  pauseReasons_ = (pauseReasons_ & kLayerReasons) | kLoading;
  ApplyPause();
  if (player) player->setActive(false);
  if (loadingText) loadingText->gameObject()->setActive(true);
  DestroyBoard();
  UpdateStageText();
  after(0.01f, [this] { setMaze_ = startRoutine(SetMaze()); });
  if (Player* p = CurrentPlayer()) {
    // ApplyPause above cleared the flag but did not wake the token, as boardReady_ was already
    // false. If a layer is still open, InitGame puts the token back to rest.
    tokenPaused_ = false;
    p->ResumeAnimation();
  }
}
