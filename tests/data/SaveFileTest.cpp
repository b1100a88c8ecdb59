#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <future>
#include <limits>
#include <string>

#include "data/EncryptUtils.h"
#include "data/GameData.h"
#include "data/GameHelper.h"
#include "engine/services/Resources.h"
#include "engine/services/Services.h"

namespace fs = std::filesystem;
using GameDataType::GameData;

namespace {

class SaveFile : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id and the test's name together give each test its own folder, even when several
    // run at once.
    dir = fs::temp_directory_path() /
          ("tm-save-" + std::to_string(::getpid()) + "-" +
           ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(dir);
    fs::create_directories(dir);
    engine::Resources::reset();
    engine::Resources::setAssetsOverride(std::string(TM_TEST_DATA) + "/assets");
    engine::Resources::setDataFolder(dir.string());
    GameHelper::ResetForTests();
  }
  void TearDown() override {
    GameHelper::ResetForTests();
    engine::Resources::reset();
    fs::remove_all(dir);
  }
  std::string file() const { return (dir / "game.dat").string(); }
  static std::string slurp(const fs::path& p) {
    // Binary mode keeps the enciphered bytes exactly as they are stored.
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
  }
  static void spit(const fs::path& p, const std::string& s) {
    std::ofstream(p, std::ios::binary) << s;
  }
  // Names come back sorted because a directory is listed in no fixed order. Hidden files are
  // included, so a leftover temporary file cannot go unnoticed.
  std::vector<std::string> filesInDir() const {
    std::vector<std::string> names;
    for (auto& e : fs::directory_iterator(dir)) names.push_back(e.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
  }
  fs::path dir;
};

TEST_F(SaveFile, FirstRunWritesTheShippedDataEnciphered) {
  EXPECT_EQ(GameHelper::GameDataPath(), "game.dat");
  ASSERT_FALSE(fs::exists(file()));
  GameHelper::LoadGameData();
  ASSERT_TRUE(fs::exists(file()));
  // A copy, as the data in GameHelper is reset and loaded again below.
  const GameData first = GameHelper::gameData();
  EXPECT_EQ(first.Coin, 300);
  EXPECT_EQ(first.IsRated, "no");
  EXPECT_EQ(first.Stages.at("hex").Color, "#FEC009");
  // The file is enciphered text, and reading it back gives equal data.
  const std::string bytes = slurp(file());
  EXPECT_EQ(bytes.find("stages"), std::string::npos);
  // Deciphering must give the serializer's text exactly, character for character, with nothing
  // added around it.
  EXPECT_EQ(EncryptUtils::Decrypt(bytes), GameDataType::Serialize::ToJson(first));
  GameHelper::ResetForTests();
  GameHelper::LoadGameData();
  EXPECT_EQ(GameHelper::gameData(), first);
  // A missing save is normal on the first run and gives no notice.
  EXPECT_EQ(GameHelper::TakeSaveNotice(), "");
  EXPECT_EQ(filesInDir(), std::vector<std::string>{"game.dat"});  // no temporary left behind
}

TEST_F(SaveFile, ProgressAndSettingsSurviveASaveAndALoad) {
  GameHelper::LoadGameData();
  GameData& g = GameHelper::gameData();
  g.Stages["grid"].CompletedStage["7"] = {42, 2};
  g.Coin += 55;
  g.Settings = {false, true, 2, 1, 0, 2};
  ASSERT_TRUE(GameHelper::Save());
  // No reset is needed here: while the folder can be written, loading replaces the data in memory
  // with the file's.
  GameHelper::LoadGameData();
  EXPECT_EQ(GameHelper::gameData().Stages.at("grid").CompletedStage.at("7"),
            (GameDataType::CompletedStage{42, 2}));
  EXPECT_EQ(GameHelper::gameData().Coin, 355);
  EXPECT_EQ(GameHelper::gameData().Settings, (GameDataType::Settings{false, true, 2, 1, 0, 2}));
}

TEST_F(SaveFile, CompactJsonInDeclaredOrderWithNulls) {
  // The input has its keys out of order, leaves some out and adds unknown ones. Written again, the
  // keys stand in a fixed order, "$type" and the other extras are gone, absent numbers are 0 and
  // absent texts are null.
  auto g = GameData::FromJson(R"({"coin": 7, "stages": {"grid": {"total_stage_count": 200,
      "completed_stage": {"7": {"score": 3, "time": 12, "extra": 1}},
      "process_detail": {"1": {"isCompleted": 9007199254740993, "time": -5000000000, "star": 3}}}},
      "$type": "x", "unknown": [1]})");
  ASSERT_TRUE(g);
  EXPECT_EQ(
      GameDataType::Serialize::ToJson(*g),
      R"({"stages":{"grid":{"completed_stage":{"7":{"time":12,"score":3}},)"
      R"("min_free_stage_num":0,"total_stage_count":200,"color":null,)"
      R"("process_detail":{"1":{"isCompleted":9007199254740993,"time":-5000000000,"star":3}}}},)"
      R"("coin":7,"isShowHowToPlay":false,"isRated":null,)"
      R"("settings":{"sound":false,"bgm":false,"line_color":0,"effect_sound":0,"particle":0,"character":0}})");
  // 64-bit process values come back exactly.
  auto again = GameData::FromJson(GameDataType::Serialize::ToJson(*g));
  // This number is 2^53 + 1, which a double cannot hold; passing through one would turn it into
  // 9007199254740992.
  EXPECT_EQ(again->Stages.at("grid").Process.at("1").IsCompleted, 9007199254740993LL);
  EXPECT_EQ(*again, *g);
}

