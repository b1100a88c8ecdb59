/*
 * Drives whole levels through the real frame loop, with touches as the only way to move the token.
 * A test calls start, which steps frames until the controller is playable, and then playToTarget,
 * which asks the route finder for a move, turns it into a swipe angle and waits for the run to
 * end. Touches go through a queue that the engine's input hook empties one entry at a time. Much
 * of the state lives in singletons and statics, so it is reset before each test and the scenes are
 * unloaded after it.
 */
#pragma once
// The game screen set in a headless engine on a 1080 x 2340 screen, a fresh
// save folder, and a player who swipes the route to the target.
#include <gtest/gtest.h>

#include <cmath>
#include <deque>
#include <filesystem>
#include <functional>
#include <string>

#include "TempFolder.h"
#include "board/Maze.h"
#include "data/GameHelper.h"
#include "engine/Engine.h"
#include "engine/FrameLoop.h"
#include "engine/GameObject.h"
#include "engine/gfx/Camera.h"
#include "engine/input/Gestures.h"
#include "engine/services/HouseAds.h"
#include "engine/services/Resources.h"
#include "engine/services/Services.h"
#include "foundation/EventBus.h"
#include "play/GameController.h"
#include "play/GameSceneController.h"
#include "play/GameScreen.h"
#include "player/AutoRoute.h"
#include "player/Player.h"
#include "player/SwipeDetector.h"
#include "player/SwipeManager.h"

namespace playtest {

struct PlayFixture : ::testing::Test {
  engine::Engine eng;
  engine::FrameLoop loop{eng};
  // The hook takes one entry per call, so a touch's begin and end reach the engine in separate
  // calls.
  std::deque<std::function<void(engine::Input&)>> input;
  TempFolder folder{"tm-play"};
  std::string dataDir;

  // Statics and singletons outlive a test, so they are reset first. The data folder has to be set
  // before LoadGameData, so that the load uses this test's own folder.
  void SetUp() override {
    engine::Gestures::instance().clear();
    SwipeDetector::ResetForTests();
    engine::Services::instance().reset();
    engine::HouseAds::instance().reset();
    eng.screen().width = 1080;
    eng.screen().height = 2340;
    eng.screen().dpi = 160;
    engine::Resources::setSourceAssets(TM_SOURCE_ASSETS);
    dataDir = folder.str();
    engine::Resources::setDataFolder(dataDir);
    GameHelper::ResetForTests();
    GameHelper::adService = nullptr;
    GameHelper::soundController = nullptr;
    GameHelper::resourceController = nullptr;
    GameHelper::settingsCanvas = nullptr;
    GameHelper::isSandbox = false;
    GameHelper::LoadGameData();
    eng.setInputHook([this](engine::Input& in) {
      if (!input.empty()) {
        input.front()(in);
        input.pop_front();
      }
    });
  }

  // The scenes go first and their destroyed objects are flushed while the engine and the
  // GameHelper pointers are still in place; only then are the pointers cleared.
  void TearDown() override {
    eng.scenes().unloadAll();
    eng.flushDestroyed();
    GameHelper::adService = nullptr;
    GameHelper::soundController = nullptr;
    GameHelper::resourceController = nullptr;
    engine::Gestures::instance().clear();
  }

  void frames(int n) {
    for (int i = 0; i < n; ++i) loop.step();
  }

  // Looked up by name on each call, because scenes come and go during a test; null while no such
  // object is loaded.
  GameSceneController* gsc() {
    auto* go = engine::GameObject::findInLoadedScenes("GameSceneController", true);
    return go ? go->getComponent<GameSceneController>() : nullptr;
  }
  GameController* gc() {
    auto* go = engine::GameObject::findInLoadedScenes("GameController", true);
    return go ? go->getComponent<GameController>() : nullptr;
  }
  // Null both when there is no controller and when the controller has no token yet.
  Player* player() { return gc() ? gc()->CurrentPlayer() : nullptr; }

  // Opens a level and runs frames until it takes swipes (at most `limit`).
  // The how-to-play layer is marked as seen unless asked for.
  int start(MazeKind kind, int idx, bool seenHowTo = true, int limit = 60) {
    if (seenHowTo) GameHelper::gameData().IsShowHowToPlay = true;
    GameScreen::StartLevel(eng, kind, idx);
    for (int i = 1; i <= limit; ++i) {
      loop.step();
      // The result is the frame count from 1, so a caller can test for success with > 0; -1 means
      // the limit ran out.
      if (gc() && gc()->isPlayable()) return i;
    }
    return -1;
  }

