/*
 * Plays HouseAds through simulated frames of 1/60 s and counts the callbacks that come back. Each
 * test picks a mode with use(), loads a card, shows it and runs frames(), then reads the tally in
 * n. Time moves only through frames(), so waits are exact frame counts and no real time passes.
 */
#include <gtest/gtest.h>

#include "engine/services/HouseAds.h"

namespace {

using engine::AdsMode;
using engine::HouseAds;

struct Counts {
  int closed = 0, completed = 0, skipped = 0;
};

class HouseAdsTest : public ::testing::Test {
 protected:
  // Installs counting handlers over whatever was set before, so a test that wants its own handler
  // assigns it after this call.
  void use(AdsMode mode) {
    ads.setMode(mode);
    ads.onInterstitialClosed = [this] { ++n.closed; };
    ads.onRewardedCompleted = [this] { ++n.completed; };
    ads.onRewardedSkipped = [this] { ++n.skipped; };
  }
  void frames(int count) {
    for (int i = 0; i < count; ++i) ads.update(1.0f / 60);
  }
  HouseAds ads;
  Counts n;
};

TEST_F(HouseAdsTest, InterstitialClosesOnlyAfterItsCountdownAndOnce) {
  use(AdsMode::Normal);
  EXPECT_FALSE(ads.showInterstitial()) << "nothing loaded yet";
  ads.loadInterstitial();
  ASSERT_TRUE(ads.showInterstitial());
  EXPECT_FALSE(ads.isInterstitialLoaded()) << "a shown card is used up";
  EXPECT_EQ(ads.showing(), HouseAds::Kind::Interstitial);
  frames(60);
  ads.close();  // 1 s in: the close button does not work yet
  EXPECT_EQ(n.closed, 0);
  // 60 + 125 frames make about 3.08 s, by which time the button works.
  frames(125);
  EXPECT_TRUE(ads.canClose());
  EXPECT_EQ(n.closed, 0) << "an interstitial waits for the player";
  ads.close();
  ads.close();
  frames(10);
  EXPECT_EQ(n.closed, 1);
  EXPECT_EQ(ads.showing(), HouseAds::Kind::None);
}

TEST_F(HouseAdsTest, RewardedCompletesAtTheEndOrIsSkipped) {
  use(AdsMode::Normal);
  ads.loadRewarded();
  ASSERT_TRUE(ads.isRewardedReady());
  ASSERT_TRUE(ads.showRewarded());
  EXPECT_FALSE(ads.isRewardedReady());
  frames(60 * 5 + 2);
  EXPECT_EQ(n.completed, 1);
  ads.skip();  // card already gone
  EXPECT_EQ(n.skipped, 0);

  ads.loadRewarded();
  ASSERT_TRUE(ads.showRewarded());
  frames(30);
  ads.skip();
  frames(600);
  EXPECT_EQ(n.completed, 1);
  EXPECT_EQ(n.skipped, 1);
}

TEST_F(HouseAdsTest, OneCardAtATimeAndCallbackMayShowTheNext) {
  use(AdsMode::Instant);
  ads.loadInterstitial();
  ads.loadRewarded();
  ASSERT_TRUE(ads.showInterstitial());
  EXPECT_FALSE(ads.showRewarded()) << "a second card waits";
  // Takes the place of the counting handler from use(). showRewarded() is refused while a card is
  // up, so it can succeed here only if the closed card is cleared before the handler runs.
  ads.onInterstitialClosed = [this] {
    ++n.closed;
    EXPECT_TRUE(ads.showRewarded());
  };
  frames(1);
  EXPECT_EQ(n.closed, 1);
  EXPECT_EQ(ads.showing(), HouseAds::Kind::Rewarded);
  frames(1);
  EXPECT_EQ(n.completed, 1);
}

TEST_F(HouseAdsTest, ModesDecideLoadingAndTiming) {
  struct Case {
    AdsMode mode;
    bool loads;
    int framesToReward;  // frames after showing until the reward; -1 = never shown
  };
  const Case cases[] = {
      {AdsMode::Normal, true, 300}, {AdsMode::Instant, true, 1}, {AdsMode::None, false, -1}};
  for (const Case& c : cases) {
    // The fixture is fresh per test, not per case, so both the ads and the tally start over here.
    ads.reset();
    n = {};
    use(c.mode);
    ads.showBanner();
    ads.loadRewarded();
    EXPECT_EQ(ads.isBannerShown(), c.loads);
    EXPECT_EQ(ads.isRewardedReady(), c.loads);
    EXPECT_EQ(ads.showRewarded(), c.loads);
    if (c.framesToReward < 0) continue;
    // Stops one frame short: in Normal mode 299 frames earn nothing and the 300th, at 5 s,
    // completes the card.
    frames(c.framesToReward - 1);
    EXPECT_EQ(n.completed, 0) << static_cast<int>(c.mode);
    frames(1);
    EXPECT_EQ(n.completed, 1) << static_cast<int>(c.mode);
    frames(400);
    EXPECT_EQ(n.completed + n.skipped + n.closed, 1);
  }
  EXPECT_EQ(engine::parseAdsMode("instant"), AdsMode::Instant);
  EXPECT_FALSE(engine::parseAdsMode("always"));
}

}  // namespace