TEST_F(SaveFile, TextsAreEscapedAndAlwaysReadBack) {
  GameData g;
  g.IsRated = std::string("a \"quote\", a \\ and a\ttab\n\x01 미로 迷路");
  // The stray \xff and the cut-off \xc3 become one replacement character each, and the "(" after
  // them survives. The last three bytes encode a surrogate, which UTF-8 does not allow, so each of
  // them is replaced.
  g.Stages["grid"].Color = std::string("bad \xff\xc3( bytes \xed\xa0\x80 end");
  const std::string json = GameDataType::Serialize::ToJson(g);
  auto back = GameData::FromJson(json);
  ASSERT_TRUE(back) << json;
  EXPECT_EQ(back->IsRated, g.IsRated);
  // Bytes that are not UTF-8 become U+FFFD instead of making the file unreadable.
  EXPECT_EQ(back->Stages.at("grid").Color, "bad \uFFFD\uFFFD( bytes \uFFFD\uFFFD\uFFFD end");
}

TEST_F(SaveFile, WrongTypesAreReportedWithTheirPlace) {
  // A message starts with the path of keys down to the bad value, joined by dots. One wrong value
  // refuses the whole text. The amount 3000000000 is a whole number but exceeds 2147483647, so it
  // gets a message of its own.
  const struct {
    const char* json;
    const char* error;
  } cases[] = {
      {R"({"settings": {"sound": 1}})", "settings.sound: expected true or false"},
      {R"({"coin": 3000000000})", "coin: expected a 32-bit integer, got a larger number"},
      {R"({"coin": "5"})", "coin: expected a 32-bit integer"},
      {R"({"isRated": 3})", "isRated: expected a text or null"},
      {R"({"stages": {"hex": {"completed_stage": {"3": {"time": 1.5}}}}})",
       "stages.hex.completed_stage.3.time: expected a 32-bit integer"},
      {R"([1, 2])", "the save data: expected an object"},
      {R"({"coin": )", "not valid JSON"},
  };
  for (const auto& c : cases) {
    // Declared inside the loop so that a message from the case before cannot pass for this one.
    std::string why;
    EXPECT_FALSE(GameData::FromJson(c.json, &why)) << c.json;
    EXPECT_EQ(why, c.error);
  }
}

