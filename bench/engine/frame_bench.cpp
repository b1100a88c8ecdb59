#include <benchmark/benchmark.h>

#include "engine/Engine.h"

static void BM_EmptyFrame(benchmark::State& state) {
  engine::Engine e;
  for (auto _ : state) e.step(1.0f / 60.0f);
}
BENCHMARK(BM_EmptyFrame);
