// A frame of a 33-ring circular board (2,390 sectors, each with its walls) at
// 1080 x 2340: the CPU our drawing layer spends walking, sorting, batching and
// submitting, with the recording back end (no pixels) and with the SDL
// software renderer (its pixel work kept out of the timing), and the whole
// frame with the software rasteriser for comparison.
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
  if (!w) { state.SkipWithError("no headless window"); return; }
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
  if (!w) { state.SkipWithError("no headless window"); return; }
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
