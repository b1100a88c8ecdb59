/*
 * Holds the game's save data and current level in static state, and answers the screens' questions
 * from them. Save data is loaded on the first call to gameData(), changed in place through the
 * reference it returns, and written back by Save() through WriteJsonData(). Loading and writing
 * share two flags: protectFile blocks writes to a save that could not be read, and _inMemoryOnly
 * marks progress that is not on disk. Level loading goes through one template that reads, parses
 * and checks a record before storing it. Failures are kept as text for the caller to fetch, not
 * thrown.
 */
#include "data/GameHelper.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <ctime>

#include "build_config.h"
#include "data/EncryptUtils.h"
#include "engine/Engine.h"
#include "engine/Timers.h"
#include "engine/services/Log.h"
#include "engine/services/Resources.h"
#include "engine/services/Services.h"
#include "foundation/DeviceLanguage.h"
#include "foundation/Localized.h"
#include "foundation/ScreenEvent.h"

using engine::Files;
using engine::Resources;
using GameDataType::GameData;

namespace {

void logLine(const std::string& text) {
  std::fprintf(stderr, "trailmaze: %s\n", text.c_str());
}

// The source tree's assets are the last place the shipped data is looked for.
void ensureSourceAssets() {
  // Fills the folder in only when it is empty, so one set earlier is kept.
  if (engine::Resources::sourceAssets().empty())
    engine::Resources::setSourceAssets(TM_SOURCE_ASSETS);
}

// What the player is told about the save file (keys of the localized table).
constexpr const char* kUnreadableKeptAside =
    "Your saved progress could not be read, so a new game was started. The old save was kept.";
// Goes with a save that could not be moved aside, after which writes to it are refused.
constexpr const char* kUnreadableKeptInPlace =
    "Your saved progress could not be read, so a new game was started. Progress made now will "
    "not be saved.";
constexpr const char* kCannotSave =
    "Progress cannot be saved. You can play on, but progress made now will be lost when the game "
    "closes.";

// Protects a save file we could not read from being overwritten.
bool protectFile = false;

// The shipped first-run data, or (when the assets' copy is missing or
// damaged, which the program reports at start with the other assets) the
// copy built into the program.
GameData firstRunData() {
  // Must come before readText(), which may need this folder as its last resort.
  ensureSourceAssets();
  engine::ReadResult text = Resources::readText(GameHelper::resGameData, "json");
  std::optional<GameData> g = text ? GameData::FromJson(text.data) : std::nullopt;
  if (!g) g = GameData::FirstRunDefaults();
  g->KeepInRange();
  // *g is an lvalue inside the optional, so without the move the whole record would be copied.
  return std::move(*g);
}

// Cuts at the last slash: "data/game.dat" gives "data", and a bare "game.dat" gives ".".
std::string folderOf(const std::string& path) {
  auto slash = path.find_last_of('/');
  return slash == std::string::npos ? std::string(".") : path.substr(0, slash);
}

}  // namespace

// LoadGameData() fills _gameData on every path, failures included, so the dereference always has a
// value.
GameData& GameHelper::gameData() {
  if (!_gameData) LoadGameData();
  return *_gameData;
}

std::string GameHelper::GameDataPath() {
  return gameDataPath + ".dat";
}

std::string GameHelper::GameDataFullPath() {
  return Resources::dataFolder() + "/" + GameDataPath();
}

// One message is held at a time: a later call replaces a notice nobody has taken yet. The text
// must be logged before it is moved from.
void GameHelper::setNotice(std::string text, const char* playerText) {
  logLine(text);
  _saveNotice = std::move(text);
  _playerSaveNotice = playerText;
}

std::string GameHelper::TakeSaveNotice() {
  std::string out = std::move(_saveNotice);
  // A moved-from string has an unspecified value, so clearing it is what makes the next call
  // return empty.
  _saveNotice.clear();
  return out;
}