  // The angle starts at +y and turns towards +x: 0 ends at (540, 1320) and 90 at (690, 1170). The
  // swipe starts in the middle of the screen and is 150 long.
  void swipe(double deg) {
    const double r = deg / 180.0 * M_PI;
    const engine::Vec2 from{540, 1170};
    const engine::Vec2 to{from.x + float(150 * std::sin(r)), from.y + float(150 * std::cos(r))};
    input.push_back([=](engine::Input& in) { in.feedTouchBegin(1, from); });
    input.push_back([=](engine::Input& in) { in.feedTouchEnd(1, to); });
    // Two frames for the two queued entries.
    frames(2);
  }

  // A clear also ends the wait, since the token may stay paused after it. The cap of 600 frames
  // keeps a stuck run from hanging the test.
  void settle() {
    // The token rests (paused) from the swipe to the end of its run.
    for (int i = 0; i < 600 && player() && (player()->isPaused || player()->isBeingMoved) &&
                    !(gc()->pauseReasons() & GameController::kCleared);
         ++i)
      loop.step();
    frames(3);
  }

  // Swipes along the route until the clear (true) or no move helps.
  bool playToTarget(int maxRuns = 400) {
    Player* p = player();
    if (!p || !p->maze) return false;
    Maze& m = *p->maze;
    CellScript* goal = nullptr;
    {
      // The goal is the cell whose centre lies nearest to the target object. Circular cells are
      // measured at GetCellCenter, the others at their position.
      const engine::Vec3 tp = gc()->target->transform().position();
      float best = 1e9f;
      for (CellScript* c : m.allCellScripts) {
        const engine::Vec2 at =
            m.mazeType == MazeType::Circular ? Maze::GetCellCenter(*c) : c->position;
        const float d = std::hypot(at.x - tp.x, at.y - tp.y);
        if (d < best) {
          best = d;
          goal = c;
        }
      }
    }
    if (!goal) {
      ADD_FAILURE() << "no goal cell";
      return false;
    }
    const MazeType t = m.mazeType;
    auto* det = player()->getComponent<SwipeManager>();
    // The mode has to fit the board, since the swipe angle for a move depends on how many
    // directions are told apart.
    const SwipeMode mode = t == MazeType::Grid  ? SwipeMode::Four
                           : t == MazeType::Hex ? SwipeMode::Eight
                                                : SwipeMode::Twelve;
    for (int i = 0; i < maxRuns; ++i) {
      if (gc()->pauseReasons() & GameController::kCleared) return true;
      // Built anew for each run, from the cell where the last run stopped, so a run that ends
      // early at a branch needs no special handling.
      AutoRoute route(m, p->mazeSize);
      RouteMove mv = route.FirstMove(p->currentCell, goal);
      if (!mv.to) {
        ADD_FAILURE() << "no move at run " << i << " from r" << p->currentCell->radius << " a"
                      << p->currentCell->angle << " to r" << goal->radius << " a" << goal->angle
                      << " target at " << gc()->target->transform().position().x << ","
                      << gc()->target->transform().position().y << " centre "
                      << Maze::GetCellCenter(*goal).x << "," << Maze::GetCellCenter(*goal).y
                      << " token " << p->transform().position().x << ","
                      << p->transform().position().y << " isTarget " << p->currentCell->isTarget
                      << " paused " << p->isPaused << " moving " << p->isBeingMoved << " enabled "
                      << p->isActiveAndEnabled();
        return false;
      }
      const double deg =
          route.SwipeAngleFor(*p->currentCell, mv.move, mode, det->settings.dirAngle);
      // A negative angle means that no swipe in this mode gives the wanted move.
      if (deg < 0) {
        ADD_FAILURE() << "no swipe";
        return false;
      }
      swipe(deg);
      settle();
    }
    // The loop looks for the clear only before a swipe, so a clear made by the last allowed run is
    // caught here.
    return (gc()->pauseReasons() & GameController::kCleared) != 0;
  }
};

}  // namespace playtest
