/*
 * Turns a swipe into a run and plays it on the token. HandleSwipe asks the rules for a plan,
 * pauses the token and lets Play queue one tween per cell step. Each finished step goes through
 * StepEnded, and after the last one EndOfRunCheck either resumes the token or raises the clear.
 * isPaused and isBeingMoved keep further swipes out meanwhile, and the end check needs currentCell
 * to be the end cell by then.
 */
#include "player/Player.h"

#include <cmath>

#include "data/GameHelper.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Tween.h"
#include "foundation/EventBus.h"
#include "player/PlayerArrow.h"
#include "player/SwipeDetector.h"

using pEventBus::GameEvent;

void Player::start() {
  isBeingMoved = false;
}

void Player::onEnable() {
  // The flag and the non-zero token make repeated enables harmless: one registration and one
  // subscription exist at a time, and onDisable undoes exactly those.
  if (!registered_) {
    pEventBus::EventBus<GameEvent>::Register(this);
    registered_ = true;
  }
  if (!swipeToken_)
    swipeToken_ = SwipeDetector::Subscribe([this](Swipe s, bm::Vec2f v) { HandleSwipe(s, v); });
}

void Player::onDisable() {
  DisableArrowDirection();
  if (registered_) {
    pEventBus::EventBus<GameEvent>::UnRegister(this);
    registered_ = false;
  }
  if (swipeToken_) {
    SwipeDetector::Unsubscribe(swipeToken_);
    swipeToken_ = 0;
  }
}

bool Player::SoundOn() const {
  if (isSoundOn) return isSoundOn();
  return GameHelper::hasGameData() && GameHelper::IsSoundOn();
}

void Player::Init() {
  // The hook runs before isInit is set and before the paths are cleared, so it sees the state from
  // before this call.
  if (onInit) onInit(*this);
  isInit = true;
  RefreshArrowDirection();
  rules_.ClearPaths();
}

void Player::Reset() {
  currentCell = nullptr;
  firstCell = nullptr;
  rules_.ClearPaths();
  isInit = false;
  isBeingMoved = false;
  priorTransform = {0, 0, 0};
  priorCell = nullptr;
  // Called last, so the hook finds the cells already null and isInit false.
  if (onReset) onReset(*this);
}

void Player::PauseAnimation() {
  isPaused = true;
  if (body)
    if (auto* fx = body->getComponent<PlayerEffect>()) fx->HoldAtStart();
  setEnabled(false);
  DisableArrowDirection();
}

void Player::ResumeAnimation() {
  isPaused = false;
  if (body)
    if (auto* fx = body->getComponent<PlayerEffect>()) fx->Restart();
  setEnabled(true);
  RefreshArrowDirection();
}

void Player::OnEvent(const GameEvent& e) {
  if (onGameEvent) onGameEvent(e);
}

void Player::HandleSwipe(Swipe swipe, bm::Vec2f) {
  if (isPaused || isBeingMoved || !maze || !currentCell) return;
  // The rules keep their own copies of these settings, so they are refreshed before each plan; the
  // public fields may have changed since the last swipe.
  rules_.maze = maze;
  rules_.mazeSize = mazeSize;
  rules_.moveDuration = moveDuration;
  rules_.moveEasing = moveEasing;
  if (target) rules_.target = target->transform().position().xy();
  RunPlan plan;
  switch (maze->mazeType) {
    case MazeType::Grid:
      plan = rules_.GridRun(currentCell, swipe);
      break;
    case MazeType::Hex:
      if (swipe == Swipe::Up || swipe == Swipe::Down) return;
      plan = rules_.HexRun(currentCell, swipe);
      break;
    case MazeType::Circular:
      plan = rules_.CircularRun(currentCell, swipe);
      break;
  }
  // A blocked swipe ends here with nothing changed: no count, no sound, no pause.
  if (!plan.moved) return;
  ++runsStarted;
  if (SoundOn() && playMoveSound) playMoveSound();
  // Comes before Play because HoldAtStart kills the tweens on the body's object. isPaused now
  // stays true until ResumeAnimation.
  PauseAnimation();
  DisableArrowDirection();
  // With no earlier motion the first leg of a run cannot tick; only a later turn can.
  lastMotion_ = Swipe::None;
  priorTransform = transform().position();
  if (maze->mazeType == MazeType::Circular) {
    priorCell = currentCell;
    // The circular run settles the end cell at once.
    currentCell = plan.endCell;
    if (currentCell) currentCell->isTarget = plan.atTarget;
  } else {
    // On grid and hex boards currentCell stays the start cell until the next frame.
    startRoutine(FinishRunNextFrame(plan.endCell, plan.atTarget));
  }
  lastRun_ = plan;
  Play(plan, maze->mazeType);
}

