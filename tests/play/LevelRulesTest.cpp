// The numbers of a level: time targets, the camera's fit, the coin table,
// record replacement and the camera's return time after a clear.
#include <gtest/gtest.h>

#include "play/LevelRules.h"

using GameDataType::CompletedStage;

// The pairs at index 9 and 10 pin both sides of a step: Grid holds 18 seconds at 9 and goes to 25
// at 10. At equal indexes the kinds also rank Grid, Hex, Circular, as with 123, 139 and 155
// seconds at index 100.
TEST(LevelRules, TimeTargetsGrowWithTheLevelIndexByKind) {
  struct Case {
    MazeKind kind;
    int idx, sec;
  };
  const Case cases[] = {
      {MazeKind::Grid, 0, 18},      {MazeKind::Grid, 9, 18},        {MazeKind::Grid, 10, 25},
      {MazeKind::Grid, 20, 33},     {MazeKind::Grid, 50, 61},       {MazeKind::Grid, 100, 123},
      {MazeKind::Grid, 199, 284},   {MazeKind::Hex, 0, 19},         {MazeKind::Hex, 10, 27},
      {MazeKind::Hex, 100, 139},    {MazeKind::Hex, 199, 323},      {MazeKind::Circular, 0, 20},
      {MazeKind::Circular, 10, 29}, {MazeKind::Circular, 100, 155}, {MazeKind::Circular, 199, 362},
  };
  for (const Case& c : cases)
    EXPECT_EQ(LevelRules::TargetSec(c.kind, c.idx), c.sec)
        << "kind " << int(c.kind) << " index " << c.idx;
}

// The second argument is the screen's height over its width: 2340 / 1080 gives the 2.1666667 used
// here. Below 1.6 and above 2.1666667 the factor stays at the end value, so 1.2 gives the same
// 0.96 as 1.6.
TEST(LevelRules, CameraFitIsClampedToTheKindsRange) {
  EXPECT_FLOAT_EQ(LevelRules::CameraSizeFactor(MazeKind::Grid, 1.6f), 0.96f);
  EXPECT_FLOAT_EQ(LevelRules::CameraSizeFactor(MazeKind::Grid, 1.2f), 0.96f);
  EXPECT_FLOAT_EQ(LevelRules::CameraSizeFactor(MazeKind::Grid, 2.1666667f), 1.1f);
  EXPECT_FLOAT_EQ(LevelRules::CameraSizeFactor(MazeKind::Grid, 3.0f), 1.1f);
  // Halfway between the two ratios the factor is halfway too, about 1.2625, which pins a straight
  // line between the ends.
  EXPECT_NEAR(LevelRules::CameraSizeFactor(MazeKind::Hex, (1.6f + 2.1666667f) / 2),
              (1.075f + 1.45f) / 2, 1e-5);
  EXPECT_FLOAT_EQ(LevelRules::CameraSizeFactor(MazeKind::Circular, 1.0f), 0.485f);
  EXPECT_FLOAT_EQ(LevelRules::CameraSizeFactor(MazeKind::Circular, 2.5f), 0.655f);
}

// A missing record pays the same as a stored one with 0 stars, so the first and last rows are
// equal. Otherwise a better stored record lowers the pay: 3 new stars earn 20 over 1 stored star
// but 5 over 3.
TEST(LevelRules, CoinTableForFirstAndRepeatClears) {
  // Rows: stored record (none, 3, 2, 1, 0 stars); columns: new score 3..0.
  const int table[5][4] = {
      {30, 20, 10, 5}, {5, 3, 2, 1}, {10, 5, 3, 3}, {20, 10, 5, 3}, {30, 20, 10, 5}};
  for (int row = 0; row < 5; ++row) {
    // Row 0 would give 4 stars here, but that value is not used, because a null record is passed
    // for that row.
    CompletedStage old{10, 4 - row};  // row 1 is 3 stars ... row 4 is 0 stars
    for (int col = 0; col < 4; ++col) {
      const int score = 3 - col;
      EXPECT_EQ(LevelRules::ClearCoins(row == 0 ? nullptr : &old, score), table[row][col])
          << "stored " << (row == 0 ? -1 : old.Score) << " new " << score;
    }
  }
}

// Each pair is time first, then stars. Only the time decides, so a faster clear with fewer stars
// still replaces the record.
TEST(LevelRules, OnlyAStrictlyShorterTimeReplacesTheRecord) {
  EXPECT_TRUE(LevelRules::ReplacesRecord({7, 3}, {6, 3}));
  EXPECT_TRUE(LevelRules::ReplacesRecord({7, 3}, {6, 1}));   // the score goes with the time
  EXPECT_FALSE(LevelRules::ReplacesRecord({7, 1}, {7, 3}));  // more stars, same time
  EXPECT_FALSE(LevelRules::ReplacesRecord({6, 3}, {9, 2}));
}

// The bar falls as 1 - ticks / (targetSec * 100). At 600 of 1800 ticks it is two thirds and
// already 2 stars, while at 1200 it is one third and still 2 stars.
TEST(LevelRules, StarsFallAtTheFillThresholds) {
  // targetSec 18: 1800 ticks to an empty bar.
  EXPECT_EQ(LevelRules::StarsAt(LevelRules::Fill(599, 18, 1)), 3);
  EXPECT_EQ(LevelRules::StarsAt(LevelRules::Fill(600, 18, 1)), 2);
  EXPECT_NEAR(LevelRules::Fill(600, 18, 1), 0.6666666f, 1e-6);
  EXPECT_EQ(LevelRules::StarsAt(LevelRules::Fill(1200, 18, 1)), 2);
  EXPECT_EQ(LevelRules::StarsAt(LevelRules::Fill(1201, 18, 1)), 1);
  EXPECT_NEAR(LevelRules::Fill(1201, 18, 1), 0.3327778f, 1e-6);
  EXPECT_EQ(LevelRules::StarsAt(LevelRules::Fill(1798, 18, 1)), 1);
  // The last star goes just before the bar is empty: 1799 ticks leave about 0.00056, which counts
  // as 0 stars, while 1798 leave about 0.0011 and keep one.
  EXPECT_EQ(LevelRules::StarsAt(LevelRules::Fill(1799, 18, 1)), 0);
  EXPECT_FLOAT_EQ(LevelRules::Fill(5000, 18, 1), 0.0f);    // held within 0..1
  EXPECT_FLOAT_EQ(LevelRules::Fill(50, 0, 0.42f), 0.42f);  // no target: unchanged
}

// The time is the share of the way from size 1 to the fitted size that is still to go: (10 - 5.5)
// / (10 - 1) = 0.5 seconds.
TEST(LevelRules, CameraReturnTakesASecondFromTheClosestZoom) {
  EXPECT_FLOAT_EQ(LevelRules::ReturnDuration(1.0f, 10.0f), 1.0f);
  EXPECT_FLOAT_EQ(LevelRules::ReturnDuration(10.0f, 10.0f), 0.0f);
  EXPECT_NEAR(LevelRules::ReturnDuration(5.5f, 10.0f), 0.5f, 1e-6);
  EXPECT_FLOAT_EQ(LevelRules::ReturnDuration(3.0f, 0.0f), 0.0f);  // no fitted size yet
}
