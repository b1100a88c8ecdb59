#include "app/web/PageHooks.h"

#include <emscripten/emscripten.h>
#include <emscripten/heap.h>
#include <emscripten/html5.h>

#include <array>
#include <cstdint>
#include <cstdio>
#include <string>

#include "app/App.h"
#include "app/GameFrame.h"
#include "app/web/WebMain.h"
#include "data/GameHelper.h"
#include "engine/Engine.h"
#include "engine/Scene.h"
#include "engine/SceneManager.h"
#include "engine/services/Resources.h"
#include "engine/services/Services.h"
#include "engine/web/WebBackend.h"
#include "engine/web/WebStorage.h"
#include "menus/SplashScreen.h"
#include "play/layers/GameClearLayer.h"

namespace app::web {

namespace {

constexpr int kKept = 240;  // frames of timings kept, four seconds at 60 a second

struct Hooks {
  App* app = nullptr;
  std::array<float, kKept> workMs{};
  std::array<float, kKept> intervalMs{};
  int count = 0;  // frames recorded (the arrays wrap)
  double lastFrameAt = 0;
  // Page times (ms since navigation) for the start-up benchmark: the first
  // frame done, and the launch screen's first frame begun and done.
  double firstFrameAt = 0;
  double launchBeganAt = 0;
  double launchAt = 0;
  // The splash at its end waiting for the rest of the files: since when,
  // and for how long it waited (ms).
  double filesWaitBeganAt = 0;
  double filesWaitMs = 0;
  double filesArrivedAt = 0;
  std::string out;
  std::array<char, 512> name{};
};

Hooks& hooks() {
  static Hooks h;
  return h;
}

// Saves go to the browser's storage from the first write on, before main
// runs (this also brings the storage's code into the program).
[[maybe_unused]] const bool kSavesKept = (engine::web::keepSavesInBrowser(), true);

void appendEscaped(std::string& out, const std::string& text) {
  out += '"';
  for (const char c : text) {
    const auto u = static_cast<unsigned char>(c);
    if (c == '"' || c == '\\') {
      out += '\\';
      out += c;
    } else if (u < 0x20) {
      char esc[8];
      std::snprintf(esc, sizeof esc, "\\u%04x", u);
      out += esc;
    } else {
      out += c;
    }
  }
  out += '"';
}

void appendTimes(std::string& out, const std::array<float, kKept>& times, int count) {
  out += '[';
  const int n = count < kKept ? count : kKept;
  for (int i = 0; i < n; ++i) {
    const int at = (count - n + i) % kKept;
    char v[24];
    std::snprintf(v, sizeof v, "%s%.3f", i ? "," : "", static_cast<double>(times[at]));
    out += v;
  }
  out += ']';
}

// The splash has played its part and waits for the rest of the files.
bool splashWaiting() {
  engine::Engine* engine = engine::Engine::current();
  const engine::Scene* active = engine ? engine->scenes().activeScene() : nullptr;
  if (!active || active->name() != SplashScreen::kSetName) return false;
  const auto* splash = engine->scenes().findObjectOfType<SplashScreen>(false);
  return splash && splash->step() == SplashScreen::Step::WaitingForFiles;
}

}  // namespace

void attachPageHooks(App& app) {
  hooks().app = &app;
}

void pageFrameDone(double workMs) {
  Hooks& h = hooks();
  const double now = emscripten_get_now();
  const int at = h.count % kKept;
  h.workMs[at] = static_cast<float>(workMs);
  h.intervalMs[at] = h.lastFrameAt > 0 ? static_cast<float>(now - h.lastFrameAt) : 0.0f;
  h.lastFrameAt = now;
  if (h.count++ == 0) {
    h.firstFrameAt = now;
    // The first frame is on screen: the page's cover goes.
    EM_ASM({
      if (Module.trailmazeFirstFrame) Module.trailmazeFirstFrame();
    });
  }
  if (h.filesWaitBeganAt == 0 && !engine::Resources::assetsComplete() && splashWaiting()) {
    h.filesWaitBeganAt = now - workMs;
    // The page shows how far the download is.
    EM_ASM({
      if (Module.trailmazeWaitingForFiles) Module.trailmazeWaitingForFiles();
    });
  }
  if (h.launchAt == 0) {
    engine::Engine* engine = engine::Engine::current();
    if (engine && engine->scenes().getScene("Launch") != nullptr) {
      h.launchAt = now;
      h.launchBeganAt = now - workMs;
    }
  }
}

}  // namespace app::web

using app::web::hooks;

