#pragma once
// The process-wide store both screen sets share: the loaded save data and
// level, the maze kind and level being played, the screen being shown, the
// shared service objects, layout constants and the test-mode flags. Static
// members only; main thread only.

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>

#include "data/CircularMazeData.h"
#include "data/GameData.h"
#include "data/MazeData.h"
#include "data/MazeKind.h"
#include "data/ServiceHolders.h"
#include "engine/Math.h"

class GameHelper {
 public:
  enum class GameScene : std::int32_t {
    Launch = 0,
    Trophy = 1,
    MazeTypeSelect = 2,
    StageSelect = 3,
    GridGame = 4,
    HexGame = 5,
    CircularGame = 6,
  };

  static constexpr float MAX_HEIGHT = 3120.0f;
  static constexpr float lowRatio = 1.6f;
  static constexpr float highRatio = 2.1666667f;

  static inline std::string resGameData = "game";
  static inline std::string gameDataPath = "game";
  static inline std::string currentCategory = "grid";
  static inline std::string resMazeData = "mazes/grid/maze_grid";
  static inline std::string mazeDataPath = "maze_grid";
  static inline std::string resMazeHexData = "mazes/hex/maze_hex";
  static inline std::string mazeHexDataPath = "maze_hex";
  static inline std::string resMazeCircularData = "mazes/circular/maze_circular";
  static inline std::string mazeCircularDataPath = "maze_circular";

  // Shared service objects; none until their screens hand themselves over.
  static inline ISoundController* soundController = nullptr;
  static inline ISettingsCanvas* settingsCanvas = nullptr;
  static inline IRateAlert* rateAlert = nullptr;
  static inline IResourceController* resourceController = nullptr;
  static inline IAdService* adService = nullptr;
  // The back key closes an open pop-up before it does anything else: the
  // rating prompt (on top), else the settings screen. True when one closed.
  static bool ClosePanelOnBackKey();

  // The line colour last chosen on the settings screen (which writes it).
  static inline engine::Color lineColor{0.58431375f, 0.7294118f, 0.91764706f, 1.0f};

  // Circular board pieces by name (picture resource names).
  static inline std::map<std::string, std::string> topPieces;
  static inline std::map<std::string, std::string> arcPieces;

  // The app's identifier in the store (build setting STORE_PACKAGE_ID).
  static std::string storePackageId();

  static inline bool isSandbox = false;
  static inline bool isShowAllHints = false;
  static inline bool isNetworkAvailable = true;
  static inline bool isShowEndLayer = false;
  static inline GameScene currentScene = GameScene::CircularGame;
  static inline std::int32_t currentGameIdx = 0;

  // ---- save data ----

  // The loaded save data; loads it first when nothing is loaded yet.
  static GameDataType::GameData& gameData();
  static bool hasGameData() { return _gameData.has_value(); }
  // Direct access to the slot, so tests can set data without any file.
  static std::optional<GameDataType::GameData>& gameDataForTests() { return _gameData; }

  // "game.dat"
  static std::string GameDataPath();
  // The save file's full path: data folder + "/" + GameDataPath().
  static std::string GameDataFullPath();

  // Loads the save file into gameData. With no file, starts from the shipped
  // first-run data and writes the file at once. A file that cannot be read,
  // deciphered or parsed is kept aside under a new name (never deleted) and
  // the game goes on from the first-run data; SaveNotice then tells the
  // player once. When the folder cannot be written the game goes on with the
  // data in memory. Always leaves gameData set.
  static void LoadGameData();
  // Enciphers the text and replaces the file with it, atomically. False (and
  // SaveNotice set) when the file could not be written.
  static bool WriteJsonData(const std::string& filePath, const std::string& dataAsJson);
  // Asked before every write of the save file: empty when this copy of the
  // game may write it, else why not (another copy has taken the data folder
  // over). Without a guard the save is always written.
  static inline std::function<std::string()> saveGuard;
  // Writes gameData to the save file.
  static bool Save();