TEST_F(SaveFile, ADamagedSaveIsKeptAsideAndTheGameStartsAfresh) {
  const std::string damaged = "definitely not a save file";
  spit(file(), damaged);
  GameHelper::LoadGameData();
  EXPECT_EQ(GameHelper::gameData().Coin, 300);  // first-run data
  const std::string notice = GameHelper::TakeSaveNotice();
  EXPECT_NE(notice.find("could not be read"), std::string::npos) << notice;
  EXPECT_EQ(GameHelper::TakeSaveNotice(), "");  // told once
  // The old bytes are kept under a new name; a fresh save took its place.
  auto names = filesInDir();
  ASSERT_EQ(names.size(), 2u);
  EXPECT_EQ(names[0], "game.dat");
  // Searching backwards from position 0 can match only at the start, so this asks whether the name
  // begins with the prefix.
  EXPECT_EQ(names[1].rfind("game.dat.unreadable-", 0), 0u);
  EXPECT_EQ(slurp(dir / names[1]), damaged);
  // The notice gives the new name, so the player can find the file that was kept.
  EXPECT_NE(notice.find(names[1]), std::string::npos);
  // The fresh save deciphers, which the damaged text would not.
  EXPECT_TRUE(EncryptUtils::Decrypt(slurp(file())));
}

// The player's notice is a few words in their language, given once.
TEST_F(SaveFile, ThePlayerIsToldInTheirLanguageOnce) {
  spit(file(), "definitely not a save file");
  // The language is set on shared services that outlive this test, so it has to be given back
  // below or later tests would get Japanese texts.
  engine::Services::instance().setLanguageOverride(engine::Language::Japanese);
  GameHelper::LoadGameData();
  const std::string told = GameHelper::TakePlayerSaveNotice();
  EXPECT_EQ(told.rfind("保存された進行状況を読み込めなかった", 0), 0u) << told;
  EXPECT_EQ(GameHelper::TakePlayerSaveNotice(), "");
  engine::Services::instance().setLanguageOverride(std::nullopt);

  GameHelper::ResetForTests();
  // A path that leads through an ordinary file can never become a folder, so saving fails even for
  // a user with full rights.
  spit(dir / "blocker", "a file where a folder should be");
  engine::Resources::setDataFolder((dir / "blocker" / "data").string());
  GameHelper::LoadGameData();
  EXPECT_EQ(GameHelper::TakePlayerSaveNotice().rfind("Progress cannot be saved.", 0), 0u);
  // A good save tells nothing.
  GameHelper::ResetForTests();
  engine::Resources::setDataFolder(dir.string());
  GameHelper::LoadGameData();
  EXPECT_EQ(GameHelper::TakePlayerSaveNotice(), "");
}

TEST_F(SaveFile, ASaveOfAnotherKeyIsKeptAsideToo) {
  // The key is shared state. It is remembered and put back before loading, so the file is the one
  // thing made with the other key.
  const std::string buildKey = EncryptUtils::EncryptionKey();
  EncryptUtils::SetEncryptionKey("another-key-1234");
  // The JSON inside is valid and would load with 999 coins under its own key. Getting 300 shows
  // that the key alone made it unreadable.
  spit(file(), EncryptUtils::Encrypt(R"({"coin":999})"));
  EncryptUtils::SetEncryptionKey(buildKey);
  GameHelper::LoadGameData();
  EXPECT_EQ(GameHelper::gameData().Coin, 300);
  EXPECT_EQ(filesInDir().size(), 2u);
  EXPECT_NE(GameHelper::TakeSaveNotice(), "");
}

