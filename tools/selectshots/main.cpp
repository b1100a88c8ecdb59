// Headless pictures of the stage list (a fresh save and one with progress),
// the maze-type screen and a trophy page, in English and Japanese, drawn over
// a plain night backdrop (the menus' own backdrop belongs to the launch set).
// Usage: trailmaze-selectshots OUT_DIR [WIDTHxHEIGHT]
#include <cstdio>
#include <filesystem>
#include <functional>
#include <string>

#include "data/GameHelper.h"
#include "engine/Engine.h"
#include "engine/FrameLoop.h"
#include "engine/GameObject.h"
#include "engine/gfx/Canvas.h"
#include "engine/gfx/RectTransform.h"
#include "engine/gfx/RenderPass.h"
#include "engine/sdl/SdlWindow.h"
#include "engine/services/Resources.h"
#include "engine/services/Services.h"
#include "engine/ui/Image.h"
#include "engine/ui/PagedView.h"
#include "engine/ui/ScrollView.h"
#include "menus/MazeTypeSelectViewController.h"
#include "menus/StageSelectViewController.h"
#include "menus/TrophyViewController.h"
#include "menus/select/SelectScreens.h"
#include "menus/MenuLook.h"

namespace {

using engine::GameObject;

// Completed levels 1..n of a kind with a spread of star scores.
void Complete(GameDataType::GameData& d, const std::string& kind, int n) {
  // Scores cycle through 2, 3, 1: level 1 gives 1 + 7 % 3 = 2, level 2 gives 1 + 14 % 3 = 3, level
  // 3 gives 1 + 21 % 3 = 1. The first number just grows with the level, from 31.
  for (int i = 1; i <= n; ++i) d.Stages[kind].CompletedStage[std::to_string(i)] = {30 + i, 1 + (i * 7) % 3};
}

// Builds a vertical gradient out of 16 flat strips, on a canvas whose order of -20 puts it behind
// the screens made by ScreenRoot at 5.
void Backdrop() {
  GameObject* go = GameObject::create("Backdrop");
  go->addComponent<engine::Canvas>()->sortingOrder = -20;
  go->addComponent<engine::RectTransform>();
  const int bands = 16;
  const engine::Color top = engine::Color::rgb255(46, 34, 82), low = engine::Color::rgb255(24, 17, 44);
  for (int i = 0; i < bands; ++i) {
    // Dividing by bands - 1 makes the first strip exactly the low colour (t = 0) and the last
    // exactly the top colour (t = 15 / 15).
    const float t = static_cast<float>(i) / (bands - 1);
    auto* rt = MenuLook::fill("band", go);
    rt->setAnchors({0, static_cast<float>(i) / bands}, {1, static_cast<float>(i + 1) / bands});
    // Each strip reaches 2 units past its upper anchor and overlaps the next, so rounding cannot
    // leave a gap between them.
    rt->setOffsetMax({0, 2});
    MenuLook::panel(rt->gameObject(), {low.r + (top.r - low.r) * t, low.g + (top.g - low.g) * t,
                                     low.b + (top.b - low.b) * t, 1}, 0)->raycastTarget = false;
  }
}

GameObject* ScreenRoot(const char* name) {
  GameObject* go = GameObject::create(name);
  go->addComponent<engine::Canvas>()->sortingOrder = 5;
  go->addComponent<engine::RectTransform>();
  return go;
}

// Takes one picture in an engine of its own, so no scene object carries over from the shot before;
// only the window and its renderer are shared. The make callback builds the screen and runs the
// frames it needs, since nothing here steps the loop. Returns false when the picture could not be
// saved.
bool Shot(engine::sdl::SdlWindow& window, const std::string& path, const std::function<void(engine::FrameLoop&)>& make) {
  engine::Engine eng;
  engine::FrameLoop loop(eng);
  // The size must be set before anything is built, so that the layout matches the pixels of the
  // window.
  eng.screen().width = window.pixelWidth();
  eng.screen().height = window.pixelHeight();
  Backdrop();
  make(loop);
  engine::RenderPass pass(window.renderer());
  window.renderer().beginFrame();
  pass.render(eng.scenes());
  const bool ok = window.renderer().saveScreenshot(path);
  std::printf("%s %s\n", ok ? "wrote" : "could not write", path.c_str());
  // Objects are destroyed while the engine still exists, before it goes out of scope at the
  // return.
  eng.scenes().unloadAll();
  eng.flushDestroyed();
  return ok;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: %s OUT_DIR [WIDTHxHEIGHT]\n", argv[0]);
    return 2;
  }
  const std::string out = argv[1];
  engine::sdl::WindowOptions opt;
  opt.headless = true;
  // Both numbers must be read: "800x" yields one and is refused. Without the argument the default
  // window size stays.
  if (argc >= 3 && std::sscanf(argv[2], "%dx%d", &opt.width, &opt.height) != 2) {
    std::fprintf(stderr, "size must be WIDTHxHEIGHT, not %s\n", argv[2]);
    return 2;
  }
  std::string err;
  auto window = engine::sdl::SdlWindow::open(opt, err);
  if (!window) {
    std::fprintf(stderr, "%s\n", err.c_str());
    return 1;
  }
  engine::Resources::setSourceAssets(TM_SOURCE_ASSETS);
  std::filesystem::create_directories(out);
  // A save of its own, never the player's.
  const auto data = std::filesystem::temp_directory_path() / "tm_selectshots";
  std::filesystem::create_directories(data);
  // Must come before any screen is built, because the stage list reloads the save while it is
  // made.
  engine::Resources::setDataFolder(data.string());