extern "C" {

// {"scene": the screen showing, "frames": frames run, "workMs"/"intervalMs":
// the last frames' own time and the time between them, "firstFrameAt",
// "launchBeganAt", "launchAt": page times of the first frame and of the
// launch screen's first frame (0 until then), "filesArrivedAt": page time
// the rest of the files arrived (0 until then), "filesWaitMs": how long the
// splash waited for them at its end, "heapBytes": the program's memory,
// "draw": the last frame's draw calls, triangles and clears, the mesh
// pictures made so far, the frames presented so far and WebGL's renderer,
// "saveInMemoryOnly", "clearStarsLit": the stars of the result layer that
// have popped in (null while it is not showing), "notice": the system notice
// showing, or null}.
EMSCRIPTEN_KEEPALIVE const char* tm_page_state() {
  auto& h = hooks();
  std::string& out = h.out;
  out = "{\"scene\":";
  engine::Engine* engine = engine::Engine::current();
  const engine::Scene* active = engine ? engine->scenes().activeScene() : nullptr;
  if (active)
    app::web::appendEscaped(out, active->name());
  else
    out += "null";
  out += ",\"frames\":" + std::to_string(engine ? engine->frameCount() : 0);
  out += ",\"workMs\":";
  app::web::appendTimes(out, h.workMs, h.count);
  out += ",\"intervalMs\":";
  app::web::appendTimes(out, h.intervalMs, h.count);
  char times[256];
  std::snprintf(times, sizeof times,
                ",\"firstFrameAt\":%.3f,\"launchBeganAt\":%.3f,\"launchAt\":%.3f"
                ",\"filesArrivedAt\":%.3f,\"filesWaitMs\":%.3f",
                h.firstFrameAt, h.launchBeganAt, h.launchAt, h.filesArrivedAt, h.filesWaitMs);
  out += times;
  out += ",\"heapBytes\":" + std::to_string(emscripten_get_heap_size());
  if (engine::web::WebBackend* backend = app::web::runningBackend()) {
    const engine::web::WebRenderer& r = backend->webRenderer();
    const engine::RenderStats& last = r.stats();
    out += ",\"draw\":{\"calls\":" + std::to_string(last.drawCalls) +
           ",\"triangles\":" + std::to_string(last.indices / 3) +
           ",\"clears\":" + std::to_string(last.clears) +
           ",\"meshPictures\":" + std::to_string(r.meshPicturesMade()) +
           ",\"presented\":" + std::to_string(r.shownFrames()) + ",\"renderer\":";
    app::web::appendEscaped(out, r.glRenderer());
    out += '}';
  }
  out += ",\"saveInMemoryOnly\":";
  out += GameHelper::IsSaveInMemoryOnly() ? "true" : "false";
  // The result layer of a cleared level: its stars lit so far.
  out += ",\"clearStarsLit\":";
  const auto* clear = engine ? engine->scenes().findObjectOfType<GameClearLayer>(false) : nullptr;
  out += clear && clear->isShown() ? std::to_string(clear->starsLit()) : "null";
  out += ",\"notice\":";
  const auto& notice = engine::Services::instance().notice();
  if (notice)
    app::web::appendEscaped(out, notice->text);
  else
    out += "null";
  out += '}';
  return out.c_str();
}

// The page writes a name (or a path "A/B") here, zero-ended, then asks
// tm_page_find().
EMSCRIPTEN_KEEPALIVE char* tm_page_name_buffer() {
  return hooks().name.data();
}
EMSCRIPTEN_KEEPALIVE int tm_page_name_room() {
  return static_cast<int>(hooks().name.size());
}

// Where the named object is drawn, as {"x","y"} in the canvas's pixels from
// its top-left corner, or null when it is not on screen.
EMSCRIPTEN_KEEPALIVE const char* tm_page_find() {
  auto& h = hooks();
  h.name.back() = '\0';
  if (!h.app) return nullptr;
  const auto at = h.app->findDrawn(h.name.data());
  if (!at) return nullptr;
  // The program answers in its frame's pixels with y up; the frame sits in
  // the canvas as the program fitted it (bars beside or above and below).
  int w = 0, hgt = 0;
  emscripten_get_canvas_element_size("#canvas", &w, &hgt);
  const engine::PixelRect frame =
      app::fitFrame(w, hgt, GameHelper::lowRatio, GameHelper::highRatio);
  char buf[64];
  std::snprintf(buf, sizeof buf, "{\"x\":%.1f,\"y\":%.1f}", static_cast<double>(frame.x + at->x),
                static_cast<double>(frame.y + frame.h - at->y));
  h.out = buf;
  return h.out.c_str();
}

// The page has put the rest of the game's files in /assets.
EMSCRIPTEN_KEEPALIVE void tm_page_files_arrived() {
  auto& h = hooks();
  if (engine::Resources::assetsComplete()) return;
  h.filesArrivedAt = emscripten_get_now();
  if (h.filesWaitBeganAt > 0) h.filesWaitMs = h.filesArrivedAt - h.filesWaitBeganAt;
  engine::Resources::setAssetsComplete(true);
  if (engine::web::WebBackend* backend = app::web::runningBackend()) backend->filesArrived();
}

// The browser refused to keep the save: the player hears it once, in the
// game's words, and plays on with the save in memory.
EMSCRIPTEN_KEEPALIVE void tm_page_storage_refused() {
  GameHelper::SaveRefusedByStorage("the browser's storage refused it");
}

}  // extern "C"
