// Event raise cost and save/load of a full save (600 cleared levels).
//   build/bench_data --benchmark_repetitions=10 --benchmark_report_aggregates_only=true
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <new>
#include <nlohmann/json.hpp>

#include "data/EncryptUtils.h"
#include "data/GameData.h"
#include "data/GameHelper.h"
#include "engine/services/Resources.h"
#include "foundation/Events.h"

namespace {
// Checks that raising an event allocates no memory, and times saving and loading, both through
// GameHelper with the disk and as separate in-memory stages. The replaced global operator new
// feeds this counter, which the raise benchmark reads before and after its loop. fullSave provides
// the same data to all save and load benchmarks. SaveFolder must be constructed before GameHelper
// touches the disk, and because GameHelper's data is shared static state, the disk benchmarks
// reset it when they finish.
std::atomic<long> allocations{0};
}

// The replacement pair below hands out malloc memory on purpose.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"

void* operator new(std::size_t n) {
  // Relaxed order is enough, since only the total matters and no other data is published through
  // the counter.
  allocations.fetch_add(1, std::memory_order_relaxed);
  // malloc(0) may return null, which would look like exhausted memory here, so a request for zero
  // bytes asks for one.
  if (void* p = std::malloc(n ? n : 1)) return p;
  throw std::bad_alloc();
}
void operator delete(void* p) noexcept {
  std::free(p);
}
// The sized form can be called in place of the plain one, so both must hand the block to free to
// match malloc.
void operator delete(void* p, std::size_t) noexcept {
  std::free(p);
}

namespace {

using namespace pEventBus;

struct Receiver : IEventReceiver<GameEvent> {
  void OnEvent(const GameEvent& e) override {
    sum += static_cast<int>(e.state);
    benchmark::DoNotOptimize(sum);
  }
  int sum = 0;
};

void BM_RaiseGameEventToThreeReceivers(benchmark::State& state) {
  Receiver a, b, c;
  // Registration comes before the first reading of the counter, so anything it allocates is not
  // charged to the raises.
  for (auto* r : {&a, &b, &c}) EventBus<>::Register(r);
  const long before = allocations.load();
  for (auto _ : state) EventBus<GameEvent>::Raise({{}, GameEvent::State::RefreshHints});
  const long after = allocations.load();
  for (auto* r : {&a, &b, &c}) EventBus<>::UnRegister(r);
  state.counters["allocs_per_raise"] = benchmark::Counter(static_cast<double>(after - before) /
                                                          static_cast<double>(state.iterations()));
  // Totals are compared, not the average, so even one allocation in the whole loop fails the
  // benchmark.
  if (after != before) state.SkipWithError("a raise allocated memory");
}
BENCHMARK(BM_RaiseGameEventToThreeReceivers);

GameDataType::GameData fullSave() {
  GameDataType::GameData g = GameDataType::GameData::FirstRunDefaults();
  // Three kinds times 200 levels give 600 entries keyed by the level number as text. Level 100
  // stores {8, 0}: 100 % 97 + 5 = 8 and 100 % 4 = 0.
  for (const char* kind : {"grid", "hex", "circular"})
    for (int level = 1; level <= 200; ++level)
      g.Stages[kind].CompletedStage[std::to_string(level)] = {level % 97 + 5, level % 4};
  g.Coin = 12345;
  return g;
}

// Sends saves to a temporary directory for as long as the object lives. The process id in the name
// keeps simultaneous runs apart, and the destructor deletes the directory with its contents.
struct SaveFolder {
  SaveFolder() {
    dir = std::filesystem::temp_directory_path() / ("tm-bench-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    engine::Resources::setDataFolder(dir.string());
  }
  ~SaveFolder() { std::filesystem::remove_all(dir); }
  std::filesystem::path dir;
};

// What GameHelper::Save does: JSON, cipher, atomic replace of the file (with
// the flush to disk).
void BM_Save600(benchmark::State& state) {
  SaveFolder folder;
  GameHelper::gameDataForTests() = fullSave();
  for (auto _ : state)
    if (!GameHelper::Save()) state.SkipWithError("save failed");
  // The size is read while folder is still alive, because its destructor removes the file.
  state.counters["file_bytes"] =
      static_cast<double>(std::filesystem::file_size(GameHelper::GameDataFullPath()));
  GameHelper::ResetForTests();
}
BENCHMARK(BM_Save600)->Unit(benchmark::kMicrosecond);

// What GameHelper::LoadGameData does with an existing file.
void BM_Load600(benchmark::State& state) {
  SaveFolder folder;
  GameHelper::gameDataForTests() = fullSave();
  GameHelper::Save();
  for (auto _ : state) {
    // Memory is emptied in each pass, so the 600 levels counted below must come from the file. The
    // reset is part of the measured time.
    GameHelper::ResetForTests();
    GameHelper::LoadGameData();
    if (GameHelper::CompletedGames() != 600) state.SkipWithError("load lost levels");
  }
  GameHelper::ResetForTests();
}
BENCHMARK(BM_Load600)->Unit(benchmark::kMicrosecond);

// The parts without the disk, to see where the time goes.
void BM_ToJsonAndEncrypt600(benchmark::State& state) {
  const GameDataType::GameData g = fullSave();
  for (auto _ : state)
    benchmark::DoNotOptimize(EncryptUtils::Encrypt(GameDataType::Serialize::ToJson(g)));
}
BENCHMARK(BM_ToJsonAndEncrypt600)->Unit(benchmark::kMicrosecond);

void BM_DecryptAndParse600(benchmark::State& state) {
  const std::string sealed = EncryptUtils::Encrypt(GameDataType::Serialize::ToJson(fullSave()));
  for (auto _ : state) benchmark::DoNotOptimize(GameDataType::GameData::FromEncryptJson(sealed));
}
BENCHMARK(BM_DecryptAndParse600)->Unit(benchmark::kMicrosecond);

}  // namespace

namespace {
void BM_JsonParseOnly600(benchmark::State& state) {
  // Neither the cipher nor the conversion into GameData is included, so comparing this with
  // BM_DecryptAndParse600 shows what those two add.
  const std::string json = GameDataType::Serialize::ToJson(fullSave());
  for (auto _ : state) benchmark::DoNotOptimize(nlohmann::json::parse(json));
}
BENCHMARK(BM_JsonParseOnly600)->Unit(benchmark::kMicrosecond);
}  // namespace
