/*
 * Calculations without stored state, each result coming from the arguments and fixed tables.
 * During play Fill turns clock ticks into a bar fraction and StarsAt turns that into stars;
 * ClearCoins then prices the stars against the stored record.
 */
#include "play/LevelRules.h"

#include <algorithm>
#include <cmath>

#include "foundation/NumberUtils.h"

namespace LevelRules {

std::int32_t TargetSec(MazeKind kind, std::int32_t gameIdx) {
  struct Row {
    std::int32_t base;
    float low, high;
  };
  static constexpr Row kRows[3] = {{18, 7, 14}, {19, 8, 16}, {20, 9, 18}};
  // The kind is an unchecked row index, so it must be 0 to 2.
  const Row& r = kRows[static_cast<int>(kind)];
  const float lerp = NumberUtils::LerpRange(static_cast<float>(gameIdx), 0, 199, r.low, r.high);
  const std::int32_t wholeTens = gameIdx / 10;
  const float tens = static_cast<float>(wholeTens);
  // Levels 0 to 9 get the base alone, as tens is 0. Index 105 in the first row gives 18 +
  // trunc(10.69 x 10) = 124.
  return r.base + static_cast<std::int32_t>(lerp * tens);
}

float CameraSizeFactor(MazeKind kind, float heightOverWidth) {
  struct Row {
    float a, b;
  };
  static constexpr Row kRows[3] = {{0.96f, 1.1f}, {1.075f, 1.45f}, {0.485f, 0.655f}};
  const Row& r = kRows[static_cast<int>(kind)];
  return std::clamp(NumberUtils::LerpRange(heightOverWidth, 1.6f, 2.1666667f, r.a, r.b), r.a, r.b);
}

float Fill(std::int32_t tick, std::int32_t targetSec, float previous) {
  if (targetSec < 1) return previous;
  // With a 20 s target, 500 ticks leave 1 - 500 / 2000 = 0.75.
  const float f = 1.0f - static_cast<float>(tick) / static_cast<float>(targetSec * kTicksPerSecond);
  return std::clamp(f, 0.0f, 1.0f);
}

std::int32_t StarsAt(float fill) {
  const double f = fill;
  if (f <= kStarThresholds[0]) return 0;
  if (f <= kStarThresholds[1]) return 1;
  if (f <= kStarThresholds[2]) return 2;
  return 3;
}

std::int32_t ClearCoins(const GameDataType::CompletedStage* old, std::int32_t score) {
  if (old == nullptr) return score > 0 ? 10 * score : 5;
  if (old->Score >= 3) {
    switch (score) {
      case 3:
        return 5;
      case 2:
        return 3;
      case 1:
        return 2;
      default:
        return 1;
    }
  }
  // Only the stars gained are paid: going from 1 to 3 gives 20 coins.
  if (score > old->Score) return 10 * (score - old->Score);
  if (score == old->Score) return 5;
  return 3;
}

bool ReplacesRecord(const GameDataType::CompletedStage& old,
                    const GameDataType::CompletedStage& now) {
  return old.Time > now.Time;
}

float ReturnDuration(float cameraSize, float defaultSize) {
  // The negated test also turns away NaN.
  if (!(defaultSize > 0.0f)) return 0.0f;
  const float d = NumberUtils::LerpRange(cameraSize, 0.1f * defaultSize, defaultSize, 1.0f, 0.0f);
  return std::clamp(d, 0.0f, 1.0f);
}

}  // namespace LevelRules