  const auto fresh = GameDataType::GameData::FirstRunDefaults();
  // A copy, so the progress added below leaves the fresh save as it was for its own picture.
  auto played = fresh;
  Complete(played, "grid", 37);
  played.Stages["grid"].CompletedStage.erase("12");  // a level skipped on the way
  Complete(played, "hex", 14);
  Complete(played, "circular", 5);
  // Enough of all levels for 27 trophies (270 of 600).
  auto trophies = fresh;
  Complete(trophies, "grid", 150);
  Complete(trophies, "hex", 80);
  Complete(trophies, "circular", 40);

  // The &= below does not short-circuit, so one failed picture clears the flag but the remaining
  // ones are still taken.
  bool ok = true;
  for (const auto& [lang, code] : {std::pair{engine::Language::English, "en"}, std::pair{engine::Language::Japanese, "ja"}}) {
    // Set before the screens are built, so both passes make the same six pictures and differ only
    // in language and file suffix.
    engine::Services::instance().setLanguageOverride(lang);
    // Returns the callback that Shot runs. It holds the save by reference, so the save passed in
    // must outlive the call to Shot; fresh and played live until main ends.
    auto stageList = [&](const GameDataType::GameData& save, const char* kind, float scrollTo) {
      return [&save, kind, scrollTo](engine::FrameLoop& loop) {
        GameHelper::gameDataForTests() = save;
        // The category is chosen before the build, so the list is made for the right kind of maze.
        GameHelper::currentCategory = kind;
        GameObject* root = ScreenRoot("StageSelectViewController");
        auto* c = SelectScreens::BuildStageSelect(*root);
        GameHelper::gameDataForTests() = save;  // the list reloads the save when made
        c->Refresh();
        loop.frames(3);
        // The scroll position is set only after three frames have run, and two more let the moved
        // list settle before it is drawn.
        if (scrollTo < 1) {
          root->getComponentInChildren<engine::ui::ScrollView>()->setVerticalNormalizedPosition(scrollTo);
          loop.frames(2);
        }
      };
    };
    const std::string pre = out + "/";
    ok &= Shot(*window, pre + "stage_list_fresh_" + code + ".png", stageList(fresh, "grid", 1));
    ok &= Shot(*window, pre + "stage_list_grid_" + code + ".png", stageList(played, "grid", 1));
    ok &= Shot(*window, pre + "stage_list_hex_" + code + ".png", stageList(played, "hex", 1));
    ok &= Shot(*window, pre + "stage_list_circular_" + code + ".png", stageList(played, "circular", 1));
    ok &= Shot(*window, pre + "maze_types_" + code + ".png", [&](engine::FrameLoop& loop) {
      GameHelper::gameDataForTests() = played;
      GameObject* root = ScreenRoot("MazeTypeSelectViewController");
      SelectScreens::BuildMazeTypeSelect(*root);
      loop.frames(3);
    });
    ok &= Shot(*window, pre + "trophies_" + code + ".png", [&](engine::FrameLoop& loop) {
      GameHelper::gameDataForTests() = trophies;
      GameObject* root = ScreenRoot("TrophyViewController");
      auto* c = SelectScreens::BuildTrophy(*root);
      loop.frames(2);
      // The trophies are filled from the save set above before the page is turned, and the last
      // frames run after that so the picture shows the chosen page.
      c->Init();
      c->RefreshTrophy(GameHelper::ProcessGame());
      c->swipe->goToPage(2, false);
      loop.frames(3);
    });
  }
  // Removed only after the last shot, since the screens use this folder for their save while they
  // are built.
  std::filesystem::remove_all(data);
  return ok ? 0 : 1;
}
