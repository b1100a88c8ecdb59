// Prints the swipes that play a shipped level from its start to the clear,
// as lines of an automation script ("swipe DEGREES" and a wait for the run),
// found by playing the level on the game screen without a window.
// Usage: trailmaze-route grid|hex|circular N
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <filesystem>
#include <functional>
#include <string>

#include "board/Maze.h"
#include "data/GameHelper.h"
#include "engine/Engine.h"
#include "engine/FrameLoop.h"
#include "engine/GameObject.h"
#include "engine/services/Resources.h"
#include "play/GameController.h"
#include "play/GameScreen.h"
#include "player/AutoRoute.h"
#include "player/Player.h"
#include "player/SwipeManager.h"

namespace {

// Returns exit status 2 so that main can print the usage and leave in one statement; status 1
// means a route was not found.
int usage() {
  std::fprintf(stderr, "usage: trailmaze-route grid|hex|circular N   (N from 1 to 200)\n");
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) return usage();
  MazeKind kind{};
  if (!KindOfCategory(argv[1], kind)) return usage();
  char* end = nullptr;
  const long n = std::strtol(argv[2], &end, 10);
  // Trailing characters such as "12x" leave *end non-zero, and an empty argument parses as 0, so
  // the range test refuses it.
  if (!end || *end || n < 1 || n > 200) return usage();

  engine::Resources::setSourceAssets(TM_SOURCE_ASSETS);
  // The process id in the name keeps two runs at the same time from sharing, or deleting, each
  // other's save folder.
  const auto tmp =
      std::filesystem::temp_directory_path() / ("trailmaze-route-" + std::to_string(::getpid()));
  std::filesystem::create_directories(tmp);
  engine::Resources::setDataFolder(tmp.string());

  engine::Engine eng;
  eng.screen() = {540, 1170, 160};
  engine::FrameLoop loop{eng};
  std::deque<std::function<void(engine::Input&)>> input;
  // Each call of the hook feeds at most one queued event, so a touch begins in one frame and ends
  // in a later one.
  eng.setInputHook([&](engine::Input& in) {
    if (!input.empty()) {
      input.front()(in);
      input.pop_front();
    }
  });
  GameHelper::LoadGameData();
  GameHelper::gameData().IsShowHowToPlay = true;
  // Levels count from 1 on the command line and from 0 here.
  GameScreen::StartLevel(eng, kind, static_cast<int>(n - 1));
  GameController* gc = nullptr;
  for (int i = 0; i < 120; ++i) {
    loop.step();
    if (auto* go = engine::GameObject::findInLoadedScenes("GameController"))
      gc = go->getComponent<GameController>();
    if (gc && gc->isPlayable()) break;
  }
  // Stays 1 unless the loop below sees the cleared flag, so every early break counts as a failure.
  int status = 1;
  if (gc && gc->isPlayable()) {
    Player* p = gc->CurrentPlayer();
    Maze& m = *p->maze;
    const engine::Vec3 tp = gc->target->transform().position();
    CellScript* goal = AutoRoute::NearestCell(m, {tp.x, tp.y});
    const auto& detector = p->getComponent<SwipeManager>()->settings;
    const SwipeMode mode = detector.direction;
    const float dirAngle = detector.dirAngle;
    for (int run = 0; run < 500; ++run) {
      if (gc->pauseReasons() & GameController::kCleared) {
        status = 0;
        break;
      }
      // The route is planned again from the cell where the token really stopped, and only its
      // first move is used.
      AutoRoute route(m, p->mazeSize);
      const RouteMove mv = route.FirstMove(p->currentCell, goal);
      if (!mv.to) break;
      const double deg = route.SwipeAngleFor(*p->currentCell, mv.move, mode, dirAngle);
      if (deg < 0) break;
      // The angle turns from the y axis towards x: 0 degrees adds 150 to y, 90 degrees adds 150 to
      // x.
      const double r = deg / 180.0 * M_PI;
      const engine::Vec2 from{270, 585};
      const engine::Vec2 to{from.x + float(150 * std::sin(r)), from.y + float(150 * std::cos(r))};
      input.push_back([=](engine::Input& in) { in.feedTouchBegin(1, from); });
      input.push_back([=](engine::Input& in) { in.feedTouchEnd(1, to); });
      loop.step();
      loop.step();
      // Starts at 2 because the steps that fed the two touch events already ran. A run of 45
      // frames prints a wait of 0.75 + 0.15 = 0.90 seconds.
      int frames = 2;
      while (frames < 1200 && (p->isPaused || p->isBeingMoved) &&
             !(gc->pauseReasons() & GameController::kCleared)) {
        loop.step();
        ++frames;
      }
      // The run's own length and a little more, so the token takes the next swipe.
      std::printf("swipe %.1f\nwait %.2f\n", deg, frames / 60.0 + 0.15);
    }
  }
  eng.scenes().unloadAll();
  eng.flushDestroyed();
  std::filesystem::remove_all(tmp);
  // Swipes are printed as they are played, so a failed search can leave a partial script on
  // standard output; the exit status tells the two apart.
  if (status != 0)
    std::fprintf(stderr, "trailmaze-route: the route of %s level %ld was not found\n", argv[1], n);
  return status;
}
