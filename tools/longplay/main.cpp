// Long play in one process: level starts, restarts and clears, over and
// over, with the process's memory read every hundred cycles.
// Usage: trailmaze-longplay CYCLES [--limit-kb KB] [--real-speed]
//
// The game runs as the program runs it (splash, launch screen, the game set
// on top) with fixed 1/60 s frames and a drawing pass into a renderer that
// keeps nothing. Each cycle starts a level, as the stage list does or by the
// clear layer's next button, swipes once, restarts it as the pause layer
// does, plays it to the clear along its route and, every second cycle,
// leaves for the stage list by the clear layer's list button. Levels go
// round the three kinds with a stride through the 200, beginning with the
// largest, so the first hundred cycles have seen boards of every size.
// The token takes one frame per cell instead of its 0.075 s (--real-speed
// keeps the game's own): every step, tween and trail change still happens,
// in under half the frames, and the next swipe comes as soon as the token
// takes one.
// Every hundred cycles, at the stage list, prints "cycle N rss-kb R peak-kb P
// heap-kb H frames F" and the objects, components, tweens, timers, routines
// and bus receivers alive. The peak counts from the end of start-up. Fails
// (status 1) when the peak grew by KB (default 2048) or more after the first
// hundred cycles, or when more objects or receivers are alive than at cycle
// 100. Heap growth is memory the game keeps; a flat heap under a growing RSS
// is the allocator's (fragmentation, pages not returned).
#include <malloc.h>
#include <unistd.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include "board/Maze.h"
#include "data/GameHelper.h"
#include "engine/Engine.h"
#include "engine/FrameLoop.h"
#include "engine/GameObject.h"
#include "engine/gfx/RecordingRenderer.h"
#include "engine/gfx/RenderPass.h"
#include "engine/services/HouseAds.h"
#include "engine/services/Resources.h"
#include "engine/ui/Button.h"
#include "foundation/EventBus.h"
#include "foundation/Events.h"
#include "menus/SplashScreen.h"
#include "menus/SplashScreenSet.h"
#include "play/GameController.h"
#include "play/GameScreen.h"
#include "play/layers/GameClearLayer.h"
#include "player/AutoRoute.h"
#include "player/Player.h"
#include "player/SwipeManager.h"

namespace {

// Draws into nothing and, unlike the test renderer, keeps no text: the coin
// total differs after every clear and would otherwise fill its memory.
class ForgetfulRenderer : public engine::RecordingRenderer {
 public:
  ForgetfulRenderer() : RecordingRenderer(1080, 2340) { keepGeometry = false; }
  engine::TextureId textTexture(const std::string& utf8, int pixelSize,
                                engine::TextSize* size) override {
    const engine::TextSize s = measureText(utf8, pixelSize);
    if (size) *size = s;
    if (s.width <= 0) return engine::kNoTexture;
    if (text_ == engine::kNoTexture) text_ = createTexture(64, 64, nullptr);
    return text_;
  }
  // The base list of loaded pictures grows each time a board is shown again.
  engine::TextureId loadPicture(const std::string& path, int width, int height) override {
    const engine::TextureId id = RecordingRenderer::loadPicture(path, width, height);
    picturesLoaded.clear();
    return id;
  }

