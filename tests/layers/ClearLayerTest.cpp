// The clear layer: what it shows, the stars popping in with their sounds, the
// button row on the last level, and the next button with and without an
// interstitial.
#include <cmath>

#include "LayerFixture.h"
#include "engine/ui/Button.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "play/layers/GameClearLayer.h"
#include "play/layers/Layers.h"

namespace layertest {
namespace {

// Works on a real layer driven by the fixture's loop. One step runs after the layer is made, so a
// test does not call Show in the very frame of its creation.
struct ClearLayerTest : LayerFixture {
  GameClearLayer* layer = nullptr;
  void SetUp() override {
    LayerFixture::SetUp();
    layer = makeGameClearLayer(nullptr);
    loop.step();
  }
  // Seconds, from the frame the stars began (0.4 s after the layer showed),
  // of every star sound.
  std::vector<double> starSoundTimes(int score) {
    layer->Show(12, 75, score, 30, 0);
    const std::uint64_t shown = eng.frameCount();
    std::vector<double> at;
    // Counting starts at the first sound on record, so sounds left from an earlier showing would
    // be taken for this one. Callers clear the record before they show the layer again.
    std::size_t heard = 0;
    // 150 frames are 2.5 s, well past the third star's sound at about 0.4 + 0.81 = 1.21 s.
    for (int i = 0; i < 150; ++i) {
      loop.step();
      // The frame count becomes seconds less the first delay: a sound in frame 32 gives 32 / 60 -
      // 0.4 = 0.133, near enough to the expected 0.125.
      for (; heard < sound.played().size(); ++heard)
        if (sound.played()[heard].clip == "sounds/star")
          at.push_back((eng.frameCount() - shown) / 60.0 - GameClearLayer::kFirstStarDelay);
    }
    return at;
  }
  // Asks for full opacity and the final scale together, so a star still popping does not count.
  static bool visible(const engine::ui::Image* star) {
    return star->color.a > 0.99f &&
           std::fabs(star->transform().localScale().x - GameClearLayer::kStarScale) < 1e-4f;
  }
};

TEST_F(ClearLayerTest, StartsHiddenAndShowsTheResultAfterTheDelay) {
  EXPECT_FALSE(layer->isShown());
  // The arguments are level, seconds, score, coins and delay: 75 seconds read as 01:15. At 0.45 s
  // the half-second delay is still running, at 0.55 s it is over.
  layer->Show(12, 75, 3, 30, 0.5f);
  seconds(0.45);
  EXPECT_FALSE(layer->isShown());
  EXPECT_EQ(events.count(State::ClearCompleted), 0);
  seconds(0.1);
  EXPECT_TRUE(layer->isShown());
  // ClearCompleted goes out when the layer appears, not when Show is called.
  EXPECT_EQ(events.count(State::ClearCompleted), 1);
  EXPECT_EQ(layer->levelText->text(), "Level 12");
  EXPECT_EQ(layer->timeText->text(), "01:15");
  EXPECT_EQ(layer->coinText->text(), "30");
  layer->Dismiss();
  EXPECT_FALSE(layer->isShown());
}

TEST_F(ClearLayerTest, StarsAndTheirSoundsFollowTheScore) {
  // Stars come left, right, centre, with sounds 0.3425 s apart: 0.125, 0.4675, 0.81. A score
  // outside 1 to 3, such as 7, earns none.
  struct Case {
    int score;
    bool left, right, center;
    std::vector<double> sounds;  // seconds after the stars began
  };
  const Case cases[] = {
      {0, false, false, false, {}},
      {1, true, false, false, {0.125}},
      {2, true, true, false, {0.125, 0.4675}},
      {3, true, true, true, {0.125, 0.4675, 0.81}},
      {7, false, false, false, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("score " + std::to_string(c.score));
    const std::vector<double> at = starSoundTimes(c.score);
    ASSERT_EQ(at.size(), c.sounds.size());
    // Timers fire on whole frames: within a frame and a half of the times.
    for (std::size_t i = 0; i < at.size(); ++i) EXPECT_NEAR(at[i], c.sounds[i], 1.5 / 60);
    EXPECT_EQ(visible(layer->leftStar), c.left);
    EXPECT_EQ(visible(layer->rightStar), c.right);
    EXPECT_EQ(visible(layer->centerStar), c.center);
    // Stars not earned stay transparent.
    if (!c.center) {
      EXPECT_LE(layer->centerStar->color.a, 0.0f);
    }
    // starSoundTimes reads the record from its start, so it has to be empty before the next row.
    sound.clearPlayed();
    layer->Dismiss();
  }
}

TEST_F(ClearLayerTest, StarsPopWithTheElasticEaseToTheirFinalScale) {
  layer->Show(1, 5, 1, 30, 0);
  // Made invisible and at no size at once.
  EXPECT_EQ(layer->leftStar->color.a, 0.0f);
  EXPECT_EQ(layer->leftStar->transform().localScale().x, 0.0f);
  // In-out elastic is steep around its middle, where a single frame changes the scale a lot, hence
  // the wide tolerance.
  seconds(GameClearLayer::kFirstStarDelay + GameClearLayer::kStarDuration * 0.5);
  // Half-way through, in-out elastic is at its middle value.
  EXPECT_NEAR(layer->leftStar->transform().localScale().x, GameClearLayer::kStarScale * 0.5f,
              0.12f);
  // The extra 0.05 s is three frames of room for timers that fire on whole frames.
  seconds(GameClearLayer::kStarDuration * 0.5 + 0.05);
  EXPECT_TRUE(visible(layer->leftStar));
}

TEST_F(ClearLayerTest, ALayerDismissedMidwayLeavesNothingForTheNextShowing) {
  layer->Show(1, 5, 3, 30, 0);
  seconds(GameClearLayer::kFirstStarDelay + 0.2);  // the first star is popping
  layer->Dismiss();
  sound.clearPlayed();
  // A showing without stars is watched for 2.5 s, so a timer or tween left from the three-star one
  // would be heard or seen here.
  EXPECT_TRUE(starSoundTimes(0).empty());
  EXPECT_FALSE(visible(layer->rightStar));
  EXPECT_FALSE(visible(layer->centerStar));
  EXPECT_LE(layer->leftStar->color.a, 0.0f);
}

TEST_F(ClearLayerTest, NoStarSoundWithTheSoundSettingOff) {
  GameHelper::gameData().Settings.Sound = false;
  EXPECT_TRUE(starSoundTimes(3).empty());
  // The setting silences the stars but does not hold back their pop.
  EXPECT_TRUE(visible(layer->centerStar));
}

TEST_F(ClearLayerTest, TheLastLevelOfAKindHasOnlyTheListButtonCentred) {
  // The index counts from 0 and the level shown from 1, so 199 is level 200, the last one; 198
  // checks the neighbour that still has a next level.
  for (int idx : {0, 198, 199}) {
    SCOPED_TRACE("level index " + std::to_string(idx));
    GameHelper::currentGameIdx = idx;
    layer->Show(idx + 1, 10, 3, 30, 0);
    // The rectangles are read after a step, so the buttons have been laid out for this showing.
    loop.step();
    const bool last = idx == 199;
    EXPECT_EQ(layer->nextButton->gameObject()->activeSelf(), !last);
    EXPECT_EQ(layer->bottomLayout->padding.left, last ? 0.0f : -250.0f);
    // Both buttons stand centred on the card, or the list button alone.
    engine::Rect list, next;
    ASSERT_TRUE(layer->listButton->getComponent<engine::RectTransform>()->screenRect(list));
    const float mid = 1080 / 2.0f;
    if (last) {
      EXPECT_NEAR(list.x + list.width / 2, mid, 1.0f);
    } else {
      ASSERT_TRUE(layer->nextButton->getComponent<engine::RectTransform>()->screenRect(next));
      // The middle between the list button's left edge and the next button's right edge is the
      // middle of the row, whatever the widths and the gap.
      EXPECT_NEAR((list.x + next.x + next.width) / 2, mid, 1.0f);
      EXPECT_LT(list.x + list.width, next.x);
    }
    layer->Dismiss();
  }
}

TEST_F(ClearLayerTest, NextGoesOnAtOnceOrAfterTheInterstitial) {
  layer->Show(1, 10, 3, 30, 0);
  loop.step();
  layer->nextButton->click();
  // With no interstitial ready, GoToNext is raised within the click itself.
  EXPECT_EQ(events.count(State::GoToNext), 1);
  EXPECT_FALSE(layer->isShown());
  EXPECT_TRUE(ads.shown.empty());

  ads.ready = true;
  layer->Show(2, 10, 3, 30, 0);
  loop.step();
  const std::uint64_t tapped = eng.frameCount();
  layer->nextButton->click();
  ASSERT_EQ(ads.shown.size(), 1u);
  EXPECT_EQ(ads.shown[0], InterstitialReason::Next);
  // Still the one from the first half: the second GoToNext waits while the interstitial is shown.
  EXPECT_EQ(events.count(State::GoToNext), 1);
  EXPECT_TRUE(loop.until([&] { return events.count(State::GoToNext) == 2; }, 60));
  // 0.085 s is 5.1 frames, so a frame and a half of slack takes in the rounding to whole frames.
  EXPECT_NEAR((eng.frameCount() - tapped) / 60.0, 0.085, 1.5 / 60);
  EXPECT_FALSE(layer->isShown());
}

TEST_F(ClearLayerTest, ButtonsAreNamedForScripts) {
  engine::GameObject* root = layer->gameObject();
  EXPECT_EQ(root->name(), "GameClearLayer");
  // Scripts find these objects by name, so renaming one breaks them. The layer has not been shown
  // here, so the lookup has to work while it is hidden.
  for (const char* name : {"listButton", "nextButton", "levelText", "timeText", "coinText",
                           "leftStar", "centerStar", "rightStar", "bottomLayout"})
    EXPECT_NE(root->find(name), nullptr) << name;
}

}  // namespace
}  // namespace layertest
