#pragma once
// Runs the level being played: loads and builds it, places the token and
// the target, fits the camera, runs the level clock with its time bar and
// three stars, handles the clear (coins, stored record, trophy notice, clear
// layer), the next level, the restart, pausing around layers, the hint price
// and the reactions to advertisement and settings events. Its parts:
// `levelFlow` decides the level's start, the next level, the clear's record
// and coins, the hint price and the save; `cameraDirector` moves the board
// camera. The controller wires them to the screen's objects and events.
//
// Its object is named "GameController"; the board builders' completion and
// the settings screen reach it by that name.
#include <cstdint>
#include <memory>

#include "board/Maze.h"
#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Routine.h"
#include "engine/Timers.h"
#include "engine/Tween.h"
#include "foundation/AdEvent.h"
#include "foundation/GameEvent.h"
#include "foundation/SettingsEvent.h"
#include "play/CameraDirector.h"
#include "play/LevelClock.h"
#include "play/LevelFlow.h"

namespace engine {
class Camera;
class GameObject;
class RectTransform;
class SoundSource;
namespace ui {
class Button;
class Image;
class Label;
}  // namespace ui
}  // namespace engine
class CircularMazeGenerator;
class GameClearLayer;
class GameNavBar;
class GameSceneController;
class GestureController;
class GridMazeGenerator;
class HexMazeGenerator;
class HintLine;
class HowToPlayLayer;
class MazeHintView;
class Player;
class RewardLayer;

