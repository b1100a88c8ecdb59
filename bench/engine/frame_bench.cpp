// One engine frame with a board-sized tree and many running animations.
//
// Tree: 50 groups x 49 children = 2,500 objects, each with three components
// (one that does a little work per update, two that only exist), plus
// timers and tweens owned by them.

#include <benchmark/benchmark.h>

#include "engine/Engine.h"
#include "engine/GameObject.h"

namespace {

struct Spinner : engine::Component {
  void update(float dt) override { transform().rotate(30 * dt); }
};
struct Idle : engine::Component {};
struct Fill : engine::Component {
  float progress = 0;
  bool isDrawable() const override { return true; }
};

struct World {
  engine::Engine eng;
  std::vector<Fill*> fills;
  explicit World(int animations) {
    for (int g = 0; g < 50; ++g) {
      auto* group = engine::GameObject::create("Group" + std::to_string(g));
      group->addComponent<Idle>();
      for (int c = 0; c < 49; ++c) {
        auto* cell = engine::GameObject::create("Cell", group);
        cell->addComponent<Spinner>();
        cell->addComponent<Idle>();
        fills.push_back(cell->addComponent<Fill>());
      }
      group->addComponent<Spinner>();
      group->addComponent<Idle>();
    }
    // Half timers (0.01 s repeating), half endless yoyo tweens.
    for (int i = 0; i < animations; ++i) {
      Fill* f = fills[static_cast<std::size_t>(i) % fills.size()];
      if (i % 2 == 0)
        engine::Timers::every(f, 0.01f, [f] { f->progress += 0.001f; });
      else
        engine::Tween::to(f, f->progress, 1.0f, 0.5f)
            .loops(-1, engine::LoopType::Yoyo)
            .ease(engine::Ease::OutCubic);
    }
  }
};

void BM_Frame(benchmark::State& state) {
  World w(static_cast<int>(state.range(0)));
  for (auto _ : state) w.eng.step(1.0f / 60.0f);
  state.counters["objects"] = 2550;
  state.counters["animations"] = static_cast<double>(state.range(0));
}
BENCHMARK(BM_Frame)->Arg(0)->Arg(1000)->Unit(benchmark::kMicrosecond);

void BM_CollectDrawables(benchmark::State& state) {
  World w(0);
  std::vector<engine::Component*> out;
  for (auto _ : state) {
    out.clear();
    w.eng.collectDrawables(out);
    benchmark::DoNotOptimize(out.data());
  }
}
BENCHMARK(BM_CollectDrawables)->Unit(benchmark::kMicrosecond);

void BM_StartKillTween(benchmark::State& state) {
  engine::Engine eng;
  auto* go = engine::GameObject::create("Owner");
  float v = 0;
  for (auto _ : state) {
    auto t = engine::Tween::to(go, v, 1.0f, 0.3f).ease(engine::Ease::InSine).delay(0.1f);
    t.kill();
    eng.step(1.0f / 60.0f);
  }
}
BENCHMARK(BM_StartKillTween)->Unit(benchmark::kMicrosecond);

}  // namespace