  // A message for the player about the save file, given once: the damaged
  // save that was kept aside, or the folder that cannot be written. Empty
  // when there is nothing to tell.
  static std::string TakeSaveNotice();
  // The same news in a few words of the player's language, for the system
  // notice (the details above go to standard error); given once as well.
  static std::string TakePlayerSaveNotice();
  // The storage under the data folder refused what was written (a browser
  // in private mode, a full quota): the player is told, as when the folder
  // cannot be written, and play goes on.
  static void SaveRefusedByStorage(const std::string& why);
  // True while progress lives only in memory (the last write failed).
  static bool IsSaveInMemoryOnly() { return _inMemoryOnly; }

  // ---- levels ----

  // Load level gameIdx of a kind into mazeData (grid, hex) or
  // circularMazeData. Each sets currentGameIdx first. False when the level
  // cannot be played; LevelError() then names the file and what is wrong, and
  // the stored record of that kind is cleared.
  static bool LoadMazeData(std::int32_t gameIdx);
  static bool LoadMazeHexData(std::int32_t gameIdx);
  static bool LoadMazeCircularData(std::int32_t gameIdx);
  // LoadMazeData, LoadMazeHexData or LoadMazeCircularData by kind.
  static bool LoadLevel(MazeKind kind, std::int32_t gameIdx);
  static const std::string& LevelError() { return _levelError; }
  // The resource name of a level, e.g. "mazes/hex/maze_hex_12".
  static std::string LevelResourceName(MazeKind kind, std::int32_t gameIdx);

  // The loaded levels, or nullptr. Board builders fill the position sets of
  // the level's Collapse, so these are writable.
  static MazeDataType::MazeData* mazeData() { return _mazeData ? &*_mazeData : nullptr; }
  static CircularMazeDataType::CircularMazeData* circularMazeData() {
    return _circularMazeData ? &*_circularMazeData : nullptr;
  }

  // ---- questions the screens ask ----

  static std::int32_t CompletedGames();
  static std::int32_t TotalGames();
  static float ProcessGame();
  // Position (from 0) of the trophy earned so far among trophyCount
  // pictures, or -1 for none yet.
  static std::int32_t CurrentTrophyIndex(std::int32_t trophyCount);
  // The trophy picture earned so far, or the empty name for none.
  static std::string GetCurrentTrophy();
  static bool IsSoundOn();
  static bool IsBGMOn();
  // The banner's height in interface units: 41 density-independent pixels
  // on a screen of the given dots per inch and pixel height.
  static float GetBannerHeight(float dpi, float screenHeightPx);
  // The same for the current engine's screen.
  static float GetBannerHeight();
  // Colour of the board's lines: the chosen line-colour button's colour;
  // white for a value other than 0..2. Without a settings screen, lineColor.
  static engine::Color GetLineColor();
  // The chosen step sound (0, 1, anything else 2), or none without a sound controller.
  static engine::AudioClipPtr GetEffectSound();
  // The chosen token and target pictures (0, 1, anything else 2), or "".
  static std::string GetPlayerCharacter();
  static std::string GetTargetCharacter();
  // Leaves the level for the stage-select screen: with an interstitial
  // ready, shows it and goes back 0.05 s later; else goes back at once and
  // lets the rating prompt show itself. Saves in both cases.
  static void UnloadGameScene();
  // Opens the app's page in the store.
  static bool OpenReviewPage();
  static bool IsGameScene();
  // "ko_KR", "ja_JP" or "en_US" from the device's current language.
  static std::string GetSystemLanguage();

  // Back to the state before anything was loaded (tests).
  static void ResetForTests();

 private:
  // `text` in detail (logged), `playerText` the key of its short form in
  // the localized table.
  static void setNotice(std::string text, const char* playerText);
  static std::string keepAside(const std::string& path);

  static inline std::optional<GameDataType::GameData> _gameData;
  static inline std::optional<MazeDataType::MazeData> _mazeData;
  static inline std::optional<CircularMazeDataType::CircularMazeData> _circularMazeData;
  static inline std::string _levelError;
  static inline std::string _saveNotice;
  static inline std::string _playerSaveNotice;
  static inline bool _inMemoryOnly = false;
};
