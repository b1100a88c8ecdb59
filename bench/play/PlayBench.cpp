// The game screen on the largest level of each kind at 1080 x 2340:
//  - a frame while the token runs (update, timers, tweens, and the drawing
//    layer's walk, batching and submission to the recording back end, which
//    does no pixel work);
//  - the tap to the first frame that takes swipes (from the start-game event
//    to a playable level; the fixed set-up delays are game time, so with
//    frames stepped back to back they cost only the frames' own work).
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cmath>
#include <deque>
#include <filesystem>
#include <functional>

#include "board/Maze.h"
#include "data/GameHelper.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/gfx/RecordingRenderer.h"
#include "engine/gfx/RenderPass.h"
#include "engine/services/Resources.h"
#include "foundation/ScreenEvent.h"
#include "play/GameController.h"
#include "play/GameScreen.h"
#include "player/AutoRoute.h"
#include "player/Player.h"
#include "player/SwipeManager.h"

namespace {

constexpr int kLargest = 199;
constexpr float kStep = 1.0f / 60.0f;

struct Screen {
  engine::Engine eng;
  engine::RecordingRenderer rec{1080, 2340};
  engine::RenderPass pass{rec};
  std::deque<std::function<void(engine::Input&)>> input;
  std::filesystem::path data;
  GameController* gc = nullptr;

  explicit Screen(MazeKind kind) {
    eng.screen() = {1080, 2340, 420};
    rec.keepGeometry = false;
    engine::Resources::setSourceAssets(TM_SOURCE_ASSETS);
    // One folder per process: benchmarks of other checkouts may run at once.
    data = std::filesystem::temp_directory_path() / ("tm-bench-play-" + std::to_string(::getpid()));
    std::filesystem::remove_all(data);
    std::filesystem::create_directories(data);
    engine::Resources::setDataFolder(data.string());
    GameHelper::ResetForTests();
    GameHelper::LoadGameData();
    GameHelper::gameData().IsShowHowToPlay = true;
    eng.setInputHook([this](engine::Input& in) {
      if (!input.empty()) {
        input.front()(in);
        input.pop_front();
      }
    });
    eng.setDrawHook([this] {
      rec.beginFrame();
      pass.render(eng.scenes());
    });
    GameScreen::StartLevel(eng, kind, kLargest);
    untilPlayable();
  }
  ~Screen() {
    eng.scenes().unloadAll();
    eng.flushDestroyed();
    std::filesystem::remove_all(data);
  }

  int untilPlayable() {
    for (int i = 1; i <= 120; ++i) {
      eng.step(kStep);
      if (!gc)
        if (auto* go = engine::GameObject::findInLoadedScenes("GameController"))
          gc = go->getComponent<GameController>();
      if (gc && gc->isPlayable()) return i;
    }
    return -1;
  }

  // Swipes the first move of the route and steps until the token runs.
  bool startRun() {
    Player* p = gc->CurrentPlayer();
    Maze& m = *p->maze;
    AutoRoute route(m, p->mazeSize);
    CellScript* goal = nullptr;
    const engine::Vec3 tp = gc->target->transform().position();
    float best = 1e9f;
    for (CellScript* c : m.allCellScripts) {
      const engine::Vec2 at =
          m.mazeType == MazeType::Circular ? Maze::GetCellCenter(*c) : c->position;
      const float d = std::hypot(at.x - tp.x, at.y - tp.y);
      if (d < best) best = d, goal = c;
    }
    const RouteMove mv = route.FirstMove(p->currentCell, goal);
    if (!mv.to) return false;
    const SwipeMode mode = m.mazeType == MazeType::Grid  ? SwipeMode::Four
                           : m.mazeType == MazeType::Hex ? SwipeMode::Eight
                                                         : SwipeMode::Twelve;
    const double deg = route.SwipeAngleFor(*p->currentCell, mv.move, mode,
                                           p->getComponent<SwipeManager>()->settings.dirAngle);
    const double r = deg / 180.0 * M_PI;
    const engine::Vec2 from{540, 1170},
        to{540 + float(300 * std::sin(r)), 1170 + float(300 * std::cos(r))};
    input.push_back([=](engine::Input& in) { in.feedTouchBegin(1, from); });
    input.push_back([=](engine::Input& in) { in.feedTouchEnd(1, to); });
    eng.step(kStep);
    eng.step(kStep);
    return true;
  }
};

void BM_GameFrame(benchmark::State& state) {
  Screen s(static_cast<MazeKind>(state.range(0)));
  if (!s.gc || !s.gc->isPlayable()) {
    state.SkipWithError("the level did not start");
    return;
  }
  int frames = 0;
  for (auto _ : state) {
    Player* p = s.gc->CurrentPlayer();
    if (!p->isPaused && !p->isBeingMoved) {
      state.PauseTiming();
      if (!s.startRun() || (s.gc->pauseReasons() & GameController::kCleared)) {
        state.ResumeTiming();
        break;
      }
      state.ResumeTiming();
    }
    s.eng.step(kStep);
    ++frames;
  }
  state.counters["cells"] = static_cast<double>(s.gc->maze ? s.gc->maze->allCellScripts.size() : 0);
  state.counters["draw_calls"] = s.rec.lastFrameStats().drawCalls;
  // What one frame sends to the renderer; SDL's OpenGL back end expands every
  // index into a whole vertex.
  state.counters["vertices"] = static_cast<double>(s.rec.lastFrameStats().vertices);
  state.counters["indices"] = static_cast<double>(s.rec.lastFrameStats().indices);
}
BENCHMARK(BM_GameFrame)
    ->Arg(0)
    ->Arg(1)
    ->Arg(2)
    ->ArgName("kind")
    ->Unit(benchmark::kMillisecond)
    ->MinTime(1.0);

void BM_TapToPlayable(benchmark::State& state) {
  using Mode = pEventBus::ScreenEvent::Mode;
  const MazeKind kind = static_cast<MazeKind>(state.range(0));
  Screen s(kind);
  const Mode mode = kind == MazeKind::Grid  ? Mode::StartGridGame
                    : kind == MazeKind::Hex ? Mode::StartHexGame
                                            : Mode::StartCircularGame;
  int frames = 0;
  for (auto _ : state) {
    state.PauseTiming();
    pEventBus::EventBus<pEventBus::ScreenEvent>::Raise({Mode::StageSelectFromMazeGame});
    s.eng.step(kStep);
    GameHelper::currentGameIdx = kLargest;
    state.ResumeTiming();
    pEventBus::EventBus<pEventBus::ScreenEvent>::Raise({mode});
    frames = s.untilPlayable();
    if (frames < 0) {
      state.SkipWithError("the level did not start");
      break;
    }
  }
  state.counters["frames"] = frames;
}
BENCHMARK(BM_TapToPlayable)
    ->Arg(0)
    ->Arg(1)
    ->Arg(2)
    ->ArgName("kind")
    ->Unit(benchmark::kMillisecond)
    ->MinTime(1.0);

}  // namespace
