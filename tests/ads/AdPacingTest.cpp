#include <gtest/gtest.h>

#include <vector>

#include "ads/AdController.h"
#include "ads/AdHelper.h"
#include "data/GameHelper.h"
#include "engine/Engine.h"
#include "engine/FrameLoop.h"
#include "engine/services/HouseAds.h"
#include "engine/services/Services.h"
#include "foundation/AdEvent.h"
#include "foundation/ScreenEvent.h"

namespace {

using pEventBus::AdEvent;
using State = AdHelper::InterstitialAdState;

struct AdLog : pEventBus::IEventReceiver<AdEvent> {
  std::vector<AdEvent::Type> types;
  AdLog() { pEventBus::EventBus<>::Register(this); }
  ~AdLog() override { pEventBus::EventBus<>::UnRegister(this); }
  void OnEvent(const AdEvent& e) override { types.push_back(e.type); }
};

struct Prompt : IRateAlert {
  int asked = 0;
  void ShowWhenReady() override { ++asked; }
};

// An engine at 1/60 s frames with a wall clock the test moves itself:
// foreground frames move it with game time, background time moves it alone.
class AdPacing : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::HouseAds::instance().reset();
    engine::HouseAds::instance()
        .loadInterstitial();  // a card to show, unless a test says otherwise
    GameHelper::ResetForTests();
    AdHelper::clock = [this] { return now; };
    eng = std::make_unique<engine::Engine>();
    loop = std::make_unique<engine::FrameLoop>(*eng);
    pacing = AdHelper::Instance();
  }
  void TearDown() override {
    loop.reset();
    eng.reset();
    AdHelper::clock = nullptr;
    GameHelper::ResetForTests();
    engine::HouseAds::instance().reset();
  }
  // Runs the app in the foreground until the wall clock reads t.
  void runTo(double t) {
    while (now + 1e-9 < t) {
      now += loop->dt();
      loop->step();
    }
    now = t;
  }
  void away(double until) {
    eng->notifyApplicationPause(true);
    eng->notifyApplicationFocus(false);
    now = until;
    eng->notifyApplicationPause(false);
    eng->notifyApplicationFocus(true);
  }

  double now = 0;
  std::unique_ptr<engine::Engine> eng;
  std::unique_ptr<engine::FrameLoop> loop;
  AdHelper* pacing = nullptr;
};

TEST_F(AdPacing, ReadyFromTheStartAndPublishedToTheRepository) {
  EXPECT_TRUE(pacing->isReady());
  EXPECT_EQ(GameHelper::adService, pacing);
  EXPECT_TRUE(pacing->gameObject()->isKeptAlive());
  // Asking does not change the pacing; an interstitial that never closes
  // (the service showed none) leaves the wait over, ready again as soon as
  // the service has a card.
  engine::HouseAds::instance().reset();
  pacing->ShowInterstitialAd(State::Next);
  EXPECT_TRUE(pacing->isShowingInterstital);
  EXPECT_EQ(pacing->_adState, State::Next);
  runTo(400);
  EXPECT_TRUE(pacing->waitOver());
  EXPECT_FALSE(pacing->isReady());
  engine::HouseAds::instance().loadInterstitial();
  EXPECT_TRUE(pacing->isReady());
}

// Ready needs a card the service can show now: none loaded (offline, or
// --ads none) or one already up is not ready, whatever the wait says, and
// the wait's own rules stay as they are.
TEST_F(AdPacing, ReadyOnlyWhenTheServiceHasAnInterstitialToShow) {
  engine::HouseAds& ads = engine::HouseAds::instance();
  for (engine::AdsMode mode : {engine::AdsMode::None, engine::AdsMode::Normal}) {
    SCOPED_TRACE(static_cast<int>(mode));
    ads.reset();
    ads.setMode(mode);
    EXPECT_TRUE(pacing->waitOver());
    EXPECT_FALSE(pacing->isReady()) << "nothing loaded";
    ads.loadInterstitial();  // never loads in mode none
    EXPECT_EQ(pacing->isReady(), mode == engine::AdsMode::Normal);
  }
  // A card up (a rewarded one here) cannot be joined by an interstitial.
  ads.loadRewarded();
  ASSERT_TRUE(ads.showRewarded());
  EXPECT_FALSE(pacing->isReady());
  ads.skip();
  EXPECT_TRUE(pacing->isReady());

  // Within a wait a loaded card does not make it ready; the wait ends on time.
  pacing->StartTimer();
  runTo(299.9);
  EXPECT_FALSE(pacing->isReady());
  runTo(300.05);
  EXPECT_TRUE(pacing->isReady());
}

