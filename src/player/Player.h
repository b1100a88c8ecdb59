#pragma once
// The token the player steers from the start cell to the target. It takes
// swipes, computes the run by the rules of its board kind (TokenRules), plays
// it as a chain of cell steps, hands control back 0.02 s after the last step
// or raises the clear when it stands on the target.
#include <functional>
#include <vector>

#include "board/CellScript.h"
#include "board/Maze.h"
#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Routine.h"
#include "engine/Timers.h"
#include "foundation/GameEvent.h"
#include "player/PlayerPath.h"
#include "player/TokenRules.h"

namespace engine {
class GameObject;
}

class Player : public engine::Component, public pEventBus::IEventReceiver<pEventBus::GameEvent> {
 public:
  int mazeSize = 0;
  engine::GameObject* body = nullptr;
  CellScript* firstCell = nullptr;
  CellScript* currentCell = nullptr;
  // The eight direction arrows and their container.
  engine::GameObject* topLeft = nullptr;
  engine::GameObject* btmLeft = nullptr;
  engine::GameObject* left = nullptr;
  engine::GameObject* topRight = nullptr;
  engine::GameObject* right = nullptr;
  engine::GameObject* btmRight = nullptr;
  engine::GameObject* top = nullptr;
  engine::GameObject* btm = nullptr;
  engine::GameObject* arrowContainerTransform = nullptr;
  float moveDuration = 0.075f;
  Easing moveEasing = Easing::InCubic;
  Maze* maze = nullptr;
  bool isInit = false;
  bool isBeingMoved = false;
  engine::Vec3 priorTransform{};
  CellScript* priorCell = nullptr;
  engine::GameObject* target = nullptr;  // the target marker
  bool isPaused = false;

  // Sounds and services the token object is given.
  std::function<void()> playMoveSound;  // the token's own sound, at the start of every run
  std::function<void()> playTickSound;  // the corner tick
  std::function<bool()> isSoundOn;      // defaults to the saved setting
  // The solution-path side of the token (route search, hint): told about
  // Init, Reset and the level events it receives.
  std::function<void(Player&)> onInit;
  std::function<void(Player&)> onReset;
  std::function<void(const pEventBus::GameEvent&)> onGameEvent;

  // The recorded path (shared with the rules).
  std::vector<PlayerPath>& playerPaths() { return rules_.playerPaths; }
  std::vector<PlayerPath>& playerCircularPaths() { return rules_.playerCircularPaths; }
  bool isBackwardMove() const { return rules_.isBackwardMove; }
  TokenRules& rules() { return rules_; }

  // Lifecycle.
  void start() override;
  void onEnable() override;
  void onDisable() override;

  void Init();
  void Reset();
  void PauseAnimation();
  void ResumeAnimation();
  void UnMoving() { isBeingMoved = false; }
  void Moving() { isBeingMoved = true; }
  void HandleSwipe(Swipe swipe, bm::Vec2f swipeVelocity);
  void OnEvent(const pEventBus::GameEvent& e) override;

  // Arrows of the open sides (Part of the token's looks).
  void RefreshArrowDirection();
  void DisableArrowDirection();
  bool IsBranchPoint(int radius) const { return maze && maze->IsBranchRing(radius); }

  // Runs that started and the last plan (for tests and tools).
  int runsStarted = 0;
  const RunPlan& lastRun() const { return lastRun_; }

 private:
  void Play(const RunPlan& plan, MazeType type);
  void StepEnded();
  void EndOfRunCheck();
  void TickGridOrHex(MazeType type);
  void TickCircular(CellScript* x, Swipe heading);
  bool SoundOn() const;
  void SetArrow(engine::GameObject* arrow, bool shown);
  engine::Routine FinishRunNextFrame(CellScript* end, bool atTarget);

  TokenRules rules_;
  RunPlan lastRun_;
  int swipeToken_ = 0;
  bool registered_ = false;
  Swipe lastMotion_ = Swipe::None;
  CellKind arrowKind_ = CellKind::Grid;
  engine::Timer unMovingTimer_;
};