engine::Routine Player::FinishRunNextFrame(CellScript* end, bool atTarget) {
  co_await engine::nextFrame();
  currentCell = end;
  if (currentCell) currentCell->isTarget = atTarget;
}

void Player::Play(const RunPlan& plan, MazeType type) {
  engine::GameObject* go = gameObject();
  for (const CellStep& s : plan.steps) {
    CellScript* cell = s.cell;
    Swipe heading = s.heading;
    // The steps are all queued at once and spaced by their own delays. The callbacks run after
    // this loop has ended, so they capture cell and heading by value.
    engine::Tween::moveTo(go, engine::Vec3{s.point.x, s.point.y, 0}, s.duration)
        .delay(s.delay)
        .ease(s.easing)
        .onStart([this] { unMovingTimer_.cancel(); })
        .onUpdate([this, type, cell, heading] {
          isBeingMoved = true;
          if (type == MazeType::Circular)
            TickCircular(cell, heading);
          else
            TickGridOrHex(type);
          // Stored after the tick, so the next tick measures the movement since this update.
          priorTransform = transform().position();
        })
        .onComplete([this] { StepEnded(); });
  }
}

// Tells a pause between steps from the end of the run. For a step ending at 1.00 s, the flag would
// drop at 1.01 and the check runs at 1.02. A following step that starts before 1.01 cancels the
// drop, so the check finds isBeingMoved true and returns. After the last step nothing cancels it.
void Player::StepEnded() {
  if (!gameObject()->activeInHierarchy()) return;
  unMovingTimer_.cancel();
  unMovingTimer_ = engine::Timers::after(this, 0.01f, [this] { UnMoving(); });
  engine::Timers::after(this, 0.02f, [this] { EndOfRunCheck(); });
}

void Player::EndOfRunCheck() {
  if (isBeingMoved) return;
  if (currentCell && currentCell->isTarget) {
    // No resume on this branch: the token stays paused and ignores swipes after a clear.
    GameEvent e;
    e.state = GameEvent::State::Clear;
    pEventBus::EventBus<GameEvent>::Raise(e);
  } else {
    ResumeAnimation();
  }
}

void Player::TickGridOrHex(MazeType type) {
  if (!SoundOn()) return;
  float dt = engine::Engine::instance().deltaTime();
  if (dt <= 0) return;
  // Only the direction of this velocity is used. Moving 0.1 to the right in 0.02 s gives x = 5 and
  // y = 0, which reads as Right.
  engine::Vec3 v = (transform().position() - priorTransform) / dt;
  bool zx = std::fabs(v.x) < 0.0001f, zy = std::fabs(v.y) < 0.0001f;
  Swipe motion = Swipe::None;
  if (type == MazeType::Grid) {
    if (v.y > 0 && zx)
      motion = Swipe::Up;
    else if (v.y < 0 && zx)
      motion = Swipe::Down;
    else if (v.x < 0 && zy)
      motion = Swipe::Left;
    else if (v.x > 0 && zy)
      motion = Swipe::Right;
  } else {
    if (v.y > 0 && v.x > 0)
      motion = Swipe::UpRight;
    else if (v.y > 0 && v.x < 0)
      motion = Swipe::UpLeft;
    else if (v.y < 0 && v.x < 0)
      motion = Swipe::DownLeft;
    else if (v.y < 0 && v.x > 0)
      motion = Swipe::DownRight;
    else if (v.x < 0 && zy)
      motion = Swipe::Left;
    else if (v.x > 0 && zy)
      motion = Swipe::Right;
  }
  // A frame without a clear heading leaves lastMotion_ alone, so the next turn is still compared
  // with the last real one. Right, Right, Up ticks once, at Up.
  if (motion == Swipe::None) return;
  if (lastMotion_ != Swipe::None && lastMotion_ != motion && playTickSound) playTickSound();
  lastMotion_ = motion;
}

