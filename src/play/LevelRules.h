#pragma once
// The numbers of a level's play: its time target, the camera's fitted size,
// the coins of a clear and whether a clear replaces the stored record.
#include <cstdint>

#include "data/GameData.h"
#include "data/MazeKind.h"

namespace LevelRules {

inline constexpr int kTicksPerSecond = 100;
inline constexpr double kStarThresholds[3] = {0.001, 0.333, 0.667};  // star_0, star_1, star_2
inline constexpr int kHintPrice = 100;
inline constexpr int kRewardCoins = 50;
inline constexpr float kCoinCountSeconds = 0.35f;
inline constexpr int kTrophyEvery = 10;

// Seconds of the level's time target: base + trunc(lerp(idx; 0..199 ->
// low..high) x floor(idx / 10)), by kind 18/7/14, 19/8/16, 20/9/18.
std::int32_t TargetSec(MazeKind kind, std::int32_t gameIdx);

// Half the visible height per board size unit: clamp(lerp(ratio; 1.6 ..
// 2.1666667 -> a..b), a, b), by kind 0.96..1.1, 1.075..1.45, 0.485..0.655.
float CameraSizeFactor(MazeKind kind, float heightOverWidth);

// The time bar's fill after `tick` clock ticks (single precision, 0..1);
// `previous` stays when the target is 0.
float Fill(std::int32_t tick, std::int32_t targetSec, float previous);

// Stars left at a fill: 3 above 0.667, 2 above 0.333, 1 above 0.001, else 0.
std::int32_t StarsAt(float fill);

// Coins for a clear with `score` stars; `old` is the stored record of the
// level, or nullptr on a first clear.
std::int32_t ClearCoins(const GameDataType::CompletedStage* old, std::int32_t score);

// A repeat clear replaces the stored record only with a strictly shorter time.
bool ReplacesRecord(const GameDataType::CompletedStage& old,
                    const GameDataType::CompletedStage& now);

// Seconds the camera takes back to the fitted size after a clear: 1 at a
// tenth of it, 0 at the fitted size, straight between.
float ReturnDuration(float cameraSize, float defaultSize);

}  // namespace LevelRules