TEST_F(SaveFile, AnUnwritableFolderKeepsTheGameGoingInMemory) {
  spit(dir / "blocker", "a file where a folder should be");
  engine::Resources::setDataFolder((dir / "blocker" / "data").string());
  GameHelper::LoadGameData();
  EXPECT_TRUE(GameHelper::IsSaveInMemoryOnly());
  const std::string notice = GameHelper::TakeSaveNotice();
  EXPECT_NE(notice.find("cannot be saved"), std::string::npos) << notice;
  GameHelper::gameData().Coin = 1234;
  EXPECT_FALSE(GameHelper::Save());
  EXPECT_EQ(GameHelper::TakeSaveNotice(), "");  // the player was told already
  // Screens that load the save again get what is in memory, not first-run data.
  GameHelper::LoadGameData();
  EXPECT_EQ(GameHelper::gameData().Coin, 1234);
  // Once the folder can be written again, saving works and leaves memory-only mode.
  engine::Resources::setDataFolder(dir.string());
  EXPECT_TRUE(GameHelper::Save());
  EXPECT_FALSE(GameHelper::IsSaveInMemoryOnly());
  GameHelper::ResetForTests();
  GameHelper::LoadGameData();
  EXPECT_EQ(GameHelper::gameData().Coin, 1234);
}

// The browser build runs these tests under node in one process with its own
// file layer: no other processes, no hard links.
#ifdef __EMSCRIPTEN__
#define SKIP_IN_THE_BROWSER_BUILD(why) GTEST_SKIP() << why
#else
#define SKIP_IN_THE_BROWSER_BUILD(why) static_cast<void>(0)
#endif

// A copy of the game that no longer owns its data folder writes nothing
// there: the progress stays in memory and the player is told once.
TEST_F(SaveFile, ACopyThatLostItsFolderDoesNotWrite) {
  GameHelper::LoadGameData();
  GameHelper::gameData().Coin = 55;
  ASSERT_TRUE(GameHelper::Save());
  const std::string saved = slurp(file());
  GameHelper::saveGuard = [] { return std::string("another copy took the folder over"); };
  GameHelper::gameData().Coin = 66;
  EXPECT_FALSE(GameHelper::Save());
  EXPECT_EQ(slurp(file()), saved);
  EXPECT_TRUE(GameHelper::IsSaveInMemoryOnly());
  const std::string notice = GameHelper::TakeSaveNotice();
  EXPECT_NE(notice.find("another copy took the folder over"), std::string::npos) << notice;
  EXPECT_FALSE(GameHelper::Save());
  EXPECT_EQ(GameHelper::TakeSaveNotice(), "");
  GameHelper::saveGuard = [] { return std::string(); };
  EXPECT_TRUE(GameHelper::Save());
  GameHelper::ResetForTests();
  GameHelper::LoadGameData();
  EXPECT_EQ(GameHelper::gameData().Coin, 66);
}

TEST_F(SaveFile, ReplacingTheFileIsAtomic) {
  SKIP_IN_THE_BROWSER_BUILD("hard links are not there under node's file layer");
  // A left-over temporary file from a crash mid-write is simply overwritten,
  // and the save itself is never truncated in place.
  spit(dir / ".game.dat.tmp-1", "half a write");
  GameHelper::LoadGameData();
  const std::string before = slurp(file());
  fs::path linkToOld = dir / "old-inode";
  fs::create_hard_link(file(), linkToOld);
  GameHelper::gameData().Coin = 1;
  ASSERT_TRUE(GameHelper::Save());
  // The old file's contents are untouched (the new one was renamed over it).
  EXPECT_EQ(slurp(linkToOld), before);
  EXPECT_NE(slurp(file()), before);
}

// The id of a process that has ended (and been reaped).
pid_t deadProcessId() {
  const pid_t child = ::fork();
  // The child leaves through _exit so that it does not flush copied buffers or run the test
  // program's exit handlers a second time.
  if (child == 0) ::_exit(0);
  ::waitpid(child, nullptr, 0);
  // Waiting has removed the child from the process table; until then its id would still count as
  // in use.
  return child;
}