// Holds the table key until it is taken, so the text is looked up at that moment and not when the
// save failed.
std::string GameHelper::TakePlayerSaveNotice() {
  if (_playerSaveNotice.empty()) return {};
  std::string out = Localized::GetString(_playerSaveNotice);
  _playerSaveNotice.clear();
  return out;
}

// Renames the file within its own folder and returns the new path, or an empty string when the
// file is still at its old place. The caller must then not write to that path.
std::string GameHelper::keepAside(const std::string& path) {
  char stamp[32];
  std::time_t now = std::time(nullptr);
  std::tm utc{};
  gmtime_r(&now, &utc);
  std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &utc);
  std::string base = path + ".unreadable-" + stamp;
  std::string aside = base;
  // The stamp counts whole seconds, so two files set aside in one second would share a name. The
  // second gets "-2", the next "-3", up to "-999"; if that is taken too, the check below gives up.
  for (int n = 2; Files::exists(aside) && n < 1000; ++n) aside = base + "-" + std::to_string(n);
  if (Files::exists(aside)) return {};
  engine::WriteResult moved = Files::rename(path, aside);
  if (!moved) {
    logLine(moved.error);
    return {};
  }
  return aside;
}

void GameHelper::LoadGameData() {
  // While progress lives only in memory, what is in memory is the newest.
  if (_inMemoryOnly && _gameData) return;

  const std::string path = GameDataFullPath();
  // A run stopped while saving leaves its half-written copy beside the save;
  // the save itself is whole (the copy replaces it only once complete).
  for (const std::string& leftover : Files::removeLeftoverTemporaries(path))
    engine::log::line("removed " + leftover + ", a save a stopped run had not finished writing");
  if (!Files::exists(path)) {
    _gameData = firstRunData();
    // The result can be ignored: on failure WriteJsonData() sets the notice and _inMemoryOnly
    // itself, and the data is already in _gameData.
    WriteJsonData(path, GameDataType::Serialize::ToJson(*_gameData));
    return;
  }

  std::string why;
  std::optional<GameData> loaded;
  // Only a plain file of a save's size: a link to a device, a pipe or a
  // huge file is an unreadable save, kept aside like any other.
  engine::ReadResult bytes = Files::readRegular(path, GameDataType::kSaveFileLimit);
  if (bytes)
    loaded = GameData::FromEncryptJson(bytes.data, GameData::FirstRunDefaults(), &why);
  else
    why = bytes.error;
  if (loaded) {
    _gameData = std::move(*loaded);
    // Works on the copy in memory; the file keeps its old values until the next save.
    _gameData->KeepInRange();
    return;
  }

  logLine(path + ": " + why);
  _gameData = firstRunData();
  const std::string aside = keepAside(path);
  if (aside.empty()) {
    // It could not be moved: leave it untouched and keep this run in memory.
    protectFile = true;
    // Makes later LoadGameData() calls return early, so this run's progress is not replaced by
    // another try at the unreadable file.
    _inMemoryOnly = true;
    setNotice(
        "Your saved progress could not be read, so a new game was started. The old save "
        "was left untouched at " +
            path + "; progress made now will not be saved.",
        kUnreadableKeptInPlace);
    return;
  }
  setNotice(
      "Your saved progress could not be read, so a new game was started. The old save "
      "was kept as " +
          aside + ".",
      kUnreadableKeptAside);
  // The rename has freed the path, so this creates a new save and does not touch the old one.
  WriteJsonData(path, GameDataType::Serialize::ToJson(*_gameData));
}

