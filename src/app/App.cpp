#include "app/App.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <thread>
#include <vector>

#include "app/GameFrame.h"
#include "app/Overlay.h"
#include "build_config.h"
#include "data/GameHelper.h"
#include "engine/Backend.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/audio/AudioDevice.h"
#include "engine/gfx/Camera.h"
#include "engine/gfx/Canvas.h"
#include "engine/gfx/RectTransform.h"
#include "engine/gfx/RenderPass.h"
#include "engine/gfx/Renderable.h"
#include "engine/gfx/ScreenRect.h"
#include "engine/services/HouseAds.h"
#include "engine/services/Log.h"
#include "engine/services/Random.h"
#include "engine/services/Resources.h"
#include "engine/services/Services.h"
#include "foundation/DeviceLanguage.h"
#include "foundation/Localized.h"
#include "menus/SplashScreen.h"
#include "menus/SplashScreenSet.h"
#include "play/GameScreen.h"

namespace app {

namespace {

constexpr double kFixedStep = 1.0 / 60.0;
// Beside or above and below the game's frame in a window of another shape.
constexpr engine::Color kBars{10 / 255.0f, 7 / 255.0f, 22 / 255.0f, 1.0f};
constexpr float kSaveNoticeSeconds = 7.0f;
// The box a second copy of the game shows before it closes (a key of the
// game's texts).
constexpr const char* kAlreadyRunning =
    "Trail Maze is already running.\n\nClose the other window first: two copies would overwrite "
    "each other's progress.";
// Frames in a row drawing the same before the screen counts as at rest, and
// how often a screen at rest is drawn anyway (frames).
constexpr int kSameFramesToRest = 3;
constexpr int kRestRedrawFrames = 30;

std::vector<std::string> splitPath(const std::string& path) {
  std::vector<std::string> parts;
  std::string cur;
  for (char c : path) {
    if (c == '/') {
      if (!cur.empty()) parts.push_back(cur);
      cur.clear();
    } else {
      cur += c;
    }
  }
  if (!cur.empty()) parts.push_back(cur);
  return parts;
}

void collectNamed(engine::GameObject& go, const std::string& name,
                  std::vector<engine::GameObject*>& out) {
  for (const auto& child : go.children()) {
    if (child->name() == name) out.push_back(child.get());
    collectNamed(*child, name, out);
  }
}

}  // namespace

App::App(Options options, std::vector<ScriptCommand> script,
         std::unique_ptr<engine::Backend> backend)
    : options_(std::move(options)),
      scriptCommands_(std::move(script)),
      backend_(std::move(backend)) {}

App::~App() {
  GameHelper::saveGuard = nullptr;
  engine::log::line("frames: " + std::to_string(framesPresented_) + " presented of " +
                    std::to_string(frameNumber_));
  engine::Services& services = engine::Services::instance();
  if (lifecycleListener_) services.removeLifecycleListener(lifecycleListener_);
  pass_.reset();
  engine_.reset();  // objects first: they may still hold clips and textures
  engine::log::line("screens gone");
  engine::setAudio(nullptr);
  services.setPlatform(nullptr);
  backend_.reset();  // sound, then the window
}

bool App::open(std::string& error) {
  engine::log::setEnabled(options_.log);
  if (options_.seed) engine::seedRandom(*options_.seed);

  engine::Resources::setSourceAssets(TM_SOURCE_ASSETS);
  if (options_.assetsDir) engine::Resources::setAssetsOverride(*options_.assetsDir);
  if (engine::Resources::assetsRoot().empty()) {
    error = "cannot find the game's data (an assets folder next to the program); give --assets DIR";
    return false;
  }
  if (options_.dataDir) {
    engine::Resources::setDataFolder(*options_.dataDir);
  } else {
    const std::string pref = backend_->dataFolder();
    if (!pref.empty()) engine::Resources::setDataFolder(pref);
  }
  engine::log::line("assets: " + engine::Resources::assetsRoot() +
                    "; data: " + engine::Resources::dataFolder());
  if (dataLock_.acquire(engine::Resources::dataFolder()) == DataFolderLock::Result::HeldByAnother) {
    error = "another copy of the game is already running with the data folder " +
            engine::Resources::dataFolder() +
            "; close it first (two copies would overwrite each other's progress)";
    if (!options_.headless) {
      // In the player's language, as the game would speak (it has not set up
      // its services yet).
      const engine::Language language =
          options_.language ? *options_.language
                            : engine::languageFromLocales(backend_->platform().preferredLocales());
      backend_->showErrorBox(
          "Trail Maze", Localized::GetString(kAlreadyRunning, DeviceLanguage::CodeOf(language)));
    }
    return false;
  }
  // Should the folder be taken away and made anew while this copy runs,
  // another copy may own the new one: this copy then stops writing.
  GameHelper::saveGuard = [this]() -> std::string {
    if (dataLock_.stillHeld()) return {};
    return "the data folder " + engine::Resources::dataFolder() +
           " was removed or replaced while the game ran, and another copy may be using it";
  };

  engine::BackendOptions bo;
  bo.width = options_.windowWidth;
  bo.height = options_.windowHeight;
  bo.headless = options_.headless;
  if (!backend_->open(bo, error)) return false;

  engine::Services& services = engine::Services::instance();
  services.setPlatform(&backend_->platform());
  services.setLanguageOverride(options_.language);
  services.setOffline(options_.offline);
  engine::log::line(std::string("language: ") + engine::languageCode(services.language()) +
                    (services.isInternetReachable() ? "; online" : "; offline"));

  engine::setAudio(&backend_->audio());  // silent until opened after the first frame
  // Sounds still on their way (a page's second package) are looked for once
  // they have arrived.
  if (engine::Resources::assetsComplete())
    reportMissingSounds();
  else
    soundsToCheck_ = true;
  reportFirstRunData();

  engine::HouseAds::instance().setMode(options_.ads);

  engine_ = std::make_unique<engine::Engine>();
  fitToWindow();
  engine_->screen() = {backend_->renderer().outputWidth(), backend_->renderer().outputHeight(),
                       backend_->dpi()};
  engine_->setInputHook([this](engine::Input& in) {
    // While an advertisement card is up its input goes to a state of its own,
    // so the screens beneath see no touch at all (and keep none held).
    const bool modal = engine::HouseAds::instance().showing() != engine::HouseAds::Kind::None;
    if (modal && !modal_) in.reset();
    if (!modal && modal_) modalInput_.reset();
    modal_ = modal;
    if (modal) {
      modalInput_.beginFrame();
      backend_->pumpInput(modalInput_);
      if (overlay_) overlay_->handleInput(modalInput_, engine_->deltaTime());
    } else {
      backend_->pumpInput(in);
    }
  });
  engine_->setDrawHook([this] { drawFrame(); });

  // Lifecycle notices reach the components; the music rests while the app is away.
  lifecycleListener_ = services.addLifecycleListener([this](engine::AppNotice n) {
    bool& musicWasPlaying = musicRestsInBackground_;
    engine::AudioDevice& dev = engine::audio();
    switch (n) {
      case engine::AppNotice::Paused:
        musicWasPlaying = dev.isMusicPlaying();
        if (musicWasPlaying) dev.pauseMusic();
        engine_->notifyApplicationPause(true);
        break;
      case engine::AppNotice::Resumed:
        if (musicWasPlaying) dev.resumeMusic();
        musicWasPlaying = false;
        engine_->notifyApplicationPause(false);
        break;
      case engine::AppNotice::FocusLost:
        engine_->notifyApplicationFocus(false);
        break;
      case engine::AppNotice::FocusGained:
        engine_->notifyApplicationFocus(true);
        break;
    }
  });
  return true;
}

void App::openInstead(std::function<void(engine::SceneManager&)> open) {
  openInstead_ = std::move(open);
}

void App::buildScreens() {
  overlay_ = Overlay::build();
  if (openInstead_) {
    openInstead_(engine_->scenes());
    return;
  }
  // The game opens on the splash, which hands over to the launch screen; the
  // launch screen loads the game set on top.
  GameScreen::Register(engine_->scenes());
  SplashScreenSet::Register(engine_->scenes());
  engine_->scenes().load(SplashScreen::kSetName);
  // --level: the level opens as if tapped in the stage list, as soon as the
  // launch screen has the game set loaded (leaving it lands on the stage list).
  levelPending_ = options_.levelKind.has_value();
}

void App::startPendingLevel() {
  engine::SceneManager& scenes = engine_->scenes();
  engine::Scene* active = scenes.activeScene();
  if (!scenes.getScene(GameScreen::kSetName) || !active || active->name() != "Launch") {
    levelWait_ = 0;
    return;
  }
  if (++levelWait_ < 3) return;  // the game screen's controller starts listening first
  levelPending_ = false;
  GameScreen::StartLevel(*engine_, *options_.levelKind, options_.levelNumber - 1);
}

bool App::start(int& exitStatus) {
  std::string error;
  if (!open(error)) {
    std::fprintf(stderr, "trailmaze: %s\n", error.c_str());
    exitStatus = 1;
    return false;
  }
  buildScreens();
  engine::log::line("screens built");
  if (!scriptCommands_.empty())
    runner_ = std::make_unique<ScriptRunner>(std::move(scriptCommands_), *this);
  return true;
}

std::optional<int> App::frame(double wallSeconds) {
  if (options_.frames && frameNumber_ >= *options_.frames) return 0;
  startupTimer_.frameBegins();
  // A frame after a long stall (a dragged window, a debugger, a page in the
  // background) counts as a tenth of a second of game time, while the wall
  // clock keeps the whole of it.
  const double dt = std::clamp(wallSeconds, 0.0, 0.1);
  engine::Services& services = engine::Services::instance();
  services.advanceWallClock(std::max(wallSeconds, 0.0));
  engine::HouseAds::instance().update(static_cast<float>(dt));
  services.update(static_cast<float>(dt));
  // News about the save file (unreadable, or the folder cannot be written)
  // reaches the player as the system notice, held long enough to read.
  if (const std::string saveNews = GameHelper::TakePlayerSaveNotice(); !saveNews.empty())
    services.showNotice(saveNews, kSaveNoticeSeconds);

  if (runner_) {
    runner_->frame(dt);
    switch (runner_->status()) {
      case ScriptRunner::Status::Failed:
        std::fprintf(stderr, "trailmaze: %s\n", runner_->message().c_str());
        return 3;
      case ScriptRunner::Status::Quit:
        return 0;
      case ScriptRunner::Status::Finished:
        // A headless run ends with its script; a window stays open for the player.
        if (options_.headless) return 0;
        runner_.reset();
        break;
      case ScriptRunner::Status::Running:
        break;
    }
  }
  if (services.quitRequested()) return 0;
  if (soundsToCheck_ && engine::Resources::assetsComplete()) {
    soundsToCheck_ = false;
    reportMissingSounds();
  }
  if (services.inBackground()) {
    backgroundFrame();
  } else {
    if (levelPending_) startPendingLevel();
    engine_->step(static_cast<float>(dt));
  }
  if (services.quitRequested()) return 0;
  ++frameNumber_;
  return std::nullopt;
}

int App::run() {
  int status = 0;
  if (!start(status)) return status;
  // Headless frames are 1/60 s of game time each, as fast as the machine
  // allows; in a window real time goes by, 60 frames a second.
  using clock = std::chrono::steady_clock;
  auto last = clock::now();
  auto nextFrame = last;
  bool first = true;
  // For the frame-rate benchmark (TM_FRAME_TIMES set): the time between
  // frames, printed when the run ends.
  const bool reportFrames = std::getenv("TM_FRAME_TIMES") != nullptr;
  std::vector<float> intervals;
  while (true) {
    double wall = kFixedStep;
    if (!options_.headless) {
      const auto now = clock::now();
      if (!first) wall = std::chrono::duration<double>(now - last).count();
      last = now;
    }
    if (reportFrames && !first) intervals.push_back(static_cast<float>(wall * 1000.0));
    first = false;
    if (const std::optional<int> status = frame(wall)) {
      if (reportFrames) {
        std::string line = "frame-intervals-ms";
        char v[24];
        for (const float ms : intervals) {
          std::snprintf(v, sizeof v, " %.3f", static_cast<double>(ms));
          line += v;
        }
        std::fprintf(stderr, "%s\n", line.c_str());
      }
      return *status;
    }
    if (!options_.headless) {
      nextFrame += std::chrono::microseconds(16667);
      const auto now = clock::now();
      if (nextFrame > now) {
        std::this_thread::sleep_until(nextFrame);
      } else if (now - nextFrame > std::chrono::milliseconds(100)) {
        nextFrame = now;  // fell far behind (a slow frame): do not rush to catch up
      }
    }
  }
}

// While the app is away nothing is updated or drawn; the system's events are
// still read so the window can come back.
void App::backgroundFrame() {
  engine_->input().beginFrame();
  backend_->pumpInput(engine_->input());
  engine_->input().reset();
}

void App::fitToWindow() {
  int w = 0, h = 0;
  backend_->wholeOutputSize(w, h);
  const engine::PixelRect frame = fitFrame(w, h, GameHelper::lowRatio, GameHelper::highRatio);
  const bool whole = frame == engine::PixelRect{0, 0, w, h};
  backend_->setFrame(whole ? nullptr : &frame, kBars);
}

void App::drawFrame() {
  engine::Renderer& r = backend_->renderer();
  fitToWindow();
  const int w = r.outputWidth(), h = r.outputHeight();
  engine_->screen().width = w;
  engine_->screen().height = h;
  // Headless, only the first frame and the frames a screenshot reads are
  // filled with pixels; every other frame is still laid out, walked and
  // batched, so what scripts find on screen is the same.
  // TM_HEADLESS_DRAW_ALL=1 fills every frame (to compare), and so do the
  // start-up benchmarks, which time frames really drawn.
  static const bool drawAllAsked = [] {
    const char* v = std::getenv("TM_HEADLESS_DRAW_ALL");
    return v && *v && *v != '0';
  }();
  const bool drawAll = drawAllAsked || startupTimer_.timing();
  // In a window (or a page), once a few frames in a row drew the same, the
  // screen is at rest: a frame is then laid out and batched without pixels,
  // and drawn only when it would draw something else (or, in a window, every
  // half second, in case it lost what it showed). Nothing that moves, no tween,
  // routine, particle or touch, is missed: each changes what a frame draws.
  const bool resting = !options_.headless && !drawAll && !shotPending_ &&
                       sameFrames_ >= kSameFramesToRest &&
                       (restingFrames_ < kRestRedrawFrames || backend_->keepsShownFrame());
  backend_->setPixelsSkipped(
      resting || (options_.headless && !drawAll && !shotPending_ && engine_->frameCount() != 1));
  r.beginFrame();
  // The screens' cameras and canvases, the program's own canvas over them all.
  if (overlay_) overlay_->layout(r, w, h, backend_->dpi());
  if (!pass_) {
    pass_ = std::make_unique<engine::RenderPass>(r);
    pass_->emptyColor = {22 / 255.0f, 16 / 255.0f, 44 / 255.0f, 1.0f};
  }
  // A level opening: the menus' pictures go before the board's is made (those
  // the game screen shares are made again), so the two never take memory at
  // once. Other pictures left undrawn go after a while (SdlRenderer).
  const engine::Scene* active = engine_->scenes().activeScene();
  const std::string activeName = active ? active->name() : std::string();
  if (activeName != lastActiveScene_) {
    if (!lastActiveScene_.empty() && activeName == GameScreen::kSetName) backend_->dropPictures();
    lastActiveScene_ = activeName;
  }
  pass_->render(engine_->scenes());
  std::uint64_t digest = r.frameDigest();
  sameFrames_ = digest == lastDigest_ ? sameFrames_ + 1 : 0;
  lastDigest_ = digest;
  if (resting) {
    if (digest == shownDigest_) {
      ++restingFrames_;
      // The queue of state changes still runs, without pixels or a present.
      r.present();
      openSoundWhenReady();
      startupTimer_.frameEnds(static_cast<long>(engine_->frameCount()),
                              engine_->scenes().getScene("Launch") != nullptr);
      return;
    }
    // Something changed: this frame is drawn after all.
    backend_->setPixelsSkipped(false);
    r.beginFrame();
    if (overlay_) overlay_->layout(r, w, h, backend_->dpi());
    pass_->render(engine_->scenes());
    digest = r.frameDigest();
    lastDigest_ = digest;
  }
  shownDigest_ = digest;
  restingFrames_ = 0;
  ++framesPresented_;
  if (shotPending_) {
    shotPending_ = false;
    shotResult_ = r.saveScreenshot(shotPath_);
    shotError_ = *shotResult_ ? "" : "cannot write the picture (" + r.lastError() + ")";
    engine::log::line("screenshot " + shotPath_ + (*shotResult_ ? " written" : " failed"));
  }
  r.present();
  const auto frame = static_cast<long>(engine_->frameCount());
  if (frame == 1) engine::log::line("first frame presented");
  startupTimer_.framePresented(frame);
  openSoundWhenReady();
  startupTimer_.frameEnds(frame, engine_->scenes().getScene("Launch") != nullptr);
}

// Sound opens after the first frame, at the first frame that finds what it
// needs ready (the back end says when).
void App::openSoundWhenReady() {
  if (soundOpen_) return;
  if (!backend_->soundReady()) return;
  soundOpen_ = true;
  backend_->openSound();
  engine::log::line("sound open");
}

// Where an object is on the screen, in renderer pixels (y down), as the
// drawing layer says: an interface object's rectangle, or the drawn bounds of
// a world object through its camera. An interface object counts only while
// its canvases are on.
std::optional<engine::PixelRect> App::screenRect(engine::GameObject& go) {
  for (engine::GameObject* p = &go; p; p = p->parent()) {
    if (auto* canvas = p->getComponent<engine::Canvas>(); canvas && !canvas->enabled())
      return std::nullopt;
  }
  engine::Rect r;
  if (!engine::screenRectOf(go, r)) return std::nullopt;
  const int h = backend_->renderer().outputHeight();
  return engine::PixelRect{
      static_cast<int>(std::floor(r.x)), static_cast<int>(std::floor(h - (r.y + r.height))),
      static_cast<int>(std::ceil(r.width)), static_cast<int>(std::ceil(r.height))};
}

std::optional<engine::Vec2> App::findDrawn(const std::string& nameOrPath) {
  const std::vector<std::string> parts = splitPath(nameOrPath);
  if (parts.empty()) return std::nullopt;
  std::vector<engine::GameObject*> found;
  engine_->scenes().forEachRoot([&](engine::GameObject& root) {
    if (root.name() == parts[0]) found.push_back(&root);
    collectNamed(root, parts[0], found);
  });
  for (size_t i = 1; i < parts.size(); ++i) {
    std::vector<engine::GameObject*> next;
    for (engine::GameObject* go : found) collectNamed(*go, parts[i], next);
    found.swap(next);
  }
  const int w = backend_->renderer().outputWidth(), h = backend_->renderer().outputHeight();
  for (engine::GameObject* go : found) {
    if (!go->activeInHierarchy() || go->isDestroyed()) continue;
    // An interface object under a canvas that is switched off is not drawn.
    if (const engine::Canvas* c = engine::Canvas::of(go); c && !c->enabled()) continue;
    const auto rect = screenRect(*go);
    // Something is drawn: a rectangle with some extent (a line may be thin).
    if (!rect || (rect->w <= 0 && rect->h <= 0)) continue;
    if (rect->x >= w || rect->y >= h || rect->x + rect->w <= 0 || rect->y + rect->h <= 0) continue;
    // Input pixels have y growing upwards.
    return engine::Vec2{rect->x + rect->w / 2.0f, h - (rect->y + rect->h / 2.0f)};
  }
  return std::nullopt;
}

engine::Vec2 App::screenCentre() {
  return {backend_->renderer().outputWidth() / 2.0f, backend_->renderer().outputHeight() / 2.0f};
}

void App::tap(engine::Vec2 at) {
  backend_->injectTap(at);
}
void App::drag(engine::Vec2 from, engine::Vec2 to, float seconds) {
  backend_->injectDrag(from, to, seconds);
}
void App::pinch(engine::Vec2 centre, float factor, float seconds) {
  backend_->injectPinch(centre, factor, seconds);
}
void App::pan(engine::Vec2 centre, engine::Vec2 delta, float seconds) {
  backend_->injectPan(centre, delta, seconds);
}
void App::key(engine::Key key) {
  backend_->injectKey(key);
}
bool App::injecting() {
  return backend_->injecting();
}

void App::setBackground(bool background) {
  engine::Services::instance().setInBackground(background);
}

void App::requestScreenshot(const std::string& path) {
  shotPath_ = path;
  shotPending_ = true;
  shotResult_.reset();
}

std::optional<bool> App::screenshotDone(std::string& error) {
  if (!shotResult_) return std::nullopt;
  error = shotError_;
  return shotResult_;
}

// The first-run data is an asset like the others: a missing or damaged
// game.json is said at start, whether or not this start is a first run. A
// first run then starts from the copy built into the program (the same
// values).
void App::reportFirstRunData() {
  const std::string path = engine::Resources::pathOf(GameHelper::resGameData, "json");
  const engine::ReadResult text = engine::Resources::readText(GameHelper::resGameData, "json");
  std::string why;
  if (!text) {
    std::fprintf(stderr,
                 "trailmaze: game.json is missing from %s (the first-run data); a new game "
                 "starts from the copy built into the program\n",
                 engine::Resources::assetsRoot().c_str());
  } else if (!GameDataType::GameData::FromJson(text.data, &why)) {
    std::fprintf(stderr,
                 "trailmaze: %s cannot be read (%s); a new game starts from the copy built "
                 "into the program\n",
                 path.c_str(), why.c_str());
  }
}

// A damaged installation without its sound clips still plays, silently; say
// once which clips are missing, so the player knows it is not a setting.
void App::reportMissingSounds() {
  static const char* const kClips[] = {
      "step",     "effect_wood",      "effect_drop", "effect_bell",   "star",      "time_warning",
      "confetti", "splash_fade_logo", "splash_move", "splash_appear", "music_loop"};
  std::string missing;
  int count = 0;
  for (const char* clip : kClips) {
    const std::string name = std::string("sounds/") + clip;
    if (engine::Resources::exists(name, "wav") || engine::Resources::exists(name, "ogg") ||
        engine::Resources::exists(name, "mp3"))
      continue;
    missing += (count++ ? ", " : "") + std::string(clip);
  }
  if (count == 0) return;
  std::fprintf(stderr,
               "trailmaze: %d sound%s missing from %s/sounds (%s); the game plays without %s\n",
               count, count == 1 ? " is" : "s are", engine::Resources::assetsRoot().c_str(),
               missing.c_str(), count == 1 ? "it" : "them");
}

}  // namespace app
