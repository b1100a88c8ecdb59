// What the widgets cost on the busiest menu: a stage list of 200 tiles
// (frame, number, lock, three stars each) in a scroll view.
#include <benchmark/benchmark.h>

#include <string>

#include "engine/Engine.h"
#include "engine/FrameLoop.h"
#include "engine/gfx/Canvas.h"
#include "engine/gfx/RectTransform.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/ScrollView.h"

using namespace engine;
using namespace engine::ui;

namespace {
struct StageList {
  Engine eng;
  FrameLoop loop{eng};
  ScrollView* view = nullptr;
  StageList() {
    eng.screen().width = 1080;
    eng.screen().height = 2340;
    GameObject* root = GameObject::create("Canvas");
    root->addComponent<Canvas>();
    root->addComponent<RectTransform>();
    auto node = [](const char* name, GameObject* parent, Vec2 size) {
      GameObject* g = GameObject::create(name, parent);
      auto* rt = g->addComponent<RectTransform>();
      rt->sizeDelta = size;
      return g;
    };
    GameObject* sv = node("scrollView", root, {1400, 2400});
    sv->addComponent<Image>();
    view = sv->addComponent<ScrollView>();
    GameObject* content = node("contentLayout", sv, {1300, 17000});
    auto* crt = content->getComponent<RectTransform>();
    crt->setAnchors({0.5f, 1});
    crt->pivot = {0.5f, 1};
    auto* grid = content->addComponent<GridLayoutGroup>();
    grid->cellSize = {95, 95};
    grid->spacing = {245, 244};
    grid->constraintCount = 4;
    for (int i = 1; i <= 200; ++i) {
      GameObject* tile = node(("Stage_" + std::to_string(i)).c_str(), content, {95, 95});
      tile->addComponent<Image>();
      tile->addComponent<Button>();
      node("stageText", tile, {95, 95})->addComponent<Label>()->setText(std::to_string(i));
      node("lockImage", tile, {60, 60})->addComponent<Image>();
      for (int s = 0; s < 3; ++s) node("star", tile, {30, 30})->addComponent<Image>();
    }
    view->content = crt;
    loop.frames(2);
  }
};
}  // namespace

// Finding the widget under a finger (done when a finger lands).
static void BM_RaycastStageList(benchmark::State& state) {
  StageList s;
  EventSystem* es = EventSystem::current();
  for (auto _ : state) benchmark::DoNotOptimize(es->raycast({540, 1300}));
}
BENCHMARK(BM_RaycastStageList)->Unit(benchmark::kMicrosecond);

// One frame of the list at rest: layout of 200 tiles and the scroll view.
static void BM_FrameStageList(benchmark::State& state) {
  StageList s;
  for (auto _ : state) s.loop.step();
}
BENCHMARK(BM_FrameStageList)->Unit(benchmark::kMicrosecond);