bool GameHelper::WriteJsonData(const std::string& filePath, const std::string& dataAsJson) {
  // Returns without a notice because LoadGameData() gave one when it set protectFile.
  if (protectFile && filePath == GameDataFullPath()) return false;
  std::string error;
  // The guard is asked only for the save file itself; a write to another path skips it.
  const std::string refused =
      saveGuard && filePath == GameDataFullPath() ? saveGuard() : std::string();
  // Encryption is skipped after a refusal, so refused has to be tested first below: an empty
  // cipherText alone would be reported as a cipher failure.
  const std::string cipherText = refused.empty() ? EncryptUtils::Encrypt(dataAsJson) : "";
  if (!refused.empty()) {
    error = refused;
  } else if (cipherText.empty()) {
    error = "the system gave no random bytes for the cipher";
  } else {
    engine::WriteResult made = Files::makeFolders(folderOf(filePath));
    // When the folder could not be made, its result is carried on so that error holds that reason.
    engine::WriteResult written = made ? Files::writeAtomic(filePath, cipherText) : made;
    if (written) {
      // Clearing the flag lets a later failure be reported again.
      _inMemoryOnly = false;
      return true;
    }
    error = written.error;
  }
  // Tells the player once per unbroken run of failures. If saves 1 to 3 fail, 4 works and 5 fails,
  // notices come at 1 and 5. The flag must be set after this test, or no notice would appear.
  if (!_inMemoryOnly)
    setNotice(
        "Progress cannot be saved (" + error +
            "). You can go on playing, but progress made now will be lost when the game closes.",
        kCannotSave);
  _inMemoryOnly = true;
  return false;
}

// Unlike a failed WriteJsonData(), this leaves _inMemoryOnly as it was and sets its notice on each
// call.
void GameHelper::SaveRefusedByStorage(const std::string& why) {
  setNotice(
      "Progress cannot be saved (" + why +
          "). You can go on playing, but progress made now will be lost when the game closes.",
      kCannotSave);
}

// gameData() loads first when nothing is loaded, so saving early writes the loaded data and not an
// empty record.
bool GameHelper::Save() {
  return WriteJsonData(GameDataFullPath(), GameDataType::Serialize::ToJson(gameData()));
}

// Uses the index as it is, while the save keys levels by index + 1: hex index 12 is "maze_hex_12"
// here and "13" in Stage::CompletedStage.
std::string GameHelper::LevelResourceName(MazeKind kind, std::int32_t gameIdx) {
  const std::string& base = kind == MazeKind::Hex        ? resMazeHexData
                            : kind == MazeKind::Circular ? resMazeCircularData
                                                         : resMazeData;
  return base + "_" + std::to_string(gameIdx);
}

namespace {

// Fills slot only with a record that was read, parsed and accepted by check, which returns an
// empty string for a playable level and the reason otherwise.
template <class Record, class Check>
bool loadLevel(const std::string& name, std::optional<Record>& slot, std::string& error,
               Check check) {
  // Emptied first, so a failed load cannot leave the previous level looking like the requested
  // one.
  slot.reset();
  ensureSourceAssets();
  engine::ReadResult text = Resources::readText(name, "json");
  if (!text) {
    error = text.error;
    return false;
  }
  std::string why;
  std::optional<Record> record = Record::FromJson(text.data, &why);
  // Runs only on a parsed record; otherwise why keeps the message from FromJson().
  if (record) why = check(*record);
  if (!record || !why.empty()) {
    error = Resources::pathOf(name) + ": " + why;
    return false;
  }
  error.clear();
  slot = std::move(record);
  return true;
}

}  // namespace

bool GameHelper::LoadMazeData(std::int32_t gameIdx) {
  currentGameIdx = gameIdx;
  return loadLevel(LevelResourceName(MazeKind::Grid, gameIdx), _mazeData, _levelError,
                   [](const MazeDataType::MazeData& d) { return d.CheckPlayable(MazeKind::Grid); });
}

// Shares _mazeData with the grid loader, so loading either kind replaces the other's level.
// Circular levels have their own slot.
bool GameHelper::LoadMazeHexData(std::int32_t gameIdx) {
  currentGameIdx = gameIdx;
  return loadLevel(LevelResourceName(MazeKind::Hex, gameIdx), _mazeData, _levelError,
                   [](const MazeDataType::MazeData& d) { return d.CheckPlayable(MazeKind::Hex); });
}

