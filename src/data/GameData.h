#pragma once
// The save data: all progress and settings of the player, written whole to
// the save file after every change.

#include <cstddef>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace GameDataType {

// Levels of each maze kind the game ships.
inline constexpr std::int32_t kLevelsPerKind = 200;
// The largest save file the game reads. A save holding every level is a few
// tens of kB; anything this large is not one of ours.
inline constexpr std::size_t kSaveFileLimit = std::size_t{1} << 20;

struct Settings {
  bool Sound = false;            // "sound": effect sounds on
  bool Bgm = false;              // "bgm": background music on
  std::int32_t LineColor = 0;    // "line_color": 0..2
  std::int32_t EffectSound = 0;  // "effect_sound": 0..2
  std::int32_t Particle = 0;     // "particle": carried through
  std::int32_t Character = 0;    // "character": 0..2
  bool operator==(const Settings&) const = default;
};

// The fastest clear of one level.
struct CompletedStage {
  std::int32_t Time = 0;   // clock seconds
  std::int32_t Score = 0;  // stars 0..3
  bool operator==(const CompletedStage&) const = default;
};

struct Process {
  std::int64_t IsCompleted = 0;
  std::int64_t Time = 0;
  std::int64_t Star = 0;
  bool operator==(const Process&) const = default;
};

// One maze kind's progress.
struct Stage {
  // Keyed by level number (index + 1) as decimal text: "1" .. "200".
  std::map<std::string, GameDataType::CompletedStage> CompletedStage;  // "completed_stage"
  std::int32_t MinFreeStageNum = 0;                                    // "min_free_stage_num"
  std::int32_t TotalStageCount = 0;                                    // "total_stage_count"
  std::optional<std::string> Color;                                    // "color"
  std::map<std::string, GameDataType::Process> Process;                // "process_detail"
  bool operator==(const Stage&) const = default;

  // The number of levels as shown and counted: TotalStageCount, or the
  // shipped number when the file holds none that can be (0, negative, more
  // than the game has).
  std::int32_t LevelCount() const;
  // Cleared levels as counted: the keys that are level numbers (1 .. 200),
  // never more than LevelCount(). Other keys stay in the map (and the file)
  // uncounted.
  std::int32_t ClearedLevels() const;
};

struct GameData {
  std::map<std::string, Stage> Stages;  // "stages": "grid", "hex", "circular"
  std::int32_t Coin = 0;                // "coin"
  bool IsShowHowToPlay = false;         // "isShowHowToPlay"
  // "isRated": "no", "later_0", "later_1", "dont_remind" or "done"; none is
  // written as null.
  std::optional<std::string> IsRated;
  GameDataType::Settings Settings;  // "settings"
  bool operator==(const GameData&) const = default;

  // Plain JSON text in. Missing members keep their defaults; unknown members
  // are skipped; a member of the wrong type gives nothing and *error says
  // where ("settings.sound: expected true or false").
  static std::optional<GameData> FromJson(std::string_view json, std::string* error = nullptr);
  // The same over `base`: members (and maze kinds) the text does not have
  // keep the values of base. The game reads its save over the first-run
  // data, so a save without settings does not mean sound and music off.
  static std::optional<GameData> FromJson(std::string_view json, const GameData& base,
                                          std::string* error);
  // The save file's bytes in: deciphered, then read as above.
  static std::optional<GameData> FromEncryptJson(std::string_view bytes,
                                                 std::string* error = nullptr);
  static std::optional<GameData> FromEncryptJson(std::string_view bytes, const GameData& base,
                                                 std::string* error);

  // The shipped first-run data (assets/game.json) as built into the program:
  // what a first run starts from when the assets' copy cannot be read.
  static GameData FirstRunDefaults();

  // Brings values an edited save may hold back into what the game can show:
  // a negative coin total becomes 0; a line colour, step sound or character
  // outside 0..2 becomes 2, the choice the settings screen ticks for it.
  void KeepInRange();
};

// A coin total after adding `change` (negative: spending), held between 0 and
// the largest total the save can store, so a clear or a reward near the top
// never wraps it round to a negative balance.
std::int32_t AddCoins(std::int32_t balance, std::int64_t change);

namespace Serialize {
// Compact JSON text of the record tree, members in their declared order.
std::string ToJson(const GameData& gameData);
}  // namespace Serialize

}  // namespace GameDataType