TEST_F(SaveFile, LeftoversOfAStoppedSaveAreRemovedAndNeverUsed) {
  SKIP_IN_THE_BROWSER_BUILD("no other processes to start or to look for in the browser");
  // The real save holds 1234 coins; a run killed mid-write left a complete
  // copy with other progress and a half-written one.
  GameHelper::LoadGameData();
  GameHelper::gameData().Coin = 1234;
  ASSERT_TRUE(GameHelper::Save());
  const std::string real = slurp(file());
  GameData other = GameHelper::gameData();
  other.Coin = 9;
  const std::string dead = std::to_string(deadProcessId());
  spit(dir / (".game.dat.tmp-" + dead),
       EncryptUtils::Encrypt(GameDataType::Serialize::ToJson(other)));
  spit(dir / (".game.dat.tmp-" + std::to_string(::getpid())), "half a wri");
  // Not ours to remove: another running copy's file (our parent is alive),
  // other names, a folder of the same pattern.
  const std::vector<std::string> kept = {".game.dat.tmp-" + std::to_string(::getppid()),
                                         ".game.dat.tmp-12ab",
                                         ".game.dat.tmp-",
                                         "game.dat.tmp-" + dead,
                                         ".other.dat.tmp-" + dead,
                                         "game.dat.unreadable-20261222-010203"};
  for (const auto& name : kept) spit(dir / name, "x");
  fs::create_directory(dir / (".game.dat.tmp-" + dead + "0"));

  GameHelper::ResetForTests();
  GameHelper::LoadGameData();
  EXPECT_EQ(GameHelper::gameData().Coin, 1234);
  EXPECT_EQ(slurp(file()), real);
  EXPECT_EQ(GameHelper::TakeSaveNotice(), "");
  std::vector<std::string> want = kept;
  want.push_back("game.dat");
  want.push_back(".game.dat.tmp-" + dead + "0");
  std::sort(want.begin(), want.end());
  EXPECT_EQ(filesInDir(), want);
}

TEST_F(SaveFile, ALeftoverWithoutASaveIsNotTakenForOne) {
  SKIP_IN_THE_BROWSER_BUILD("no other processes to start or to look for in the browser");
  // Killed during the very first save: there is no save yet, only the copy.
  const std::string dead = std::to_string(deadProcessId());
  spit(dir / (".game.dat.tmp-" + dead), "{\"Coin\": 99999");
  GameHelper::LoadGameData();
  EXPECT_EQ(GameHelper::gameData().Coin, 300);  // the first-run data
  EXPECT_EQ(GameHelper::TakeSaveNotice(), "");
  EXPECT_EQ(filesInDir(), std::vector<std::string>{"game.dat"});
}

TEST_F(SaveFile, MissingFirstRunResourceFallsBackToBuiltInData) {
  // The assets folder does not exist, so the shipped first-run data cannot be read and the values
  // built into the program have to serve.
  engine::Resources::setAssetsOverride((dir / "no-assets").string());
  GameHelper::LoadGameData();
  const GameData& g = GameHelper::gameData();
  EXPECT_EQ(g.Stages.size(), 3u);
  // Three kinds of 200 levels each, the same total as the shipped data gives.
  EXPECT_EQ(GameHelper::TotalGames(), 600);
  EXPECT_EQ(g.IsRated, "no");
  // Built-in data is saved just like the shipped data, so the next start finds a file.
  EXPECT_TRUE(fs::exists(file()));
}

