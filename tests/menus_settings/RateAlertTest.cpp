/*
 * Checks when the rating prompt asks, what each answer writes to the save and how the pop-up
 * blocks the list beneath it. The rules are first tried as plain functions of the IsRated text and
 * the level counts, then through the real pop-up over a one-tile list. "Not now" moves the text
 * from no to later_0, later_1 and dont_remind, and each asking state has its own milestone, so a
 * test must set both the text and the number of cleared levels before it calls the prompt.
 */
#include <gtest/gtest.h>

#include "MenuFixture.h"
#include "engine/services/Platform.h"
#include "engine/services/Services.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

using menutest::MenuFixture;

TEST(RateAlertCondition, AsksOnlyAtTheExactMilestoneOfEachState) {
  struct Case {
    const char* isRated;  // nullptr: no value in the save
    int completed, total;
    bool asks;
  } cases[] = {
      {"no", 9, 600, false},
      {"no", 10, 600, true},
      {"no", 11, 600, false},
      {"later_0", 10, 600, false},
      {"later_0", 30, 600, true},
      {"later_0", 31, 600, false},
      {"later_1", 30, 600, false},
      {"later_1", 90, 600, true},
      {"later_1", 89, 600, false},
      {"dont_remind", 10, 600, false},
      {"dont_remind", 90, 600, false},
      {"done", 10, 600, false},
      {"done", 30, 600, false},
      {nullptr, 10, 600, false},
      {"something", 10, 600, false},
      // 5 % of 250 is 12.5 and of 50 is 2.5: halves go to the even neighbour.
      {"later_0", 12, 250, true},
      {"later_0", 13, 250, false},
      {"later_1", 4, 30, true},
      {"later_1", 5, 30, false},
      {"later_0", 2, 50, true},
      {"later_0", 3, 50, false},
  };
  for (const Case& c : cases) {
    // Stays empty for a null entry, which keeps a save without a value apart from one with an
    // unknown text; neither asks.
    std::optional<std::string> v;
    if (c.isRated) v = c.isRated;
    EXPECT_EQ(RateAlert::ShouldAsk(v, c.completed, c.total), c.asks)
        << (c.isRated ? c.isRated : "none") << " " << c.completed << "/" << c.total;
  }
}

// The last state leads to itself, and a missing value goes straight there.
TEST(RateAlertCondition, NotNowWalksDownTheChain) {
  EXPECT_EQ(RateAlert::AfterCancel(std::string("no")), "later_0");
  EXPECT_EQ(RateAlert::AfterCancel(std::string("later_0")), "later_1");
  EXPECT_EQ(RateAlert::AfterCancel(std::string("later_1")), "dont_remind");
  EXPECT_EQ(RateAlert::AfterCancel(std::string("dont_remind")), "dont_remind");
  EXPECT_EQ(RateAlert::AfterCancel(std::nullopt), "dont_remind");
}

namespace {

struct RateTest : MenuFixture {
  RateAlert* r = nullptr;
  engine::NullPlatform platform;
  int tileTaps = 0;
  engine::GameObject* tile = nullptr;

  void SetUp() override {
    MenuFixture::SetUp();
    engine::Services::instance().setPlatform(&platform);
    // A stand-in for the stage list with one tile under the pop-up.
    engine::GameObject* list = engine::GameObject::create("StageSelectViewController");
    // Below the 45 that makeRateAlert gives the pop-up, so the pop-up lies over the tile.
    list->addComponent<engine::Canvas>()->sortingOrder = 5;
    list->addComponent<engine::RectTransform>();
    tile = engine::GameObject::create("Stage_1", list);
    auto* rt = tile->addComponent<engine::RectTransform>();
    rt->sizeDelta = {300, 300};
    tile->addComponent<engine::ui::Image>();
    tile->addComponent<engine::ui::Button>()->onClick = [this] { ++tileTaps; };
    r = makeRateAlert();
    r->stageSelectCanvas = list->getComponent<engine::Canvas>();
    frames(1);
  }
  void TearDown() override {
    // The platform is a member of this fixture, so the services must let go of its pointer before
    // the fixture is destroyed.
    engine::Services::instance().setPlatform(nullptr);
    MenuFixture::TearDown();
  }
  // Clears `n` levels of the rectangular kind in the save.
  void cleared(int n) {
    auto& done = GameHelper::gameData().Stages["grid"].CompletedStage;
    done.clear();
    for (int i = 1; i <= n; ++i) done[std::to_string(i)] = {10, 3};
  }
  // The panel rests at 0.01 while closed and reaches 1 when open.
  float scale() { return r->panel->transform().localScale().x; }
  bool shown() {
    return r->gameObject()->activeInHierarchy() && r->getComponent<engine::Canvas>()->enabled();
  }
  // Half a second outlasts the 0.2 s wait and the growth of the panel, so taps that follow meet an
  // open pop-up.
  void comeBack() {
    r->ShowWhenReady();
    seconds(0.5f);
  }
};

}  // namespace