bool GameHelper::LoadMazeCircularData(std::int32_t gameIdx) {
  currentGameIdx = gameIdx;
  return loadLevel(
      LevelResourceName(MazeKind::Circular, gameIdx), _circularMazeData, _levelError,
      [](const CircularMazeDataType::CircularMazeData& d) { return d.CheckPlayable(); });
}

bool GameHelper::LoadLevel(MazeKind kind, std::int32_t gameIdx) {
  switch (kind) {
    case MazeKind::Grid:
      return LoadMazeData(gameIdx);
    case MazeKind::Hex:
      return LoadMazeHexData(gameIdx);
    case MazeKind::Circular:
      return LoadMazeCircularData(gameIdx);
  }
  // Reached only by a value that is none of the three kinds; currentGameIdx is then unchanged.
  return false;
}

// Counts the three named kinds only. TotalGames() must use the same list, or the ratio in
// ProcessGame() would compare different sets.
std::int32_t GameHelper::CompletedGames() {
  std::int32_t n = 0;
  for (const char* kind : {"grid", "hex", "circular"}) {
    auto it = gameData().Stages.find(kind);
    if (it != gameData().Stages.end()) n += it->second.ClearedLevels();
  }
  return n;
}

std::int32_t GameHelper::TotalGames() {
  std::int32_t n = 0;
  for (const char* kind : {"grid", "hex", "circular"}) {
    auto it = gameData().Stages.find(kind);
    if (it != gameData().Stages.end()) n += it->second.LevelCount();
  }
  return n;
}

float GameHelper::ProcessGame() {
  const std::int32_t total = TotalGames();
  // Avoids dividing by zero when no maze kind is in the data.
  if (total <= 0) return 0.0f;
  return static_cast<float>(CompletedGames()) / static_cast<float>(total);
}

// Rounds down, so a trophy counts only once its full share is cleared: with 10 trophies, 150 of
// 600 levels gives 2.5, then 2, so index 1. Below one full share the result is -1.
std::int32_t GameHelper::CurrentTrophyIndex(std::int32_t trophyCount) {
  const auto n =
      static_cast<std::int32_t>(std::floor(ProcessGame() * static_cast<float>(trophyCount)));
  if (n <= 0) return -1;
  return std::min(n, trophyCount) - 1;
}

std::string GameHelper::storePackageId() {
  return TM_STORE_PACKAGE_ID;
}

std::string GameHelper::GetCurrentTrophy() {
  if (resourceController == nullptr) return {};
  const auto& trophies = resourceController->trophies();
  const std::int32_t i = CurrentTrophyIndex(static_cast<std::int32_t>(trophies.size()));
  return i < 0 ? std::string() : trophies[static_cast<std::size_t>(i)];
}

engine::Color GameHelper::GetLineColor() {
  const std::int32_t choice = gameData().Settings.LineColor;
  // Loading already runs KeepInRange(), so this catches a value set afterwards. It comes before
  // the canvas test, so such a value gives white even without a settings screen.
  if (choice < 0 || choice > 2) return engine::Color::white();
  if (settingsCanvas == nullptr) return lineColor;
  return settingsCanvas->lineColorButtonColor(choice);
}

namespace {
// Sends every value but 0 and 1 to 2, the same choice KeepInRange() makes, so -1 and 7 both give
// 2.
int choiceOf(std::int32_t setting) {
  return setting == 0 ? 0 : setting == 1 ? 1 : 2;
}
}  // namespace

engine::AudioClipPtr GameHelper::GetEffectSound() {
  if (soundController == nullptr) return nullptr;
  return soundController->effectSound(choiceOf(gameData().Settings.EffectSound));
}

std::string GameHelper::GetPlayerCharacter() {
  if (resourceController == nullptr) return {};
  return resourceController->playerCharacter(choiceOf(gameData().Settings.Character));
}

std::string GameHelper::GetTargetCharacter() {
  if (resourceController == nullptr) return {};
  return resourceController->targetCharacter(choiceOf(gameData().Settings.Character));
}

