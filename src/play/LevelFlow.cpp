/*
 * Applies the level's results to the data GameHelper holds, while the level index stays in the
 * controller's variable, bound by reference. Start or Next sets that index, Load reads the level
 * it names, and Find then looks up cells from the loaded data. Changes to coins and records are
 * saved before the method making them returns.
 */
#include "play/LevelFlow.h"

#include <string>

#include "board/CellScript.h"
#include "data/GameHelper.h"
#include "play/LevelRules.h"

void LevelFlow::Start() {
  gameIdx = GameHelper::currentGameIdx;
}

void LevelFlow::Next() {
  gameIdx += 1;
  GameHelper::currentGameIdx = gameIdx;
}

bool LevelFlow::Load(MazeKind kind) const {
  return GameHelper::LoadLevel(kind, gameIdx);
}

bool LevelFlow::TakeFirstLevelEver() const {
  auto& data = GameHelper::gameData();
  if (data.IsShowHowToPlay) return false;
  data.IsShowHowToPlay = true;
  Save();
  return true;
}

engine::Vec2 LevelFlow::SpotOf(const CellScript& cell, MazeType type) {
  if (type == MazeType::Circular) {
    const auto c = Maze::GetCellCenter(cell);
    return {c.x, c.y};
  }
  return {cell.position.x, cell.position.y};
}

LevelFlow::Places LevelFlow::Find(const Maze& maze, MazeType type) const {
  Places p;
  if (type == MazeType::Circular) {
    // at(0) throws on an empty Levels, so Load has to succeed before this is called.
    const auto& level = GameHelper::circularMazeData()->Levels.at(0);
    p.columns = level.Size.X;
    p.rows = level.Size.Y;
    p.start = maze.GetCellByXY(level.PlayerPos.Radius, level.PlayerPos.Angle);
    p.target = maze.GetCellByXY(level.TargetPos.Radius, level.TargetPos.Angle);
  } else {
    const auto& level = GameHelper::mazeData()->Levels.at(0);
    p.columns = level.Size.X;
    p.rows = level.Size.Y;
    p.start = maze.GetCellByXY(level.PlayerPos.X, static_cast<float>(level.PlayerPos.Y));
    p.target = maze.GetCellByXY(level.TargetPos.X, static_cast<float>(level.TargetPos.Y));
  }
  return p;
}

LevelFlow::Cleared LevelFlow::Clear(std::int32_t score, std::int32_t sec) const {
  GameDataType::CompletedStage record;
  record.Score = score;
  record.Time = sec;
  Cleared c;
  auto& data = GameHelper::gameData();
  auto& stages = data.Stages[GameHelper::currentCategory].CompletedStage;
  // Records are keyed by the one-based level number: index 0 is stored under "1".
  const std::string key = std::to_string(gameIdx + 1);
  if (auto it = stages.find(key); it != stages.end()) {
    // The coins depend on the old record, so they are worked out before the next line may
    // overwrite it.
    c.coins = LevelRules::ClearCoins(&it->second, score);
    if (LevelRules::ReplacesRecord(it->second, record)) it->second = record;
  } else {
    c.coins = LevelRules::ClearCoins(nullptr, score);
    stages[key] = record;
    // Counted after the insert so that this clear can be included. A count of 10 or 20 gives a
    // trophy, 11 does not, and a repeat clear never gets here.
    const std::int32_t cleared = GameHelper::CompletedGames();
    c.newTrophy = cleared > 0 && cleared % LevelRules::kTrophyEvery == 0;
  }
  data.Coin = GameDataType::AddCoins(data.Coin, c.coins);
  Save();
  return c;
}

LevelFlow::Hint LevelFlow::BuyHint() const {
  if (GameHelper::isSandbox) return Hint::Free;
  auto& data = GameHelper::gameData();
  // A balance equal to the price is enough: 100 coins buy a hint and leave 0, while 99 are refused
  // with nothing changed or saved.
  if (data.Coin < LevelRules::kHintPrice) return Hint::TooFewCoins;
  data.Coin = GameDataType::AddCoins(data.Coin, -LevelRules::kHintPrice);
  Save();
  return Hint::Bought;
}

void LevelFlow::Reward() const {
  auto& data = GameHelper::gameData();
  data.Coin = GameDataType::AddCoins(data.Coin, LevelRules::kRewardCoins);
  Save();
}

std::int32_t LevelFlow::Coins() {
  return GameHelper::gameData().Coin;
}

void LevelFlow::Save() {
  GameHelper::Save();
}