TEST_F(RateTest, OpensWithItsAnimationAndKeepsTapsOffTheList) {
  GameHelper::gameData().IsRated = "no";
  cleared(9);
  comeBack();
  EXPECT_FALSE(shown());
  // Shows that the tile can be reached while no prompt is up; without this, the unchanged count
  // further down would prove nothing.
  ASSERT_TRUE(tap(tile));
  EXPECT_EQ(tileTaps, 1);

  cleared(10);
  EXPECT_NEAR(scale(), 0.01f, 1e-5);
  r->ShowWhenReady();
  EXPECT_TRUE(shown());
  seconds(0.15f);
  EXPECT_NEAR(scale(), 0.01f, 1e-5) << "the panel waits 0.2 s";
  // Now 0.45 s after the call, past the wait and the growth.
  seconds(0.3f);
  EXPECT_FLOAT_EQ(scale(), 1.0f);
  EXPECT_EQ(r->state(), RateAlert::State::Open);
  tapPoint({540, 1170});  // where the tile lies, under the pop-up's backdrop
  tapPoint({100, 100});
  EXPECT_EQ(tileTaps, 1) << "the list takes no taps while the pop-up is up";

  ASSERT_TRUE(tap(r->cancelButton));
  EXPECT_EQ(reloaded().IsRated, "later_0");
  seconds(0.3f);
  EXPECT_FALSE(shown());
  EXPECT_NEAR(scale(), 0.01f, 1e-5);
  ASSERT_TRUE(tap(tile));
  EXPECT_EQ(tileTaps, 2) << "taps work again once it closed";
  EXPECT_TRUE(platform.openedUrls.empty());
}

TEST_F(RateTest, ThreeNotNowsAndItNeverAsksAgain) {
  GameHelper::gameData().IsRated = "no";
  const int milestones[3] = {10, 30, 90};  // 600 levels in all
  ASSERT_EQ(GameHelper::TotalGames(), 600);
  const char* after[3] = {"later_0", "later_1", "dont_remind"};
  for (int i = 0; i < 3; ++i) {
    // One level short must stay silent, then the exact count asks. In the second round that is 29
    // and 30, with later_0 left by the first answer.
    cleared(milestones[i] - 1);
    comeBack();
    EXPECT_FALSE(shown()) << milestones[i] - 1;
    cleared(milestones[i]);
    comeBack();
    ASSERT_TRUE(shown()) << milestones[i];
    ASSERT_TRUE(tap(r->cancelButton));
    seconds(0.3f);
    EXPECT_EQ(reloaded().IsRated, after[i]);
  }
  // Repeats the three milestones and goes beyond them, now with dont_remind in the save.
  for (int n : {10, 30, 90, 120}) {
    cleared(n);
    comeBack();
    EXPECT_FALSE(shown()) << n;
  }
}

TEST_F(RateTest, RateNowOpensTheStorePageAndEndsTheQuestions) {
  for (const char* state : {"no", "later_1"}) {
    SCOPED_TRACE(state);
    // Empties the record so that the size of one below counts this round's tap alone.
    platform.openedUrls.clear();
    GameHelper::gameData().IsRated = state;
    // Each state needs its own milestone, 10 for no and 90 for later_1, or the prompt would not
    // open.
    cleared(std::string(state) == "no" ? 10 : 90);
    comeBack();
    ASSERT_TRUE(shown());
    ASSERT_TRUE(tap(r->okButton));
    EXPECT_EQ(reloaded().IsRated, "done");
    ASSERT_EQ(platform.openedUrls.size(), 1u);
    EXPECT_EQ(platform.openedUrls[0], "market://details?id=" + GameHelper::storePackageId());
    seconds(0.3f);
    EXPECT_FALSE(shown());
    // The cleared count still stands at the milestone, so only the saved done keeps the prompt
    // away.
    comeBack();
    EXPECT_FALSE(shown());
  }
}

TEST_F(RateTest, LeavingALevelWithoutAnAdLetsThePromptAsk) {
  GameHelper::gameData().IsRated = "no";
  cleared(10);
  // No direct call to ShowWhenReady here: leaving the level must bring up the prompt by itself.
  GameHelper::UnloadGameScene();
  EXPECT_TRUE(shown());
  seconds(0.5f);
  EXPECT_EQ(r->state(), RateAlert::State::Open);
  GameHelper::UnloadGameScene();  // asked again while it is up: still one pop-up
  EXPECT_EQ(r->state(), RateAlert::State::Open);
}
