#pragma once
// The level's life from its start to the next one, as the game controller
// runs it: which level is played and its file, where the token starts and
// the target stands on its board, and what a clear, a bought hint and a
// watched advertisement do to the coins, the records and the save. It holds
// no screen objects; the controller shows what it decides.
#include <cstdint>

#include "board/Maze.h"
#include "data/MazeKind.h"
#include "engine/Math.h"

class CellScript;

class LevelFlow {
 public:
  // Works on the controller's index of the level being played (zero-based).
  explicit LevelFlow(std::int32_t& gameIdx) : gameIdx(gameIdx) {}

  std::int32_t& gameIdx;

  // ---- start and next
  // The level the repository names (GameHelper::currentGameIdx).
  void Start();
  // The level after this one, which the repository names from now on.
  void Next();
  // Reads the level's file (the first entry of its Levels is played); false
  // when it cannot be read.
  bool Load(MazeKind kind) const;
  // Whether this is the first level the player ever starts: true once, and
  // the save then says the instructions were shown.
  bool TakeFirstLevelEver() const;

  // Where a token or the target stands on a cell: its position, or its
  // centre on circular boards.
  static engine::Vec2 SpotOf(const CellScript& cell, MazeType type);
  // The start and target cells of the loaded level on its board (null when
  // the board has no such cell), and the level's size.
  struct Places {
    CellScript* start = nullptr;
    CellScript* target = nullptr;
    int columns = 0, rows = 0;
  };
  Places Find(const Maze& maze, MazeType type) const;

  // ---- clear, coins, records, save
  struct Cleared {
    std::int32_t coins = 0;  // paid for this clear
    bool newTrophy = false;  // a first clear that completes a tenth level
  };
  // Records the clear of the level with `score` stars in `sec` seconds (a
  // better time replaces the record), pays its coins and saves.
  Cleared Clear(std::int32_t score, std::int32_t sec) const;
  enum class Hint { Free, Bought, TooFewCoins };
  // Pays for a hint when the coins suffice (development builds: free) and saves.
  Hint BuyHint() const;
  // Pays the coins of a watched rewarded advertisement and saves.
  void Reward() const;
  // The coins the player has.
  static std::int32_t Coins();
  static void Save();
};