 private:
  engine::TextureId text_ = engine::kNoTexture;
};

struct Memory {
  long rssKb = 0, peakKb = 0;
  long heapKb = 0;  // bytes in use on the heap (growth here is kept memory, not fragmentation)
};

Memory readMemory() {
  Memory m;
  std::ifstream in("/proc/self/status");
  std::string line;
  while (std::getline(in, line)) {
    if (line.rfind("VmRSS:", 0) == 0) m.rssKb = std::atol(line.c_str() + 6);
    if (line.rfind("VmHWM:", 0) == 0) m.peakKb = std::atol(line.c_str() + 6);
  }
  const struct mallinfo2 mi = mallinfo2();
  m.heapKb = static_cast<long>((mi.uordblks + mi.hblkhd) / 1024);
  return m;
}

// What the game holds, counted: objects (with their components), tweens,
// timers, routines and bus receivers. Read at the same moment of a cycle,
// these come back to the same values when nothing is kept.
struct Alive {
  long objects = 0, components = 0, tweens = 0, timers = 0, routines = 0, receivers = 0;
};

void countTree(const engine::GameObject& go, Alive& a) {
  ++a.objects;
  a.components += static_cast<long>(go.components().size());
  for (const auto& ch : go.children()) countTree(*ch, a);
}

Alive countAlive(engine::Engine& eng) {
  Alive a;
  eng.scenes().forEachRoot([&](engine::GameObject& go) { countTree(go, a); });
  a.tweens = static_cast<long>(eng.tweens().count());
  a.timers = static_cast<long>(eng.timers().count());
  a.routines = static_cast<long>(eng.routines().count());
  a.receivers = pEventBus::EventBus<pEventBus::GameEvent>::Count() +
                pEventBus::EventBus<pEventBus::ScreenEvent>::Count() +
                pEventBus::EventBus<pEventBus::SettingsEvent>::Count() +
                pEventBus::EventBus<pEventBus::AdEvent>::Count();
  return a;
}

// Sets the peak RSS (VmHWM) back to the present RSS.
bool resetPeak() {
  std::ofstream out("/proc/self/clear_refs");
  out << "5";
  out.close();
  return static_cast<bool>(out);
}

// What must come back to the same values at the same moment of a cycle:
// more objects or receivers than at cycle 100 (beyond a few that come and
// go) are kept ones.
const char* keptSince(const Alive& base, const Alive& a) {
  if (a.objects > base.objects + 16) return "objects";
  if (a.components > base.components + 32) return "components";
  if (a.receivers > base.receivers) return "bus receivers";
  if (a.tweens > base.tweens + 64) return "tweens";
  if (a.timers > base.timers + 16) return "timers";
  if (a.routines > base.routines + 16) return "routines";
  return nullptr;
}

void raise(pEventBus::GameEvent::State s) {
  pEventBus::GameEvent e;
  e.state = s;
  pEventBus::EventBus<pEventBus::GameEvent>::Raise(e);
}

int usage() {
  std::fprintf(stderr, "usage: trailmaze-longplay CYCLES [--limit-kb KB] [--real-speed]\n");
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) return usage();
  char* end = nullptr;
  const long cycles = std::strtol(argv[1], &end, 10);
  if (!end || *end || cycles < 1) return usage();
  long limitKb = 2048;
  bool realSpeed = false;
  for (int a = 2; a < argc; ++a) {
    if (std::strcmp(argv[a], "--real-speed") == 0) {
      realSpeed = true;
    } else if (std::strcmp(argv[a], "--limit-kb") == 0 && a + 1 < argc) {
      limitKb = std::strtol(argv[++a], &end, 10);
      if (!end || *end || limitKb < 1) return usage();
    } else {
      return usage();
    }
  }

  engine::Resources::setSourceAssets(TM_SOURCE_ASSETS);
  const auto tmp =
      std::filesystem::temp_directory_path() / ("trailmaze-longplay-" + std::to_string(::getpid()));
  std::filesystem::create_directories(tmp);
  engine::Resources::setDataFolder(tmp.string());
  engine::HouseAds::instance().setMode(engine::AdsMode::None);

