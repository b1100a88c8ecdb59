/*
 * Checks GameHelper's answers that need no files: trophy progress, which screens count as games,
 * starting values and the language code. Each test runs on state that was just reset, and progress
 * is built by writing cleared levels straight into the first-run data.
 */
#include <gtest/gtest.h>

#include "data/GameHelper.h"
#include "engine/services/Platform.h"
#include "engine/services/Services.h"

namespace {

class GameHelperTest : public ::testing::Test {
 protected:
  void SetUp() override {
    GameHelper::ResetForTests();
    // Progress questions read the data in memory only.
    GameHelper::gameDataForTests() = GameDataType::GameData::FirstRunDefaults();
  }
  void TearDown() override { GameHelper::ResetForTests(); }

  // Clears the first count levels, filling 200 of one kind before moving to the next. For i = 200
  // the kind is hex and the level is "1". The count may be at most 600, as there are three names
  // to index.
  static void clear(int count) {
    auto& stages = GameHelper::gameData().Stages;
    const char* kinds[] = {"grid", "hex", "circular"};
    for (int i = 0; i < count; ++i)
      stages[kinds[i / 200]].CompletedStage[std::to_string(i % 200 + 1)] = {10, 3};
  }
};

TEST_F(GameHelperTest, TrophiesFollowTheShareOfClearedLevels) {
  // The index is the whole part of cleared * 60 / 600, less one. For 599 levels that is 59.9, cut
  // to 59, giving 58; below ten levels it is -1, meaning no trophy.
  const struct {
    int cleared;
    int trophy;
  } cases[] = {{0, -1}, {9, -1}, {10, 0}, {19, 0}, {20, 1}, {599, 58}, {600, 59}};
  for (const auto& c : cases) {
    // Clearing adds to what is there, so each case starts again from fresh data.
    GameHelper::gameDataForTests() = GameDataType::GameData::FirstRunDefaults();
    clear(c.cleared);
    EXPECT_EQ(GameHelper::CompletedGames(), c.cleared);
    EXPECT_EQ(GameHelper::TotalGames(), 600);
    EXPECT_EQ(GameHelper::CurrentTrophyIndex(60), c.trophy) << c.cleared;
  }
  // All 600 levels are still cleared here, yet with no trophies to give the answer is -1.
  EXPECT_EQ(GameHelper::CurrentTrophyIndex(0), -1);
}

TEST_F(GameHelperTest, ScreenQuestions) {
  using S = GameHelper::GameScene;
  for (S s : {S::Launch, S::Trophy, S::MazeTypeSelect, S::StageSelect}) {
    GameHelper::currentScene = s;
    EXPECT_FALSE(GameHelper::IsGameScene());
  }
  for (S s : {S::GridGame, S::HexGame, S::CircularGame}) {
    GameHelper::currentScene = s;
    EXPECT_TRUE(GameHelper::IsGameScene());
  }
  EXPECT_FLOAT_EQ(GameHelper::GetBannerHeight(420, 2340), 143.5f);
}

TEST_F(GameHelperTest, InitialValues) {
  EXPECT_EQ(GameHelper::currentCategory, "grid");
  EXPECT_EQ(GameHelper::currentScene, GameHelper::GameScene::CircularGame);
  EXPECT_EQ(GameHelper::currentGameIdx, 0);
  EXPECT_FLOAT_EQ(GameHelper::MAX_HEIGHT, 3120);
  EXPECT_TRUE(GameHelper::isNetworkAvailable);
  EXPECT_FALSE(GameHelper::isSandbox);
  EXPECT_TRUE(GameHelper::IsSoundOn());
}

TEST_F(GameHelperTest, SystemLanguage) {
  engine::NullPlatform platform;
  engine::Services::instance().setPlatform(&platform);
  // A locale without its own entry, such as de_DE, falls back to en_US.
  const struct {
    const char* locale;
    const char* code;
  } cases[] = {{"ja_JP", "ja_JP"}, {"ko_KR", "ko_KR"}, {"de_DE", "en_US"}, {"en_US", "en_US"}};
  for (const auto& c : cases) {
    platform.locales = {c.locale};
    EXPECT_EQ(GameHelper::GetSystemLanguage(), c.code) << c.locale;
  }
  // Lets go of the local platform object before it is destroyed.
  engine::Services::instance().reset();
}

}  // namespace
