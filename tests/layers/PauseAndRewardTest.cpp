// The pause and reward layers: their pause and resume events, the buttons,
// the rewarded advertisement path and the layout by the screen's shape.
#include <cmath>

#include "LayerFixture.h"
#include "engine/ui/Button.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "foundation/Localized.h"
#include "play/layers/GamePauseLayer.h"
#include "play/layers/Layers.h"
#include "play/layers/RewardLayer.h"

namespace layertest {
namespace {

using PauseLayerTest = LayerFixture;

// Opens and closes the pause and reward layers and compares the exact events they raise, since
// other parts of the game stop and go on by those. The pause tests build their own layer, while
// the reward tests get one from their fixture after a first frame. Layout is checked both as plain
// functions of the screen ratio and on a built layer. The reward button is followed down both
// paths, with an advertisement loaded and with none.
TEST_F(PauseLayerTest, PauseAndResumeAreRaisedOncePerOpenAndClose) {
  GamePauseLayer* layer = makeGamePauseLayer(nullptr);
  loop.step();
  EXPECT_FALSE(layer->isShown());
  layer->Show();
  EXPECT_TRUE(layer->isShown());
  seconds(0.5);
  layer->closeButton->click();
  EXPECT_FALSE(layer->isShown());
  EXPECT_EQ(events.states(), (std::vector<State>{State::PauseGame, State::ResumeGame}));

  // Restart closes the layer first, so the level resumes before it restarts.
  events.seen.clear();
  layer->Show();
  layer->restartButton->click();
  EXPECT_FALSE(layer->isShown());
  EXPECT_EQ(events.states(),
            (std::vector<State>{State::PauseGame, State::ResumeGame, State::RestartGame}));
}

TEST_F(PauseLayerTest, PanelFollowsTheScreenShape) {
  struct Case {
    float ratio;
    int padding;
    float spacing;
  };
  // The middle case lies on the line between the outer two: (2.0 - 1.6) / 0.5667 = 0.7059, so the
  // padding is 500 + 300 * 0.7059 = 711.8, cut to 711, and the spacing is -800 - 600 * 0.7059 =
  // -1223.5.
  const Case cases[] = {{1.6f, 500, -800.0f}, {2.0f, 711, -1223.5f}, {2.1666667f, 800, -1400.0f}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.ratio);
    EXPECT_EQ(GamePauseLayer::PanelTopPadding(c.ratio), c.padding);
    EXPECT_NEAR(GamePauseLayer::PanelSpacing(c.ratio), c.spacing, 0.1f);
  }
  // Set when the layer starts, from the screen it starts on.
  screen(1000, 2000);
  GamePauseLayer* layer = makeGamePauseLayer(nullptr);
  // The layout is applied on start, so a frame has to run before it is read.
  loop.step();
  EXPECT_EQ(layer->panel->padding.top, 711.0f);
  EXPECT_NEAR(layer->panel->spacing, -1223.5f, 0.1f);
  // The buttons stand one under another, inside the screen, without overlapping.
  layer->Show();
  loop.step();
  engine::Rect a, b, c;
  ASSERT_TRUE(layer->closeButton->getComponent<engine::RectTransform>()->screenRect(a));
  ASSERT_TRUE(layer->restartButton->getComponent<engine::RectTransform>()->screenRect(b));
  ASSERT_TRUE(layer->listButton->getComponent<engine::RectTransform>()->screenRect(c));
  // A rectangle's y is its lower edge and grows upwards, so the close button's lower edge must lie
  // above the restart button's upper edge.
  EXPECT_GT(a.y, b.y + b.height);
  EXPECT_GT(b.y, c.y + c.height);
  EXPECT_GT(c.y, 0.0f);
}

struct RewardLayerTest : LayerFixture {
  RewardLayer* layer = nullptr;
  void SetUp() override {
    LayerFixture::SetUp();
    layer = makeRewardLayer(nullptr);
    loop.step();
  }
};

TEST_F(RewardLayerTest, ShowsAMomentAfterItsObjectGoesOnAndPausesAtOnce) {
  EXPECT_FALSE(layer->gameObject()->activeSelf());
  layer->Show();
  EXPECT_TRUE(layer->gameObject()->activeSelf());
  // The event goes out inside Show, a frame before isShown() turns true.
  EXPECT_EQ(events.states(), std::vector<State>{State::ShowRewardLayer});
  EXPECT_FALSE(layer->isShown());
  loop.step();
  EXPECT_TRUE(layer->isShown());
  layer->closeButton->click();
  EXPECT_FALSE(layer->gameObject()->activeSelf());
  EXPECT_EQ(events.states(),
            (std::vector<State>{State::ShowRewardLayer, State::DismissRewardLayer}));
}

TEST_F(RewardLayerTest, WithNothingToWatchItSaysSoAndStaysOpen) {
  engine::Services::instance().setLanguageOverride(engine::Language::Korean);
  layer->Show();
  loop.step();
  // No rewarded advertisement was loaded after the fixture's reset, so the click takes the path
  // with a notice.
  layer->rewardButton->click();
  seconds(0.2);
  ASSERT_TRUE(engine::Services::instance().notice().has_value());
  EXPECT_EQ(engine::Services::instance().notice()->text, "잠시 후 다시 시도해주세요.");
  EXPECT_EQ(engine::Services::instance().notice()->duration, 3.5f);
  EXPECT_TRUE(layer->isShown());
  EXPECT_EQ(events.count(State::DismissRewardLayer), 0);
}

TEST_F(RewardLayerTest, AReadyAdvertisementPlaysAndTheLayerClosesUnderIt) {
  engine::HouseAds& houseAds = engine::HouseAds::instance();
  houseAds.setMode(engine::AdsMode::Instant);
  // Loading comes after the mode is set and before the click, so that the button finds an
  // advertisement ready.
  houseAds.loadRewarded();
  int rewarded = 0;
  houseAds.onRewardedCompleted = [&] { ++rewarded; };
  layer->Show();
  loop.step();
  layer->rewardButton->click();
  EXPECT_EQ(houseAds.showing(), engine::HouseAds::Kind::Rewarded);
  EXPECT_TRUE(layer->isShown());  // closes 0.025 s later, under the card
  seconds(0.05);
  EXPECT_FALSE(layer->gameObject()->activeSelf());
  EXPECT_EQ(events.count(State::DismissRewardLayer), 1);
  houseAds.update(1 / 60.0f);  // an instant card completes on the next frame
  EXPECT_EQ(rewarded, 1);
  // The notice belongs to the other path and must not appear when an advertisement was shown.
  EXPECT_EQ(engine::Services::instance().notice().has_value(), false);
}

}  // namespace
}  // namespace layertest