// Ticks when the run changes between crossing rings and following one, judged by the prior cell's
// direction against this step's heading.
void Player::TickCircular(CellScript* x, Swipe h) {
  if (SoundOn() && priorCell) {
    Swipe p = priorCell->direction;
    bool across = h == Swipe::Up || h == Swipe::Down || h == Swipe::UpLeft || h == Swipe::UpRight;
    bool along = h == Swipe::Left || h == Swipe::Right;
    if ((across && (p == Swipe::Left || p == Swipe::Right)) ||
        (along && (p == Swipe::Up || p == Swipe::Down)))
      if (playTickSound) playTickSound();
  }
  // Updated even with the sound off; from a step's second update on, it is the step's own cell.
  priorCell = x;
}

void Player::SetArrow(engine::GameObject* arrow, bool shown) {
  if (!arrow) return;
  // An arrow with a PlayerArrow stays active and only its drawing is switched, so its pulse goes
  // on.
  if (auto* a = arrow->getComponent<PlayerArrow>())
    a->SetShown(shown);
  else
    arrow->setActive(shown);
}

void Player::RefreshArrowDirection() {
  if (!currentCell) return;
  CellScript& c = *currentCell;
  // Remembered for DisableArrowDirection, which must not read the cell.
  arrowKind_ = c.kind();
  switch (c.kind()) {
    case CellKind::Grid:
      SetArrow(left, c.IsWallOpen(Wall::L));
      SetArrow(right, c.IsWallOpen(Wall::R));
      SetArrow(top, c.IsWallOpen(Wall::T));
      SetArrow(btm, c.IsWallOpen(Wall::B));
      break;
    case CellKind::Hex:
      SetArrow(top, false);
      SetArrow(btm, false);
      SetArrow(left, c.IsWallOpen(Wall::L));
      SetArrow(right, c.IsWallOpen(Wall::R));
      SetArrow(topLeft, c.IsWallOpen(Wall::TL));
      SetArrow(btmLeft, c.IsWallOpen(Wall::BL));
      SetArrow(topRight, c.IsWallOpen(Wall::TR));
      SetArrow(btmRight, c.IsWallOpen(Wall::BR));
      break;
    case CellKind::Circular: {
      if (arrowContainerTransform) {
        float k = c.angle < 180.0f ? 0.0f : 360.0f;
        // Turns the arrows to the middle of the cell. With thetaUnit 30, an angle of 90 gives
        // -105, and 270 gives 360 - 285 = 75.
        arrowContainerTransform->transform().setLocalRotation(k - (c.angle + 0.5f * c.thetaUnit));
      }
      SetArrow(topLeft, false);
      SetArrow(topRight, false);
      SetArrow(left, c.IsWallOpen(Wall::L));
      SetArrow(right, c.IsWallOpen(Wall::R));
      SetArrow(top, c.IsWallOpen(Wall::T));
      SetArrow(btm, c.IsWallOpen(Wall::B));
      // Init can get here before any swipe has handed the board to the rules.
      rules_.maze = maze;
      rules_.mazeSize = mazeSize;
      const int at = rules_.IndexOf(&c);
      // On a branch ring the outer side has a left and a right way. Both open swaps the top arrow
      // for the two slanted ones, both closed hides all three, and with just one open the top
      // arrow set above stands.
      if (IsBranchPoint(c.radius) && at >= 0) {
        const MazeModel& board = rules_.Model();
        bool lOpen = board.LeftOuterOpen(at), rOpen = board.RightOuterOpen(at);
        if (lOpen && rOpen) {
          SetArrow(top, false);
          SetArrow(topLeft, true);
          SetArrow(topRight, true);
        } else if (!lOpen && !rOpen) {
          SetArrow(top, false);
          SetArrow(topLeft, false);
          SetArrow(topRight, false);
        }
      }
      // Ring 2 never shows the inward arrow, whatever its bottom wall says.
      if (c.radius == 2) SetArrow(btm, false);
      break;
    }
  }
}

void Player::DisableArrowDirection() {
  // Runs when the token is switched off, possibly after the board has gone,
  // so the cell is not looked at: the kind is the one the arrows were shown for.
  if (!currentCell) return;
  switch (arrowKind_) {
    case CellKind::Grid:
      for (engine::GameObject* a : {left, right, top, btm}) SetArrow(a, false);
      break;
    case CellKind::Hex:
      for (engine::GameObject* a : {topLeft, btmLeft, left, topRight, right, btmRight, top, btm})
        SetArrow(a, false);
      break;
    case CellKind::Circular:
      // The circular case above never touches btmLeft and btmRight, so they are left out here too.
      for (engine::GameObject* a : {topLeft, left, topRight, right, top, btm}) SetArrow(a, false);
      break;
  }
}