// Leaving a level with no interstitial to show (offline, or --ads none):
// the stage list comes at once, nothing is asked of the service, and the
// rating prompt is considered right away.
TEST_F(AdPacing, LeavingALevelWithoutAnInterstitialToShow) {
  engine::HouseAds& ads = engine::HouseAds::instance();
  engine::GameObject::create("AdController")->addComponent<AdController>();
  GameHelper::gameDataForTests() = GameDataType::GameData::FirstRunDefaults();
  struct Leaves : pEventBus::IEventReceiver<pEventBus::ScreenEvent> {
    int count = 0;
    Leaves() { pEventBus::EventBus<>::Register(this); }
    ~Leaves() override { pEventBus::EventBus<>::UnRegister(this); }
    void OnEvent(const pEventBus::ScreenEvent& e) override {
      count += e.mode == pEventBus::ScreenEvent::Mode::StageSelectFromMazeGame;
    }
  } leaves;
  Prompt prompt;
  GameHelper::rateAlert = &prompt;
  for (engine::AdsMode mode : {engine::AdsMode::None, engine::AdsMode::Normal}) {
    SCOPED_TRACE(static_cast<int>(mode));
    ads.reset();
    ads.setMode(mode);  // Normal without a load: as offline, when nothing was asked for
    leaves.count = 0;
    prompt.asked = 0;
    GameHelper::UnloadGameScene();
    EXPECT_EQ(leaves.count, 1) << "at once";
    EXPECT_EQ(prompt.asked, 1);
    EXPECT_EQ(ads.showing(), engine::HouseAds::Kind::None);
    EXPECT_FALSE(pacing->isShowingInterstital);
    runTo(now + 1);
    EXPECT_EQ(leaves.count, 1);
    EXPECT_EQ(prompt.asked, 1);
    EXPECT_TRUE(pacing->waitOver()) << "the pacing is untouched";
  }
}

TEST_F(AdPacing, WaitOf300SecondsInTheForeground) {
  pacing->StartTimer();
  EXPECT_FALSE(pacing->isReady());
  EXPECT_FALSE(pacing->isShowingInterstital);
  runTo(299.9);
  EXPECT_FALSE(pacing->isReady());
  runTo(300.05);
  EXPECT_TRUE(pacing->isReady());
}

// One wait of 300 s from t = 0: away from 100 to 150, then from 200 to 210.
TEST_F(AdPacing, WorkedExample) {
  pacing->StartTimer();
  runTo(100);
  eng->notifyApplicationPause(true);
  EXPECT_TRUE(pacing->isPaused);
  EXPECT_NEAR(pacing->timeRemaining, 200, 0.01);
  EXPECT_FALSE(pacing->tickScheduled());
  now = 150;
  eng->notifyApplicationFocus(true);
  EXPECT_FALSE(pacing->isPaused);
  EXPECT_NEAR(pacing->timeRemaining, 150, 0.01);
  EXPECT_FALSE(pacing->isReady());

  runTo(200);
  EXPECT_FALSE(pacing->isReady());
  eng->notifyApplicationPause(true);
  EXPECT_NEAR(pacing->timeRemaining, -50, 0.01);  // measured from the start of the wait
  EXPECT_FALSE(pacing->isReady());
  now = 210;
  eng->notifyApplicationFocus(true);
  EXPECT_NEAR(pacing->timeRemaining, -60, 0.01);
  EXPECT_TRUE(pacing->isReady());
}

TEST_F(AdPacing, BackgroundTimeCountsTowardsTheWait) {
  pacing->StartTimer();
  runTo(100);
  away(250);  // 150 s away: 50 s left
  runTo(299);
  EXPECT_FALSE(pacing->isReady());
  runTo(300.1);
  EXPECT_TRUE(pacing->isReady());
}

TEST_F(AdPacing, OnlyTheFirstPauseAndAFocusAfterItCount) {
  pacing->StartTimer();
  runTo(100);
  // Focus without a pause first is ignored, and so is an unpause.
  eng->notifyApplicationFocus(true);
  eng->notifyApplicationPause(false);
  EXPECT_NEAR(pacing->timeRemaining, 300, 0.01);
  EXPECT_TRUE(pacing->tickScheduled());
  eng->notifyApplicationPause(true);
  now = 120;
  eng->notifyApplicationPause(true);  // already paused: not measured again
  EXPECT_NEAR(pacing->timeRemaining, 200, 0.01);
  eng->notifyApplicationFocus(false);
  EXPECT_TRUE(pacing->isPaused);
  now = 130;
  eng->notifyApplicationFocus(true);
  EXPECT_NEAR(pacing->timeRemaining, 170, 0.01);
}