// Only a plain file of a save's size is read as the save: a pipe named
// game.dat would block the start for ever, a link to /dev/zero would grow
// without end, a huge file would take its size in memory. Each is an
// unreadable save, kept aside, and the game goes on afresh at once.
TEST_F(SaveFile, OnlyAPlainFileOfASavesSizeIsRead) {
  SKIP_IN_THE_BROWSER_BUILD("no pipes, devices or threads under node's file layer");
  GameData big = GameData::FirstRunDefaults();
  big.Coin = 4321;
  // A valid save padded past the limit: the cap is what refuses it.
  std::string padded = GameDataType::Serialize::ToJson(big);
  padded.insert(padded.size() - 1, GameDataType::kSaveFileLimit, ' ');
  const struct {
    const char* name;
    std::function<void(const fs::path&)> make;
  } cases[] = {
      {"a pipe", [](const fs::path& p) { ASSERT_EQ(::mkfifo(p.c_str(), 0600), 0); }},
      {"a link to /dev/zero", [](const fs::path& p) { fs::create_symlink("/dev/zero", p); }},
      {"a folder", [](const fs::path& p) { fs::create_directory(p); }},
      {"more than a save can be",
       [&](const fs::path& p) { spit(p, EncryptUtils::Encrypt(padded)); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    GameHelper::ResetForTests();
    fs::remove_all(dir);
    fs::create_directories(dir);
    c.make(file());
    auto load = std::async(std::launch::async, [] { GameHelper::LoadGameData(); });
    if (load.wait_for(std::chrono::seconds(10)) != std::future_status::ready) {
      ADD_FAILURE() << "the start waits on the save";
      // Let the reader go: a writer opens the pipe and leaves.
      const int fd = ::open(file().c_str(), O_WRONLY | O_NONBLOCK);
      if (fd >= 0) ::close(fd);
    }
    load.get();
    EXPECT_EQ(GameHelper::gameData().Coin, 300);  // the first-run data
    const std::string notice = GameHelper::TakeSaveNotice();
    EXPECT_NE(notice.find("could not be read"), std::string::npos) << notice;
    const auto names = filesInDir();
    ASSERT_EQ(names.size(), 2u);
    EXPECT_EQ(names[1].rfind("game.dat.unreadable-", 0), 0u);
    EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(file())));
  }
  // Just under the limit is still a save.
  GameHelper::ResetForTests();
  fs::remove_all(dir);
  fs::create_directories(dir);
  std::string roomy = GameDataType::Serialize::ToJson(big);
  roomy.insert(roomy.size() - 1, GameDataType::kSaveFileLimit / 2, ' ');
  spit(file(), EncryptUtils::Encrypt(roomy));
  ASSERT_LE(fs::file_size(file()), GameDataType::kSaveFileLimit);
  GameHelper::LoadGameData();
  EXPECT_EQ(GameHelper::gameData().Coin, 4321);
}

