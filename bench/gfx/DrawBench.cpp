// A frame of a 33-ring circular board (2,390 sectors, each with its walls) at
// 1080 x 2340: the CPU our drawing layer spends walking, sorting, batching and
// submitting, with the recording back end (no pixels; it stands for a GPU
// that smooths edges itself) and with the SDL software renderer (its pixel
// work kept out of the timing), and the whole frame with the software
// rasteriser for comparison.
#include <SDL.h>
#include <benchmark/benchmark.h>

#include "CircularBoardFixture.h"
#include "engine/Engine.h"
#include "engine/gfx/Camera.h"
#include "engine/gfx/RecordingRenderer.h"
#include "engine/gfx/RenderPass.h"
#include "engine/sdl/SdlWindow.h"

using namespace engine;

namespace {
constexpr int kRings = 33;

struct Board {
  Engine eng;
  int cells = 0;
  Board() {
    auto* cam = GameObject::create("Main Camera")->addComponent<Camera>();
    cam->gameObject()->transform().setLocalPosition({0, 0, -10});
    cam->orthographicSize = 0.3f * kRings * 2340.f / 1080.f;  // the whole board fits the width
    cells = boardfixture::buildCircularBoard(GameObject::create("Maze"), kRings);
  }
};

void report(benchmark::State& state, const Renderer& r, const RenderPass& pass, int cells) {
  state.counters["cells"] = cells;
  state.counters["draw_calls"] = r.lastFrameStats().drawCalls;
  state.counters["vertices"] = static_cast<double>(r.lastFrameStats().vertices);
  state.counters["drawn"] = pass.stats().drawn;
}

void BM_BoardFrame_Recording(benchmark::State& state) {
  Board b;
  RecordingRenderer rec(1080, 2340);
  rec.keepGeometry = false;
  RenderPass pass(rec);
  for (auto _ : state) {
    rec.beginFrame();
    pass.render(b.eng.scenes());
  }
  rec.beginFrame();
  report(state, rec, pass, b.cells);
}
BENCHMARK(BM_BoardFrame_Recording)->Unit(benchmark::kMillisecond)->MinTime(1.0);

std::unique_ptr<sdl::SdlWindow> headless() {
  sdl::WindowOptions o;
  o.headless = true;
  o.width = 1080;
  o.height = 2340;
  std::string err;
  auto w = sdl::SdlWindow::open(o, err);
  if (!w) std::fprintf(stderr, "%s\n", err.c_str());
  return w;
}

// Our preparation and the submits to SDL; SDL_RenderFlush (where the software
// renderer fills the pixels) runs outside the timing.
void BM_BoardFrame_SdlSubmit(benchmark::State& state) {
  Board b;
  auto w = headless();
  if (!w) {
    state.SkipWithError("no headless window");
    return;
  }
  auto& r = w->renderer();
  RenderPass pass(r);
  for (auto _ : state) {
    state.PauseTiming();
    r.beginFrame();
    state.ResumeTiming();
    pass.render(b.eng.scenes());
    state.PauseTiming();
    SDL_RenderFlush(r.sdlRenderer());
    state.ResumeTiming();
  }
  r.beginFrame();
  report(state, r, pass, b.cells);
}
BENCHMARK(BM_BoardFrame_SdlSubmit)->Unit(benchmark::kMillisecond)->MinTime(1.0);

// The whole frame with the software rasteriser's pixel work.
void BM_BoardFrame_SdlWithPixels(benchmark::State& state) {
  Board b;
  auto w = headless();
  if (!w) {
    state.SkipWithError("no headless window");
    return;
  }
  auto& r = w->renderer();
  RenderPass pass(r);
  for (auto _ : state) {
    r.beginFrame();
    pass.render(b.eng.scenes());
    SDL_RenderFlush(r.sdlRenderer());
  }
  r.beginFrame();
  report(state, r, pass, b.cells);
}
BENCHMARK(BM_BoardFrame_SdlWithPixels)->Unit(benchmark::kMillisecond)->MinTime(1.0);
}  // namespace

#include "engine/gfx/Canvas.h"
#include "engine/gfx/RectTransform.h"
#include "engine/gfx/ShapeRenderer.h"
#include "engine/gfx/Shapes.h"
#include "engine/gfx/TextRenderer.h"

namespace {
// A stage list: 200 tiles, each a rounded panel with its number and a row of
// three stars, in a canvas: layout, text look-ups and batching per frame.
void BM_StageListFrame_Recording(benchmark::State& state) {
  Engine eng;
  RecordingRenderer rec(1080, 2340);
  rec.keepGeometry = false;
  RenderPass pass(rec);
  auto* root = GameObject::create("Canvas");
  root->addComponent<Canvas>();
  for (int i = 0; i < 200; ++i) {
    auto* tile = GameObject::create("Stage_" + std::to_string(i + 1), root);
    auto* rt = tile->addComponent<RectTransform>();
    rt->setAnchors({0.5f, 1});
    rt->sizeDelta = {260, 300};
    const int column = i % 4, row = i / 4;
    rt->anchoredPosition = {-450.f + column * 300, -200.f - row * 340};
    auto* bg = tile->addComponent<ShapeRenderer>();
    shapes::addRoundedRect(bg->editMesh(), -130, -150, 260, 300, 40, Color::rgb255(68, 49, 99));
    auto* label = GameObject::create("number", tile);
    label->addComponent<RectTransform>()->stretch();
    label->addComponent<TextRenderer>()->setText(std::to_string(i + 1));
    for (int s = 0; s < 3; ++s) {
      auto* star = GameObject::create("star", tile);
      auto* srt = star->addComponent<RectTransform>();
      srt->sizeDelta = {60, 60};
      srt->anchoredPosition = {-70.f + s * 70, -100};
      auto* shape = star->addComponent<ShapeRenderer>();
      shapes::addRegularPolygon(shape->editMesh(), {0, 0}, 30, 5, 0, Color::rgb255(253, 211, 101));
    }
  }
  for (auto _ : state) {
    rec.beginFrame();
    pass.render(eng.scenes());
  }
  rec.beginFrame();
  pass.render(eng.scenes());
  state.counters["draw_calls"] = rec.stats().drawCalls;
}
BENCHMARK(BM_StageListFrame_Recording)->Unit(benchmark::kMillisecond);
}  // namespace
