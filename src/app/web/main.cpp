// trailmaze in a web page: the options from the page's address, the game's
// font loaded before the first text, then one game frame per display frame
// at up to 60 a second.
#include <emscripten.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

#include "app/App.h"
#include "app/CommandLine.h"
#include "app/web/PageHooks.h"
#include "app/web/PageOptions.h"
#include "app/web/WebMain.h"
#include "engine/services/Resources.h"
#include "engine/web/FramePacer.h"
#include "engine/web/WebBackend.h"
#include "engine/web/WebStorage.h"
#include "engine/web/WebText.h"

// clang-format off
EM_JS(char*, tm_page_query, (), {
  const q = location.search || '?';
  const n = lengthBytesUTF8(q) + 1;
  const p = _malloc(n);
  stringToUTF8(q, p, n);
  return p;
});

// Whether the page has put every file of the game in /assets already (it
// fetches the rest of them once the first frame is drawn).
EM_JS(int, tm_page_files_complete, (), {
  return typeof Module.trailmazeFilesComplete === 'function' && !Module.trailmazeFilesComplete() ? 0 : 1;
});

// The page learns that the game has ended (the player left it).
EM_JS(void, tm_page_ended, (int status), {
  if (typeof Module.trailmazeEnded === 'function') Module.trailmazeEnded(status);
});
// clang-format on

namespace {

// Where the page's package puts things in the page's file system.
constexpr const char* kAssets = "/assets";
constexpr const char* kFont = "/assets/fonts/game.woff2";
// The page does not wait longer than this for the game's font.
constexpr double kLongestFontWait = 4.0;

struct Page {
  app::Options options;
  std::unique_ptr<app::App> app;
  engine::web::WebBackend* backend = nullptr;
  engine::web::FramePacer pacer;
  double fontAskedAt = 0;
  bool started = false;
};
Page* g_page = nullptr;

double now() {
  return emscripten_get_now() / 1000.0;
}

app::Options optionsFromAddress() {
  app::Options o;
  o.assetsDir = kAssets;
  char* query = tm_page_query();
  const std::string q = query ? query : "";
  std::free(query);
  // Each option on its own, so that a bad one is reported and the rest still count.
  for (const app::web::PageOption& opt : app::web::pageOptions(q)) {
    const app::ParsedCommandLine one = app::parseCommandLine(opt.args);
    if (!one.error.empty()) {
      std::fprintf(stderr, "trailmaze: ?%s: %s (left out)\n", opt.name.c_str(), one.error.c_str());
      continue;
    }
    if (one.options.language) o.language = one.options.language;
    if (one.options.levelKind) {
      o.levelKind = one.options.levelKind;
      o.levelNumber = one.options.levelNumber;
    }
    o.log = o.log || one.options.log;
    o.offline = o.offline || one.options.offline;
  }
  return o;
}

void end(int status) {
  emscripten_cancel_main_loop();
  if (g_page->backend) g_page->backend->ended();
  g_page->app.reset();
  g_page->backend = nullptr;
  std::fprintf(stderr, "trailmaze: the game has ended (%d)\n", status);
  tm_page_ended(status);
}

void startGame() {
  g_page->started = true;
  engine::web::keepSavesInBrowser();
  auto backend = std::make_unique<engine::web::WebBackend>("#canvas", engine::web::kSaveFolder);
  g_page->backend = backend.get();
  g_page->app = std::make_unique<app::App>(g_page->options, std::vector<app::ScriptCommand>{},
                                           std::move(backend));
  int status = 0;
  if (!g_page->app->start(status)) {
    end(status);
    return;
  }
  app::web::attachPageHooks(*g_page->app);
}

void displayFrame(void*) {
  const double t = now();
  if (!g_page->started) {
    if (!engine::web::fontSettled() && t - g_page->fontAskedAt < kLongestFontWait) return;
    startGame();
    if (!g_page->app) return;
  }
  const auto elapsed = g_page->pacer.tick(t);
  if (!elapsed) return;
  const std::optional<int> status = g_page->app->frame(*elapsed);
  app::web::pageFrameDone((now() - t) * 1000.0);
  if (status) end(*status);
}

}  // namespace

namespace app::web {

App* runningApp() {
  return g_page ? g_page->app.get() : nullptr;
}

engine::web::WebBackend* runningBackend() {
  return g_page && g_page->app ? g_page->backend : nullptr;
}

}  // namespace app::web

int main() {
  g_page = new Page;
  g_page->options = optionsFromAddress();
  engine::Resources::setAssetsComplete(tm_page_files_complete() != 0);
  engine::web::startLoadingFont(kFont);
  g_page->fontAskedAt = now();
  // 0 frames a second: the display's own frame callback.
  emscripten_set_main_loop_arg(displayFrame, nullptr, 0, 0);
  return 0;
}