// An edited save is read with every value the screens show brought into
// range; what is harmless stays in the file as it was.
TEST_F(SaveFile, EditedValuesAreKeptInRangeWhenRead) {
  using Check = std::function<void(const GameData&)>;
  const struct {
    const char* json;
    Check check;
  } cases[] = {
      {R"({"coin": -5})", [](const GameData& g) { EXPECT_EQ(g.Coin, 0); }},
      {R"({"coin": -2147483648})", [](const GameData& g) { EXPECT_EQ(g.Coin, 0); }},
      {R"({"coin": 2147483647})",
       [](const GameData& g) { EXPECT_EQ(g.Coin, std::numeric_limits<std::int32_t>::max()); }},
      {R"({"settings": {"line_color": 99, "effect_sound": -1, "character": 3}})",
       [](const GameData& g) {
         EXPECT_EQ(g.Settings.LineColor, 2);  // the colour the settings screen ticks
         EXPECT_EQ(g.Settings.EffectSound, 2);
         EXPECT_EQ(g.Settings.Character, 2);
       }},
      {R"({"settings": {"line_color": 1, "effect_sound": 0, "character": 2}})",
       [](const GameData& g) {
         EXPECT_EQ(g.Settings.LineColor, 1);
         EXPECT_EQ(g.Settings.EffectSound, 0);
         EXPECT_EQ(g.Settings.Character, 2);
       }},
      // Keys that are no level number are not counted.
      {R"({"stages": {"grid": {"total_stage_count": 200, "completed_stage": {"300000": {},
          "0": {}, "201": {}, "-1": {}, "07": {}, "x": {}, "7": {}, "200": {}}}}})",
       [](const GameData& g) {
         EXPECT_EQ(g.Stages.at("grid").CompletedStage.size(), 8u);
         EXPECT_EQ(GameHelper::CompletedGames(), 2);
         EXPECT_EQ(GameHelper::TotalGames(), 600);
       }},
      // Level counts that cannot be: the game's own number of levels.
      {R"({"stages": {"grid": {"total_stage_count": 0, "completed_stage": {"1": {}}},
          "hex": {"total_stage_count": -3}, "circular": {"total_stage_count": 2147483647}}})",
       [](const GameData&) {
         EXPECT_EQ(GameHelper::TotalGames(), 600);
         EXPECT_EQ(GameHelper::CompletedGames(), 1);
         EXPECT_EQ(GameHelper::CurrentTrophyIndex(60), -1);
       }},
      // A smaller count is kept; more cleared levels than it holds count as all.
      {R"({"stages": {"grid": {"total_stage_count": 2, "completed_stage": {"5": {}, "6": {},
          "7": {}}}}})",
       [](const GameData&) {
         EXPECT_EQ(GameHelper::TotalGames(), 402);
         EXPECT_EQ(GameHelper::CompletedGames(), 2);
       }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.json);
    GameHelper::ResetForTests();
    spit(file(), EncryptUtils::Encrypt(c.json));
    GameHelper::LoadGameData();
    EXPECT_EQ(GameHelper::TakeSaveNotice(), "");
    c.check(GameHelper::gameData());
    EXPECT_GE(GameHelper::ProcessGame(), 0.0f);
    EXPECT_LE(GameHelper::ProcessGame(), 1.0f);
  }
  // Harmless values go back to the file as they came.
  ASSERT_TRUE(GameHelper::Save());
  const auto clear = EncryptUtils::Decrypt(slurp(file()));
  ASSERT_TRUE(clear);
  EXPECT_NE(clear->find(R"("6":{)"), std::string::npos) << *clear;
}

// One source of first-run values: the program's built-in copy is the shipped
// game.json, and a save that leaves something out reads it from there (a
// save of {} is not a player who switched sound and music off).
TEST_F(SaveFile, FirstRunValuesHaveOneSource) {
  const std::string shipped = slurp(fs::path(TM_SOURCE_ASSETS) / "game.json");
  std::string why;
  const auto parsed = GameData::FromJson(shipped, &why);
  ASSERT_TRUE(parsed) << why;
  EXPECT_EQ(GameDataType::Serialize::ToJson(GameData::FirstRunDefaults()),
            GameDataType::Serialize::ToJson(*parsed));

  const struct {
    const char* json;
    bool sound, bgm;
    int coin;
  } cases[] = {
      {"{}", true, true, parsed->Coin},
      {R"({"settings": {}})", true, true, parsed->Coin},
      {R"({"settings": {"sound": false}, "coin": 7})", false, true, 7},
      {R"({"settings": {"sound": false, "bgm": false}})", false, false, parsed->Coin},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.json);
    GameHelper::ResetForTests();
    spit(file(), EncryptUtils::Encrypt(c.json));
    GameHelper::LoadGameData();
    const GameData& g = GameHelper::gameData();
    EXPECT_EQ(g.Settings.Sound, c.sound);
    EXPECT_EQ(g.Settings.Bgm, c.bgm);
    EXPECT_EQ(g.Coin, c.coin);
    EXPECT_EQ(GameHelper::TotalGames(), 600);
    EXPECT_EQ(g.IsRated, "no");
  }
}

}  // namespace
