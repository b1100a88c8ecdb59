#pragma once
// The save data: all progress and settings of the player, written whole to
// the save file after every change.

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace GameDataType {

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
  // The save file's bytes in: deciphered, then read as above.
  static std::optional<GameData> FromEncryptJson(std::string_view bytes,
                                                 std::string* error = nullptr);

  // What a first run starts from when the shipped first-run data cannot be
  // read: the three kinds with 200 levels each, sound and music on, the
  // rating prompt not yet shown.
  static GameData FirstRunDefaults();
};

namespace Serialize {
// Compact JSON text of the record tree, members in their declared order.
std::string ToJson(const GameData& gameData);
}  // namespace Serialize

}  // namespace GameDataType