class GameController : public engine::Component,
                       public pEventBus::IEventReceiver<pEventBus::GameEvent>,
                       public pEventBus::IEventReceiver<pEventBus::AdEvent>,
                       public pEventBus::IEventReceiver<pEventBus::SettingsEvent> {
 public:
  using MazeType = ::MazeType;

  // Why the clock stands still. It runs only while none applies; each layer
  // counts once however often its show or dismiss event arrives.
  enum PauseReason : unsigned {
    kLoading = 1u << 0,        // from Init or GoToNext until InitGame
    kCleared = 1u << 1,        // from the clear until the next InitGame
    kSettings = 1u << 2,       // ShowSettings .. DismissSettings
    kReward = 1u << 3,         // ShowRewardLayer .. DismissRewardLayer
    kHowToPlay = 1u << 4,      // ShowHowToPlayLayer .. DismissHowToPlayLayer
    kPauseLayer = 1u << 5,     // PauseGame .. ResumeGame
    kRewardedAd = 1u << 6,     // the rewarded video asked for by the reward layer is playing
    kAdvertisement = 1u << 7,  // any advertisement card is over the screen
  };
  static constexpr unsigned kLayerReasons = kSettings | kReward | kHowToPlay | kPauseLayer;

  // ---- configured by the screen builder ----
  engine::Camera* minimapCamera = nullptr;
  engine::RectTransform* bottomImage = nullptr;
  GameNavBar* navBar = nullptr;
  GameSceneController* gameSceneController = nullptr;
  GestureController* gestureController = nullptr;
  engine::Camera* mainCamera = nullptr;
  engine::Camera* frontCamera = nullptr;
  engine::GameObject* bottom = nullptr;
  GridMazeGenerator* generator = nullptr;
  HexMazeGenerator* hexGenerator = nullptr;
  CircularMazeGenerator* circularMazeGenerator = nullptr;
  GameClearLayer* clearLayer = nullptr;
  RewardLayer* rewardLayer = nullptr;
  HowToPlayLayer* howToPlayLayer = nullptr;
  engine::ui::Button* hintButton = nullptr;
  engine::ui::Button* clearButton = nullptr;  // may be absent
  engine::ui::Button* moveCenterButton = nullptr;
  engine::ui::Label* gameIdxText = nullptr;
  engine::GameObject* gridPlayer = nullptr;
  engine::GameObject* hexPlayer = nullptr;
  engine::GameObject* circularPlayer = nullptr;
  engine::GameObject* target = nullptr;
  engine::GameObject* aStar = nullptr;
  HintLine* hintLine = nullptr;
  engine::ui::Image* progressBar = nullptr;
  engine::SoundSource* progressBarAudio = nullptr;
  engine::ui::Image* star_0 = nullptr;
  engine::ui::Image* star_1 = nullptr;
  engine::ui::Image* star_2 = nullptr;
  engine::Color starColor{0.99215686f, 0.827451f, 0.39607844f, 1.0f};
  engine::Color unstarColor{0.49803922f, 0.39607844f, 0.5921569f, 1.0f};
  engine::ui::Label* timerText = nullptr;
  engine::ui::Label* stageText = nullptr;
  engine::ui::Label* loadingText = nullptr;

  // ---- state ----
  std::int32_t gameIdx = 0;
  engine::GameObject* player = nullptr;  // the token of the current kind
  // The level clock: ticks, seconds, stars and the time bar. Its numbers
  // are reachable under their own names here as well.
  LevelClock levelClock;
  std::int32_t& _tick = levelClock._tick;
  std::int32_t& _sec = levelClock._sec;
  std::int32_t& _score = levelClock._score;
  std::int32_t& targetSec = levelClock.targetSec;
  bool& isWarningSoundPlaying = levelClock.isWarningSoundPlaying;
  // Runs the level clock on by each frame's time, in the timer phase, and is
  // paused with it.
  engine::Timer countDownTimer;
  bool isShowingRewaredAd = false;
  bool isShowingHowToPlay = false;
  Maze* maze = nullptr;

  // Where the board camera looks: the fitted view, the returns to it, the
  // follow, and the least sizes of the token and the target on screen.
  CameraDirector cameraDirector;
  // The level's start, next level, clear, coins, records and save.
  LevelFlow levelFlow{gameIdx};

  // ---- operations ----
  void Init();
  engine::Routine SetMaze();
  void InitGame();
  void RefreshMaze();
  void InitButtonEvent();
  // The hint button's action.
  void OnHintButton();
  // Re-centres the view (the move-center button).
  void MoveCenter();
  engine::Routine PlayWarningSound();

  void OnEvent(const pEventBus::GameEvent& e) override;
  void OnEvent(const pEventBus::AdEvent& e) override;
  void OnEvent(const pEventBus::SettingsEvent& e) override;

  // The kind being played, from GameHelper::currentScene.
  static MazeType CurrentType();
  // The token's Player (nullptr before a kind is chosen).
  Player* CurrentPlayer() const;
  // The token of a kind.
  engine::GameObject* PlayerObjectOf(MazeType type) const;

  unsigned pauseReasons() const { return pauseReasons_; }
  // A board is laid out, the clock is set and the token takes swipes.
  bool isPlayable() const;
  // How often InitGame ran (tests and benchmarks watch the set-up order).
  int initGameCount() const { return initGames_; }
  float fill() const { return levelClock.fill(); }
  // The clear's camera return time and coins, as last worked out.
  float lastReturnDuration() const { return lastReturn_; }
  std::int32_t lastClearCoins() const { return lastCoins_; }

  void awake() override;
  void onEnable() override;
  void onDisable() override;
  void onDestroy() override;
  void onApplicationFocus(bool focused) override;
  // The camera director's frame (it fits the board again when the screen
  // changes size or shape).
  void update(float dt) override;

 private:
  void HoldForAdvertisement();
  // The token and the target in the character of the save.
  void ShowCharacter();
  float ScreenRatio() const;
  void BoardReady(MazeType type);
  void Clear();
  void GoToNext();
  void RestartNow();
  void DestroyBoard();
  void LevelFailed(const std::string& why);
  void SetPaused(unsigned reason, bool on);
  void ApplyPause();
  void SizeBottom();
  void ShowCoins();
  void UpdateStageText();

  unsigned pauseReasons_ = kLoading;
  bool tokenPaused_ = false;
  bool registered_ = false;
  engine::RoutineHandle setMaze_;
  engine::RoutineHandle warning_;
  std::unique_ptr<MazeHintView> hintView_;
  int initGames_ = 0;
  float lastReturn_ = 0.0f;
  std::int32_t lastCoins_ = 0;
  bool boardReady_ = false;
};