  int status = 0;
  {
    engine::Engine eng;
    eng.screen() = {1080, 2340, 320};
    ForgetfulRenderer renderer;
    engine::RenderPass pass(renderer);
    eng.setDrawHook([&] {
      renderer.beginFrame();
      pass.render(eng.scenes());
      renderer.present();
    });
    engine::FrameLoop loop{eng};
    std::deque<std::function<void(engine::Input&)>> input;
    eng.setInputHook([&](engine::Input& in) {
      if (!input.empty()) {
        input.front()(in);
        input.pop_front();
      }
    });

    GameHelper::LoadGameData();
    GameScreen::Register(eng.scenes());
    SplashScreenSet::Register(eng.scenes());
    eng.scenes().load(SplashScreen::kSetName);
    // Until the launch screen has loaded the game set on top of itself.
    if (!loop.until(
            [&] {
              return engine::GameObject::findInLoadedScenes("GameController", true) != nullptr;
            },
            1200)) {
      std::fprintf(stderr, "trailmaze-longplay: the game screen never loaded\n");
      return 1;
    }
    loop.seconds(0.5);
    GameHelper::gameData().IsShowHowToPlay = true;  // no instructions layer
    // The peak counts from here: start-up's own peak (reading every level)
    // would otherwise hide growth below it.
    const bool peakReset = resetPeak();
    if (!peakReset) std::printf("the peak cannot be reset: it includes start-up\n");

    GameController* gc = nullptr;
    auto controller = [&]() -> GameController* {
      if (auto* go = engine::GameObject::findInLoadedScenes("GameController", true))
        return go->getComponent<GameController>();
      return nullptr;
    };
    auto waitPlayable = [&] {
      return loop.until([&] { return (gc = controller()) && gc->isPlayable(); }, 600);
    };
    auto cleared = [&] { return gc && (gc->pauseReasons() & GameController::kCleared); };
    // One swipe along the route; false when there is none.
    auto swipeOnce = [&]() -> bool {
      Player* p = gc->CurrentPlayer();
      if (!p || !p->maze || !gc->target) return false;
      if (!realSpeed) p->moveDuration = loop.dt();
      Maze& m = *p->maze;
      const engine::Vec3 tp = gc->target->transform().position();
      CellScript* goal = AutoRoute::NearestCell(m, {tp.x, tp.y});
      const auto& detector = p->getComponent<SwipeManager>()->settings;
      const SwipeMode mode = detector.direction;
      const float dirAngle = detector.dirAngle;
      AutoRoute route(m, p->mazeSize);
      const RouteMove mv = route.FirstMove(p->currentCell, goal);
      if (!mv.to) return false;
      const double deg = route.SwipeAngleFor(*p->currentCell, mv.move, mode, dirAngle);
      if (deg < 0) return false;
      const double r = deg / 180.0 * M_PI;
      const engine::Vec2 from{540, 1170};
      const engine::Vec2 to{from.x + float(300 * std::sin(r)), from.y + float(300 * std::cos(r))};
      input.push_back([=](engine::Input& in) { in.feedTouchBegin(1, from); });
      input.push_back([=](engine::Input& in) { in.feedTouchEnd(1, to); });
      loop.step();
      loop.step();
      // Until the token takes the next swipe (or the level is cleared).
      for (int f = 0; f < 1200 && (p->isPaused || p->isBeingMoved) && !cleared(); ++f) loop.step();
      return true;
    };
    auto fail = [&](long cycle, const char* what) {
      std::fprintf(
          stderr, "trailmaze-longplay: cycle %ld (%s level %d): %s (frame %ld, pause reasons %u)\n",
          cycle, GameHelper::currentCategory.c_str(), GameHelper::currentGameIdx + 1, what,
          static_cast<long>(eng.frameCount()), gc ? gc->pauseReasons() : 0u);
      status = 1;
      if (std::getenv("TM_LONGPLAY_DEBUG") && gc) {
        const Player* p = gc->CurrentPlayer();
        std::fprintf(stderr, "player %p init %d active %d paused %d moved %d timer %d/%d\n",
                     (const void*)p, p ? p->isInit : -1, p ? p->isActiveAndEnabled() : -1,
                     p ? p->isPaused : -1, p ? p->isBeingMoved : -1, gc->countDownTimer.isAlive(),
                     gc->countDownTimer.isPaused());
      }
    };

    const MazeKind kinds[3] = {MazeKind::Grid, MazeKind::Hex, MazeKind::Circular};
    Memory base;
    Alive baseAlive;
    for (long i = 0; i < cycles && status == 0; ++i) {
      const long pair = i / 2;
      const MazeKind kind = kinds[pair % 3];
      const int idx = static_cast<int>((67 * (pair / 3) + 198) % 199) + static_cast<int>(i % 2);
      if (i % 2 == 0) {
        GameScreen::StartLevel(eng, kind, idx);  // as a tile of the stage list
      } else {
        gc->clearLayer->nextButton->onClick();
      }
      if (!waitPlayable()) {
        fail(i, "the level never became playable");
        break;
      }
      if (!swipeOnce()) {
        fail(i, "no first swipe");
        break;
      }
      // The pause layer's restart: the layer goes, the game resumes and restarts.
      raise(pEventBus::GameEvent::State::PauseGame);
      raise(pEventBus::GameEvent::State::ResumeGame);
      raise(pEventBus::GameEvent::State::RestartGame);
      if (!waitPlayable()) {
        fail(i, "the level never came back after the restart");
        break;
      }
      int runs = 0;
      while (!cleared() && runs < 500 && swipeOnce()) ++runs;
      if (!cleared()) {
        fail(i, "the route did not reach the target");
        break;
      }
      if (!loop.until([&] { return gc->clearLayer && gc->clearLayer->isShown(); }, 600)) {
        fail(i, "no clear layer");
        break;
      }
      loop.frames(30);
      if (i % 2 == 1) {
        gc->clearLayer->listButton->onClick();  // back to the stage list
        loop.frames(30);
      }
      if ((i + 1) % 100 == 0 || i + 1 == cycles) {
        const Memory m = readMemory();
        const Alive a = countAlive(eng);
        if (i + 1 == 100) {
          base = m;
          baseAlive = a;
        }
        std::printf(
            "cycle %ld rss-kb %ld peak-kb %ld heap-kb %ld frames %ld objects %ld components %ld "
            "tweens %ld timers %ld routines %ld receivers %ld\n",
            i + 1, m.rssKb, m.peakKb, m.heapKb, static_cast<long>(eng.frameCount()), a.objects,
            a.components, a.tweens, a.timers, a.routines, a.receivers);
        std::fflush(stdout);
        if (i + 1 > 100) {
          if (const char* what = keptSince(baseAlive, a)) {
            std::fprintf(stderr, "trailmaze-longplay: more %s than at cycle 100\n", what);
            status = 1;
          }
        }
      }
    }
    if (std::getenv("TM_LONGPLAY_QUICK_EXIT"))
      std::_Exit(status);  // heap profilers see what is kept
    if (status == 0 && cycles > 100) {
      const Memory m = readMemory();
      const long grew = m.peakKb - base.peakKb;
      std::printf(
          "peak growth after cycle 100: %ld kB (limit %ld kB); rss growth %ld kB; heap growth %ld "
          "kB\n",
          grew, limitKb, m.rssKb - base.rssKb, m.heapKb - base.heapKb);
      if (grew >= limitKb) status = 1;
    }
    eng.scenes().unloadAll();
    eng.flushDestroyed();
  }
  std::filesystem::remove_all(tmp);
  return status;
}
