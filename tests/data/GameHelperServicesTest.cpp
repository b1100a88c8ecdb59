/*
 * Drives GameHelper's choices and scene changes against small fakes, so that each result shows
 * which entry was picked or which service was called. The fakes are handed over as raw pointers
 * and must outlive the calls that use them, and GameHelper is reset before and after each test so
 * that none of its state carries over. Settings tests write an index into the game data and
 * compare what comes back with the fake's entry of that index. Tests of leaving a game add a real
 * engine with two scenes, a frame loop and an event log, and check the order of saving, scene
 * change and event.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <vector>

#include "TempFolder.h"
#include "data/GameHelper.h"
#include "engine/Engine.h"
#include "engine/FrameLoop.h"
#include "engine/services/Platform.h"
#include "engine/services/Resources.h"
#include "engine/services/Services.h"
#include "foundation/ScreenEvent.h"

namespace fs = std::filesystem;

namespace {

// The clips are created once and handed out by shared pointer, so a test can compare pointers to
// see which one was chosen. There is no range check here: the index must already be 0 to 2 when it
// arrives.
struct Sounds : ISoundController {
  engine::AudioClipPtr clips[3] = {std::make_shared<engine::AudioClip>("sounds/tick0", 0.1f),
                                   std::make_shared<engine::AudioClip>("sounds/tick1", 0.1f),
                                   std::make_shared<engine::AudioClip>("sounds/tick2", 0.1f)};
  engine::AudioClipPtr effectSound(int i) const override { return clips[i]; }
};

struct Pictures : IResourceController {
  std::vector<std::string> trophyList;
  std::string playerCharacter(int i) const override { return "player" + std::to_string(i); }
  std::string targetCharacter(int i) const override { return "target" + std::to_string(i); }
  const std::vector<std::string>& trophies() const override { return trophyList; }
};

// The index is coded in the red channel, so entry 1 gives red 20 and a wrong pick shows up as
// another red.
struct SettingsScreen : ISettingsCanvas {
  engine::Color lineColorButtonColor(int i) const override {
    return engine::Color::rgb255(10 * (i + 1), 0, 0);
  }
};

struct Prompt : IRateAlert {
  int asked = 0;
  void ShowWhenReady() override { ++asked; }
};

struct Ads : IAdService {
  bool ready = false;
  int shown = 0;
  bool isReady() const override { return ready; }
  void ShowInterstitialAdForBack() override { ++shown; }
};

struct ScreenLog : pEventBus::IEventReceiver<pEventBus::ScreenEvent> {
  std::vector<pEventBus::ScreenEvent::Mode> modes;
  // Entry i goes with modes[i]. The name is taken while the event is being raised, which lets a
  // test tell whether the scene change came before the event or after it.
  std::vector<std::string> activeSetAtRaise;
  void OnEvent(const pEventBus::ScreenEvent& e) override {
    modes.push_back(e.mode);
    activeSetAtRaise.push_back(engine::Engine::instance().scenes().activeScene()->name());
  }
};

class GameHelperServices : public ::testing::Test {
 protected:
  void SetUp() override {
    dir = folder.path();
    engine::Resources::reset();
    engine::Resources::setAssetsOverride(std::string(TM_TEST_DATA) + "/assets");
    engine::Resources::setDataFolder(dir.string());
    GameHelper::ResetForTests();
    // First-run data is placed in memory directly, so these tests start from known progress
    // without reading a save.
    GameHelper::gameDataForTests() = GameDataType::GameData::FirstRunDefaults();
  }
  void TearDown() override {
    GameHelper::ResetForTests();
    engine::Resources::reset();
  }
  TempFolder folder{"tm-helper"};
  fs::path dir;
};

TEST_F(GameHelperServices, ChoicesPickTheHoldersEntries) {
  Sounds sounds;
  Pictures pictures;
  SettingsScreen settings;
  GameHelper::soundController = &sounds;
  GameHelper::resourceController = &pictures;
  GameHelper::settingsCanvas = &settings;
  auto& s = GameHelper::gameData().Settings;
  // Settings 0 and 1 pick their own entry. Any other value tried, 7 and -1 included, picks the
  // last one, so a strange number in the save never reaches the holder as an index.
  const struct {
    int value;
    int pick;
  } cases[] = {{0, 0}, {1, 1}, {2, 2}, {7, 2}, {-1, 2}};
  for (const auto& c : cases) {
    s.EffectSound = c.value;
    s.Character = c.value;
    EXPECT_EQ(GameHelper::GetEffectSound(), sounds.clips[c.pick]) << c.value;
    EXPECT_EQ(GameHelper::GetPlayerCharacter(), "player" + std::to_string(c.pick));
    EXPECT_EQ(GameHelper::GetTargetCharacter(), "target" + std::to_string(c.pick));
  }
  s.LineColor = 1;
  EXPECT_EQ(GameHelper::GetLineColor(), engine::Color::rgb255(20, 0, 0));
  // A line colour of 3 gives white without using the holder, whose formula would have returned red
  // 40.
  s.LineColor = 3;
  EXPECT_EQ(GameHelper::GetLineColor(), engine::Color::white());
}

TEST_F(GameHelperServices, WithoutHoldersNothingBreaks) {
  // The reset in SetUp leaves the holder pointers unset. Lookups then give a null clip or an empty
  // name, while the line colour has a fixed fallback.
  EXPECT_EQ(GameHelper::GetEffectSound(), nullptr);
  EXPECT_EQ(GameHelper::GetPlayerCharacter(), "");
  EXPECT_EQ(GameHelper::GetCurrentTrophy(), "");
  EXPECT_EQ(GameHelper::GetLineColor(), engine::Color::rgb255(149, 186, 234));
}

TEST_F(GameHelperServices, CurrentTrophyPicture) {
  Pictures pictures;
  for (int i = 1; i <= 60; ++i)
    pictures.trophyList.push_back("trophies/trophy_" + std::to_string(i));
  GameHelper::resourceController = &pictures;
  auto& grid = GameHelper::gameData().Stages["grid"].CompletedStage;
  // With 600 levels and 60 pictures a trophy costs ten levels. Nine cleared ones give no picture,
  // and the tenth gives list entry 0, which is trophy_1.
  for (int i = 1; i <= 9; ++i) grid[std::to_string(i)] = {10, 3};
  EXPECT_EQ(GameHelper::GetCurrentTrophy(), "");
  grid["10"] = {10, 3};
  EXPECT_EQ(GameHelper::GetCurrentTrophy(), "trophies/trophy_1");
}

TEST_F(GameHelperServices, BannerHeightFromTheEngineScreen) {
  engine::Engine eng;
  // The form without arguments has to take both numbers from the running engine's screen.
  eng.screen().dpi = 420;
  eng.screen().height = 2340;
  EXPECT_FLOAT_EQ(GameHelper::GetBannerHeight(), 143.5f);
}

class UnloadGameScene : public GameHelperServices {
 protected:
  void SetUp() override {
    GameHelperServices::SetUp();
    eng.scenes().registerScene("Launch", [](engine::Scene&) {});
    eng.scenes().registerScene("Game", [](engine::Scene&) {});
    // Launch stays loaded beneath Game, and Game is made the active scene, as it is while a maze
    // is played. Leaving can then be seen as Launch becoming active.
    eng.scenes().load("Launch");
    eng.scenes().loadAdditive("Game");
    eng.scenes().setActiveScene("Game");
    pEventBus::EventBus<>::Register(&log);
    GameHelper::rateAlert = &prompt;
    GameHelper::adService = &ads;
  }
  void TearDown() override {
    // The bus holds a pointer to the log, so it is taken off before the log is destroyed with the
    // test object.
    pEventBus::EventBus<>::UnRegister(&log);
    GameHelperServices::TearDown();
  }
  // The engine is declared before the loop because the loop is built from it; members are
  // constructed in this order and destroyed in reverse.
  engine::Engine eng;
  engine::FrameLoop loop{eng};
  ScreenLog log;
  Prompt prompt;
  Ads ads;
};

TEST_F(UnloadGameScene, WithoutAnInterstitialGoesBackAtOnce) {
  // An unusual amount that marks this save, to be found again in the file below.
  GameHelper::gameData().Coin = 77;
  GameHelper::UnloadGameScene();
  ASSERT_EQ(log.modes.size(), 1u);
  EXPECT_EQ(log.modes[0], pEventBus::ScreenEvent::Mode::StageSelectFromMazeGame);
  EXPECT_EQ(eng.scenes().activeScene()->name(), "Launch");
  EXPECT_EQ(prompt.asked, 1);
  EXPECT_EQ(ads.shown, 0);
  // The save file was written.
  GameHelper::ResetForTests();
  // The reset dropped the 77 held in memory, so finding it after the load proves that it came from
  // the file.
  engine::Resources::setDataFolder(dir.string());
  GameHelper::LoadGameData();
  EXPECT_EQ(GameHelper::gameData().Coin, 77);
}

TEST_F(UnloadGameScene, WithAnInterstitialGoesBackAfterAFifthOfATenth) {
  ads.ready = true;
  GameHelper::UnloadGameScene();
  EXPECT_EQ(ads.shown, 1);
  // No frame has run yet, so the save is written within the call itself and does not wait for the
  // delayed scene change.
  EXPECT_TRUE(fs::exists(dir / "game.dat"));
  loop.frames(2);  // 0.033 s
  EXPECT_TRUE(log.modes.empty());
  EXPECT_EQ(eng.scenes().activeScene()->name(), "Game");
  loop.frames(2);  // 0.067 s
  ASSERT_EQ(log.modes.size(), 1u);
  EXPECT_EQ(log.activeSetAtRaise[0], "Launch");  // the menus are active first
  EXPECT_EQ(prompt.asked, 0);                    // considered when the advertisement closes
}

TEST_F(GameHelperServices, ReviewPageLink) {
  engine::NullPlatform platform;
  engine::Services::instance().setPlatform(&platform);
  EXPECT_TRUE(GameHelper::OpenReviewPage());
  // The platform object records the address instead of opening it, so the link can be compared as
  // text.
  ASSERT_EQ(platform.openedUrls.size(), 1u);
  EXPECT_EQ(platform.openedUrls[0], "market://details?id=" + GameHelper::storePackageId());
  // The services still point at the local platform object and must let go of it before it leaves
  // scope.
  engine::Services::instance().reset();
}

}  // namespace
