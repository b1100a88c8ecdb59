// Opening the stage list of 200 tiles: the re-labelling for a kind from the
// save data, then the first frame (layout of the grid, the scroll view, and
// the drawing walk with the recording back end, which makes no pixels). The
// kinds alternate, so every opening changes cell sizes, frames and states.
// Also the one-off building of the screen's objects when the menus are made.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "data/GameHelper.h"
#include "engine/Engine.h"
#include "engine/FrameLoop.h"
#include "engine/GameObject.h"
#include "engine/gfx/Canvas.h"
#include "engine/gfx/RecordingRenderer.h"
#include "engine/gfx/RectTransform.h"
#include "engine/gfx/RenderPass.h"
#include "engine/services/Resources.h"
#include "menus/StageSelectViewController.h"
#include "menus/select/SelectScreens.h"

namespace {

struct Menus {
  engine::Engine eng;
  engine::FrameLoop loop{eng};
  engine::GameObject* root = nullptr;
  StageSelectViewController* list = nullptr;
  std::filesystem::path dir;

  Menus() {
    eng.screen().width = 1080;
    eng.screen().height = 2340;
    engine::Resources::setSourceAssets(TM_SOURCE_ASSETS);
    // One folder per process: benchmarks of other checkouts may run at once.
    dir = std::filesystem::temp_directory_path() / ("tm-bench-menus-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    engine::Resources::setDataFolder(dir.string());
    GameHelper::ResetForTests();
    GameHelper::gameDataForTests() = GameDataType::GameData::FirstRunDefaults();
    // A player well into two kinds, with a gap.
    auto& d = GameHelper::gameData();
    for (int i = 1; i <= 120; ++i)
      d.Stages["grid"].CompletedStage[std::to_string(i)] = {30, 1 + i % 3};
    d.Stages["grid"].CompletedStage.erase("60");
    for (int i = 1; i <= 45; ++i)
      d.Stages["hex"].CompletedStage[std::to_string(i)] = {30, 1 + i % 3};
  }
  ~Menus() { std::filesystem::remove_all(dir); }
  void Build() {
    root = engine::GameObject::create("StageSelectViewController");
    root->addComponent<engine::Canvas>();
    root->addComponent<engine::RectTransform>();
    list = SelectScreens::BuildStageSelect(*root);
    GameHelper::gameDataForTests() = GameHelper::gameData();
  }
};

void BM_OpenStageList(benchmark::State& state) {
  Menus m;
  m.Build();
  engine::RecordingRenderer rec(1080, 2340);
  rec.keepGeometry = false;
  engine::RenderPass pass(rec);
  // Pictures are loaded once, as in the game after the first opening.
  for (const char* kind : {"grid", "hex"}) {
    GameHelper::currentCategory = kind;
    m.list->Refresh();
    m.loop.step();
    rec.beginFrame();
    pass.render(m.eng.scenes());
  }
  bool hex = false;
  for (auto _ : state) {
    GameHelper::currentCategory = hex ? "hex" : "grid";
    hex = !hex;
    m.list->Refresh();
    m.loop.step();
    rec.beginFrame();
    pass.render(m.eng.scenes());
  }
  state.counters["drawn"] = pass.stats().drawn;
  state.counters["draw_calls"] = rec.lastFrameStats().drawCalls;
}
BENCHMARK(BM_OpenStageList)->Unit(benchmark::kMillisecond);

// The re-labelling alone.
void BM_RefreshStageList(benchmark::State& state) {
  Menus m;
  m.Build();
  m.loop.step();
  bool hex = false;
  for (auto _ : state) {
    GameHelper::currentCategory = hex ? "hex" : "grid";
    hex = !hex;
    m.list->Refresh();
  }
}
BENCHMARK(BM_RefreshStageList)->Unit(benchmark::kMicrosecond);

// Making the 200 tiles (once, when the launch set is built).
void BM_BuildStageList(benchmark::State& state) {
  Menus m;
  for (auto _ : state) {
    m.Build();
    m.root->destroy();
    m.eng.flushDestroyed();
  }
}
BENCHMARK(BM_BuildStageList)->Unit(benchmark::kMillisecond);

}  // namespace

namespace {

// Making the trophy screen (sixty pictures found by name) and the maze-type
// screen, also done once when the launch set is built.
void BM_BuildTrophiesAndMazeTypes(benchmark::State& state) {
  Menus m;
  for (auto _ : state) {
    engine::GameObject* a = engine::GameObject::create("TrophyViewController");
    a->addComponent<engine::Canvas>();
    a->addComponent<engine::RectTransform>();
    SelectScreens::BuildTrophy(*a);
    engine::GameObject* b = engine::GameObject::create("MazeTypeSelectViewController");
    b->addComponent<engine::Canvas>();
    b->addComponent<engine::RectTransform>();
    SelectScreens::BuildMazeTypeSelect(*b);
    a->destroy();
    b->destroy();
    m.eng.flushDestroyed();
  }
}
BENCHMARK(BM_BuildTrophiesAndMazeTypes)->Unit(benchmark::kMillisecond);

}  // namespace