float GameHelper::GetBannerHeight() {
  engine::Engine* eng = engine::Engine::current();
  // The height is a divisor in the overload below, so zero must not get through.
  if (eng == nullptr || eng->screen().height <= 0) return 0.0f;
  return GetBannerHeight(eng->screen().dpi, static_cast<float>(eng->screen().height));
}

namespace {
void backToStageSelect() {
  if (engine::Engine* eng = engine::Engine::current()) eng->scenes().setActiveScene("Launch");
  pEventBus::EventBus<pEventBus::ScreenEvent>::Raise(
      {pEventBus::ScreenEvent::Mode::StageSelectFromMazeGame});
}
}  // namespace

void GameHelper::UnloadGameScene() {
  if (adService != nullptr && adService->isReady()) {
    // The delayed return needs a running engine; without one the switch is made at once, before
    // the ad call.
    if (engine::Engine::current() != nullptr)
      engine::Timers::after(nullptr, 0.05f, [] { backToStageSelect(); });
    else
      backToStageSelect();
    adService->ShowInterstitialAdForBack();
  } else {
    pEventBus::EventBus<pEventBus::ScreenEvent>::Raise(
        {pEventBus::ScreenEvent::Mode::StageSelectFromMazeGame});
    if (engine::Engine* eng = engine::Engine::current()) eng->scenes().setActiveScene("Launch");
    if (rateAlert != nullptr) rateAlert->ShowWhenReady();
  }
  // Does not wait for the timer, so the save does not depend on the delayed return.
  Save();
}

bool GameHelper::ClosePanelOnBackKey() {
  // Returns at the first panel closed, so one key press never closes both.
  if (rateAlert != nullptr && rateAlert->CloseOnBackKey()) return true;
  return settingsCanvas != nullptr && settingsCanvas->CloseOnBackKey();
}

bool GameHelper::OpenReviewPage() {
  return engine::Services::instance().openLink("market://details?id=" + storePackageId());
}

bool GameHelper::IsSoundOn() {
  return gameData().Settings.Sound;
}
bool GameHelper::IsBGMOn() {
  return gameData().Settings.Bgm;
}

// Converts to pixels and then to a layout MAX_HEIGHT units tall. At 320 dpi and 1560 px: 320 *
// 3120 / 1560 = 640, / 160 = 4, * 41 = 164 units. screenHeightPx must not be zero.
float GameHelper::GetBannerHeight(float dpi, float screenHeightPx) {
  return ((dpi * MAX_HEIGHT) / screenHeightPx) / 160.0f * 41.0f;
}

// currentScene starts as CircularGame, so this is true until a screen changes it.
bool GameHelper::IsGameScene() {
  return currentScene == GameScene::GridGame || currentScene == GameScene::HexGame ||
         currentScene == GameScene::CircularGame;
}

std::string GameHelper::GetSystemLanguage() {
  return DeviceLanguage::Code();
}

// The values repeat the initialisers in the header, so change both together. Resource names and
// gameDataPath are not reset; a test that changes them must restore them.
void GameHelper::ResetForTests() {
  _gameData.reset();
  _mazeData.reset();
  _circularMazeData.reset();
  _levelError.clear();
  _saveNotice.clear();
  _playerSaveNotice.clear();
  _inMemoryOnly = false;
  protectFile = false;
  saveGuard = nullptr;
  currentCategory = "grid";
  currentScene = GameScene::CircularGame;
  currentGameIdx = 0;
  isSandbox = false;
  isShowAllHints = false;
  isNetworkAvailable = true;
  isShowEndLayer = false;
  soundController = nullptr;
  settingsCanvas = nullptr;
  rateAlert = nullptr;
  resourceController = nullptr;
  adService = nullptr;
  lineColor = engine::Color{0.58431375f, 0.7294118f, 0.91764706f, 1.0f};
  topPieces.clear();
  arcPieces.clear();
}
