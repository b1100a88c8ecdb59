#pragma once
// The two progress states the save loop writes in turn. They differ in size
// as well as in content, so a half-written file cannot pass for either.
#include <string>

#include "data/GameData.h"

inline GameDataType::GameData SaveContents(bool second) {
  GameDataType::GameData g = GameDataType::GameData::FirstRunDefaults();
  g.Coin = second ? 2222 : 1111;
  if (second) {
    GameDataType::Stage& grid = g.Stages["grid"];
    for (int n = 1; n <= 200; ++n) {
      grid.CompletedStage[std::to_string(n)] = {n % 60 + 5, n % 4};
      grid.Process[std::to_string(n)] = {1, n % 60 + 5, n % 4};
    }
    g.Stages["hex"].CompletedStage["1"] = {9, 3};
  }
  return g;
}
