// Making all 600 levels (with their file texts and pictures) and checking
// the shipped ones. The tool's targets: under 5 s to generate, 2 s to check.
#include <benchmark/benchmark.h>

#include <string>

#include "levels/lib/Checker.h"
#include "levels/lib/GameLevels.h"
#include "levels/lib/Generator.h"
#include "levels/lib/LevelFiles.h"

using namespace levels;

namespace {

// Times level generation and level checking separately, both over the same three maze kinds. One
// benchmark builds levels and their texts in memory; the other reads level files from the source
// assets, so its time includes file reading.
constexpr MazeKind kKinds[] = {MazeKind::Grid, MazeKind::Hex, MazeKind::Circular};

void BM_GenerateAllLevels(benchmark::State& state) {
  for (auto _ : state) {
    // Summing the sizes gives each text and picture a use, so the compiler can't drop the work as
    // dead.
    std::size_t bytes = 0;
    // Built inside the loop, so its construction is timed too.
    const Generator gen(kDefaultSeed);
    for (MazeKind kind : kKinds)
      for (const auto& level : gen.makeKind(kind)) {
        bytes += levelJson(level).size();
        bytes += boardSvg(*level.board, level.maze).size();
      }
    benchmark::DoNotOptimize(bytes);
  }
}
BENCHMARK(BM_GenerateAllLevels)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

void BM_CheckShippedLevels(benchmark::State& state) {
  const std::string assets = TM_SOURCE_ASSETS;
  for (auto _ : state) {
    std::vector<Problem> problems;
    for (MazeKind kind : kKinds) {
      // Fresh for each kind, with entry i of both lists for level i; problems gathers across
      // kinds.
      std::vector<LevelReport> reports;
      std::vector<std::string> files;
      for (int i = 0; i < kLevelsPerKind; ++i) {
        files.push_back(levelResource(kind, i) + ".json");
        std::string error;
        const auto listing = readLevelFile(kind, assets + "/" + files.back(), error);
        // One unreadable file ends the whole benchmark with the reader's message; problems found
        // by the checks don't stop it.
        if (!listing) {
          state.SkipWithError(error.c_str());
          return;
        }
        reports.push_back(checkLevel(*listing, i, files.back(), problems));
      }
      checkCurve(reports, files, problems);
    }
    benchmark::DoNotOptimize(problems.size());
  }
}
BENCHMARK(BM_CheckShippedLevels)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

}  // namespace