TEST_F(AdPacing, WhileReadyTheBackgroundChangesNothing) {
  away(1000);
  EXPECT_TRUE(pacing->isReady());
  EXPECT_FALSE(pacing->tickScheduled());
  EXPECT_FALSE(pacing->isPaused);
}

TEST_F(AdPacing, SecondServiceObjectGoesAway) {
  engine::GameObject* other = engine::GameObject::create("Other");
  other->addComponent<AdHelper>();
  loop->step();
  EXPECT_EQ(AdHelper::Instance(), pacing);
  EXPECT_EQ(GameHelper::adService, pacing);
}

// What the bridge does with each of the service's callbacks.
TEST_F(AdPacing, BridgeReactions) {
  engine::HouseAds& ads = engine::HouseAds::instance();
  ads.setMode(engine::AdsMode::Instant);
  engine::GameObject* go = engine::GameObject::create("AdController");
  go->addComponent<AdController>();
  AdLog log;
  Prompt prompt;
  GameHelper::rateAlert = &prompt;

  const struct {
    State state;
    std::vector<AdEvent::Type> events;
    int prompts;
  } cases[] = {
      {State::Back, {AdEvent::Type::InterstitialAdCompleted}, 1},
      {State::Next, {AdEvent::Type::InterstitialAdCompleted}, 0},
      {State::Refresh,
       {AdEvent::Type::InterstitialAdCompleted, AdEvent::Type::InterstitialAdRefreshCompleted},
       0},
  };
  for (const auto& c : cases) {
    log.types.clear();
    prompt.asked = 0;
    AdHelper::Instance()->_tick();
    ads.loadInterstitial();
    pacing->ShowInterstitialAd(c.state);
    EXPECT_EQ(ads.showing(), engine::HouseAds::Kind::Interstitial);
    // Instant mode closes the card on the next update of the service.
    ads.update(1 / 60.0f);
    ads.update(1 / 60.0f);
    EXPECT_EQ(log.types, c.events) << static_cast<int>(c.state);
    EXPECT_EQ(prompt.asked, c.prompts) << static_cast<int>(c.state);
    EXPECT_FALSE(pacing->isReady());
    EXPECT_FALSE(pacing->isShowingInterstital);
    EXPECT_TRUE(ads.isInterstitialLoaded()) << "the next one is asked for";
  }

  log.types.clear();
  ads.loadRewarded();
  ASSERT_TRUE(ads.showRewarded());
  ads.skip();
  EXPECT_EQ(log.types, std::vector<AdEvent::Type>{AdEvent::Type::RewardSkipped});
  EXPECT_TRUE(ads.isRewardedReady());
  log.types.clear();
  ASSERT_TRUE(ads.showRewarded());
  ads.update(1 / 60.0f);
  ads.update(1 / 60.0f);
  EXPECT_EQ(log.types, std::vector<AdEvent::Type>{AdEvent::Type::RewardCompleted});
  EXPECT_TRUE(ads.isRewardedReady());

  // Switched off, the bridge no longer listens.
  go->setActive(false);
  log.types.clear();
  ASSERT_TRUE(ads.showRewarded());
  ads.skip();
  EXPECT_TRUE(log.types.empty());
}

// Leaving a level through the repository with the pacing service ready: the
// interstitial is asked for at once, the stage list follows after 0.05 s,
// and the rating prompt is considered only when the card closes.
TEST_F(AdPacing, LeavingALevelWithAnInterstitial) {
  engine::HouseAds& ads = engine::HouseAds::instance();
  ads.setMode(engine::AdsMode::Normal);
  ads.loadInterstitial();
  engine::GameObject::create("AdController")->addComponent<AdController>();
  GameHelper::gameDataForTests() = GameDataType::GameData::FirstRunDefaults();
  Prompt prompt;
  GameHelper::rateAlert = &prompt;
  GameHelper::UnloadGameScene();
  EXPECT_EQ(ads.showing(), engine::HouseAds::Kind::Interstitial);
  EXPECT_EQ(pacing->_adState, State::Back);
  EXPECT_EQ(prompt.asked, 0);
  for (int i = 0; i < 60 * 4; ++i) {
    ads.update(1 / 60.0f);
    loop->step();
  }
  ads.close();
  EXPECT_EQ(prompt.asked, 1);
  EXPECT_FALSE(pacing->isReady());
  // Within the wait the next leave asks for nothing.
  GameHelper::UnloadGameScene();
  EXPECT_EQ(ads.showing(), engine::HouseAds::Kind::None);
  EXPECT_EQ(prompt.asked, 2);
}

}  // namespace
