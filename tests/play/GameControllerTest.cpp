// The level controller on the real game screen: the clock on the frame
// rules, pausing around layers, the clear with coins and records, the
// trophy notice, restart with and without an interstitial, the next level
// built in place, the hint price and the first-level instructions.
#include <algorithm>
#include <fstream>
#include <limits>

#include "PlayFixture.h"
#include "board/CellScript.h"
#include "board/Maze.h"
#include "engine/gfx/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "hints/HintLine.h"
#include "play/GameNavBar.h"
#include "play/LevelRules.h"
#include "play/gestures/GestureController.h"
#include "play/layers/GameClearLayer.h"
#include "play/layers/HowToPlayLayer.h"
#include "play/layers/RewardLayer.h"

using namespace playtest;
using pEventBus::AdEvent;
using pEventBus::EventBus;
using pEventBus::GameEvent;

namespace {

void Raise(GameEvent::State s) {
  GameEvent e;
  e.state = s;
  EventBus<GameEvent>::Raise(e);
}
void Raise(AdEvent::Type t) {
  AdEvent e;
  e.type = t;
  EventBus<AdEvent>::Raise(e);
}

struct FakeAds : IAdService {
  bool ready = true;
  std::vector<InterstitialReason> asked;
  bool isReady() const override { return ready; }
  void ShowInterstitialAdForBack() override { asked.push_back(InterstitialReason::Back); }
  void ShowInterstitialAd(InterstitialReason r) override { asked.push_back(r); }
};

float HouseAdsCountdown() {
  return engine::HouseAds::kInterstitialCountdown + 0.1f;
}

bool Near(const engine::Color& a, const engine::Color& b) {
  return std::abs(a.r - b.r) < 1e-3f && std::abs(a.g - b.g) < 1e-3f && std::abs(a.b - b.b) < 1e-3f;
}

}  // namespace

struct GameControllerTest : PlayFixture {
  // Steps until the clock shows `tick` ticks (one tick a frame).
  void runToTick(int tick) {
    for (int i = 0; i < 5000 && gc()->_tick < tick; ++i) loop.step();
    ASSERT_EQ(gc()->_tick, tick);
  }
  // Ends the level now with the given clock and stars, as the token does.
  void clearWith(int sec, int score) {
    gc()->_sec = sec;
    gc()->_score = score;
    Raise(GameEvent::State::Clear);
    frames(2);
  }
  void restart() { Raise(GameEvent::State::RestartGame); }
  const GameDataType::CompletedStage* record(const std::string& cat, const std::string& key) {
    auto& m = GameHelper::gameData().Stages[cat].CompletedStage;
    auto it = m.find(key);
    return it == m.end() ? nullptr : &it->second;
  }
};

TEST_F(GameControllerTest, ClockTicksOncePerFrameAndStarsFallAtTheirTicks) {
  ASSERT_GT(start(MazeKind::Grid, 0), 0);
  GameController* g = gc();
  ASSERT_EQ(g->targetSec, 18);
  const int t0 = g->_tick;
  frames(10);
  EXPECT_EQ(g->_tick - t0, 10);  // a 0.01 s timer fires once a frame at 60 frames a second

  runToTick(599);
  EXPECT_EQ(g->_score, 3);
  EXPECT_EQ(g->_sec, 5);
  runToTick(600);
  EXPECT_EQ(g->_score, 2);
  EXPECT_EQ(g->_sec, 6);
  EXPECT_NEAR(g->fill(), 0.6666666f, 1e-6);
  EXPECT_FLOAT_EQ(g->progressBar->fillAmount, g->fill());
  EXPECT_EQ(g->timerText->text(), "00:06");
  frames(7);  // the 0.1 s fade is over
  EXPECT_TRUE(Near(g->star_2->color, g->unstarColor));
  EXPECT_TRUE(Near(g->star_1->color, g->starColor));

  runToTick(1200);
  EXPECT_EQ(g->_score, 2);
  runToTick(1201);
  EXPECT_EQ(g->_score, 1);
  EXPECT_NEAR(g->fill(), 0.3327778f, 1e-6);
  EXPECT_FALSE(g->isWarningSoundPlaying);
  runToTick(1299);
  EXPECT_FALSE(g->isWarningSoundPlaying);
  runToTick(1300);
  EXPECT_TRUE(g->isWarningSoundPlaying);  // the first whole second in the one-star zone
  runToTick(1798);
  EXPECT_EQ(g->_score, 1);
  runToTick(1799);
  EXPECT_EQ(g->_score, 0);
  EXPECT_NEAR(g->fill(), 0.0005556f, 1e-6);
  frames(7);
  EXPECT_TRUE(Near(g->star_0->color, g->unstarColor));

  // A restart puts everything back at once.
  restart();
  EXPECT_EQ(g->_score, 3);
  EXPECT_FALSE(g->isWarningSoundPlaying);
  EXPECT_TRUE(Near(g->star_0->color, g->starColor));
  EXPECT_FLOAT_EQ(g->progressBar->fillAmount, 1.0f);
  EXPECT_LE(g->_tick, 1);
}

// The clock keeps 60 ticks to a second of game time on any display: a
// second of play at 30 or 120 frames a second counts what it does at 60.
TEST_F(GameControllerTest, ClockKeepsItsPaceWhateverTheFrameRate) {
  ASSERT_GT(start(MazeKind::Grid, 0), 0);
  GameController* g = gc();
  for (int fps : {30, 60, 120}) {
    SCOPED_TRACE(fps);
    loop.setDt(1.0f / static_cast<float>(fps));
    const int t0 = g->_tick;
    frames(fps * 2);
    EXPECT_EQ(g->_tick - t0, 120);
  }
  // Ten seconds of game time at 30 frames a second: the third star goes on
  // time, at tick 600.
  restart();
  loop.setDt(1.0f / 30.0f);
  frames(299);
  EXPECT_EQ(g->_score, 3);
  frames(1);
  EXPECT_EQ(g->_tick, 600);
  EXPECT_EQ(g->_score, 2);
  EXPECT_EQ(g->timerText->text(), "00:06");
}

// An advertisement card over the level (here the restart's) holds the clock
// and the token while it is up; the time behind it never costs a star.
TEST_F(GameControllerTest, AnAdvertisementOnTheScreenHoldsTheClockAndTheToken) {
  ASSERT_GT(start(MazeKind::Grid, 0), 0);
  GameController* g = gc();
  engine::HouseAds& ads = engine::HouseAds::instance();
  frames(20);
  ads.loadInterstitial();
  ASSERT_TRUE(ads.showInterstitial());
  const int tick = g->_tick;
  frames(120);
  EXPECT_EQ(g->_tick, tick);
  EXPECT_TRUE(player()->isPaused);
  EXPECT_FALSE(g->isPlayable());
  ads.update(HouseAdsCountdown());
  ads.close();
  ASSERT_EQ(ads.showing(), engine::HouseAds::Kind::None);
  frames(1);
  const int resumed = g->_tick;
  frames(10);
  EXPECT_EQ(g->_tick - resumed, 10);
  EXPECT_FALSE(player()->isPaused);
  EXPECT_TRUE(g->isPlayable());
}

TEST_F(GameControllerTest, EveryLayerPausesOnceAndTheClockRunsOnlyWithNoneUp) {
  ASSERT_GT(start(MazeKind::Grid, 0), 0);
  GameController* g = gc();
  auto ticksOver = [&](int n) {
    const int before = g->_tick;
    frames(n);
    return g->_tick - before;
  };
  Raise(GameEvent::State::ShowSettings);
  EXPECT_EQ(ticksOver(5), 0);
  EXPECT_TRUE(player()->isPaused);
  // The pause layer opened and closed over the settings screen.
  Raise(GameEvent::State::PauseGame);
  Raise(GameEvent::State::ResumeGame);
  EXPECT_EQ(ticksOver(5), 0);
  EXPECT_TRUE(player()->isPaused);
  // A second dismiss of the same layer counts nothing.
  Raise(GameEvent::State::ResumeGame);
  EXPECT_EQ(ticksOver(5), 0);
  Raise(GameEvent::State::DismissSettings);
  EXPECT_EQ(ticksOver(5), 5);
  EXPECT_FALSE(player()->isPaused);
  // Every pair on its own.
  const std::pair<GameEvent::State, GameEvent::State> pairs[] = {
      {GameEvent::State::ShowRewardLayer, GameEvent::State::DismissRewardLayer},
      {GameEvent::State::ShowHowToPlayLayer, GameEvent::State::DismissHowToPlayLayer},
      {GameEvent::State::PauseGame, GameEvent::State::ResumeGame},
      {GameEvent::State::ShowSettings, GameEvent::State::DismissSettings}};
  for (auto [show, dismiss] : pairs) {
    Raise(show);
    Raise(show);
    EXPECT_EQ(ticksOver(3), 0) << int(show);
    Raise(dismiss);
    EXPECT_EQ(ticksOver(3), 3) << int(dismiss);
  }
  EXPECT_FALSE(g->isShowingHowToPlay);
}

TEST_F(GameControllerTest, ClearsPayByTheTableAndKeepTheBestTime) {
  ASSERT_GT(start(MazeKind::Grid, 0), 0);
  auto& data = GameHelper::gameData();
  const int coins0 = data.Coin;

  clearWith(7, 3);
  EXPECT_EQ(data.Coin - coins0, 30);
  ASSERT_NE(record("grid", "1"), nullptr);
  EXPECT_EQ(*record("grid", "1"), (GameDataType::CompletedStage{7, 3}));
  EXPECT_EQ(gc()->navBar->shownCoins(), data.Coin);
  const int t = gc()->_tick;
  frames(5);
  EXPECT_EQ(gc()->_tick, t);  // the clock stands still after a clear

  restart();
  clearWith(6, 3);
  EXPECT_EQ(data.Coin - coins0, 35);
  EXPECT_EQ(*record("grid", "1"), (GameDataType::CompletedStage{6, 3}));

  restart();
  clearWith(9, 2);
  EXPECT_EQ(data.Coin - coins0, 38);
  EXPECT_EQ(*record("grid", "1"), (GameDataType::CompletedStage{6, 3}));

  // What was saved is what the next start reads.
  const int coins = data.Coin;
  GameHelper::ResetForTests();
  GameHelper::LoadGameData();
  EXPECT_EQ(GameHelper::gameData().Coin, coins);
  EXPECT_EQ(*record("grid", "1"), (GameDataType::CompletedStage{6, 3}));
}

TEST_F(GameControllerTest, TrophyNoticeOnEveryTenthFirstClearOnly) {
  // Nine levels of other kinds already cleared.
  auto& data = GameHelper::gameData();
  for (int i = 1; i <= 5; ++i) data.Stages["hex"].CompletedStage[std::to_string(i)] = {10, 3};
  for (int i = 1; i <= 4; ++i) data.Stages["circular"].CompletedStage[std::to_string(i)] = {10, 3};
  ASSERT_GT(start(MazeKind::Grid, 0), 0);
  engine::Services::instance().reset();
  clearWith(5, 3);
  ASSERT_TRUE(engine::Services::instance().notice().has_value());
  EXPECT_EQ(engine::Services::instance().notice()->text, "Congratulation, You've got new trophy!");

  engine::Services::instance().reset();
  restart();
  clearWith(4, 3);  // a repeat clear of the tenth level
  EXPECT_FALSE(engine::Services::instance().notice().has_value());
}

TEST_F(GameControllerTest, RestartWaitsForTheInterstitialWhenOneIsDue) {
  FakeAds ads;
  GameHelper::adService = &ads;
  ASSERT_GT(start(MazeKind::Grid, 0), 0);
  ASSERT_TRUE(playToTarget(2) || true);  // walk a little way
  Player* p = player();
  CellScript* moved = p->currentCell;
  ASSERT_NE(moved, p->firstCell);

  restart();
  ASSERT_EQ(ads.asked.size(), 1u);
  EXPECT_EQ(ads.asked[0], InterstitialReason::Refresh);
  EXPECT_EQ(p->currentCell, moved);  // not yet
  frames(30);
  EXPECT_GE(gc()->_tick, 30);  // the clock runs on under the advertisement
  Raise(AdEvent::Type::InterstitialAdCompleted);
  EXPECT_LE(gc()->_tick, 1);  // the time in the advertisement does not count
  Raise(AdEvent::Type::InterstitialAdRefreshCompleted);
  EXPECT_EQ(p->currentCell, p->firstCell);
  frames(3);
  EXPECT_TRUE(gc()->isPlayable());

  // Not ready: at once, without asking.
  ads.ready = false;
  playToTarget(2);
  restart();
  EXPECT_EQ(ads.asked.size(), 1u);
  EXPECT_EQ(p->currentCell, p->firstCell);
  EXPECT_TRUE(gc()->isPlayable());
}

TEST_F(GameControllerTest, GoToNextBuildsTheNextLevelInPlace) {
  for (MazeKind kind : {MazeKind::Hex, MazeKind::Grid, MazeKind::Circular}) {
    SCOPED_TRACE(CategoryOf(kind));
    ASSERT_GT(start(kind, 0), 0);
    GameController* g = gc();
    ASSERT_TRUE(playToTarget());
    frames(120);
    auto* clear = engine::GameObject::findInLoadedScenes("GameClearLayer", true)
                      ->getComponent<GameClearLayer>();
    ASSERT_TRUE(clear->isShown());
    clear->nextButton->click();
    EXPECT_FALSE(clear->isShown());
    EXPECT_EQ(g->stageText->text(), "LEVEL 2");
    int f = 0;
    while (!g->isPlayable() && f < 60) {
      loop.step();
      ++f;
    }
    ASSERT_TRUE(g->isPlayable());
    EXPECT_EQ(gc(), g);  // the same controller, the same screen
    EXPECT_EQ(g->gameIdx, 1);
    EXPECT_EQ(g->targetSec, LevelRules::TargetSec(kind, 1));
    EXPECT_EQ(engine::GameObject::findInLoadedScenes("Boards")->childCount(), 1u);
    EXPECT_LE(g->_tick, 2);
    EXPECT_EQ(g->_score, 3);
    EXPECT_TRUE(playToTarget());
    frames(120);
    EXPECT_NE(record(CategoryOf(kind), "2"), nullptr);
    pEventBus::EventBus<pEventBus::ScreenEvent>::Raise(
        {pEventBus::ScreenEvent::Mode::StageSelectFromMazeGame});
    frames(2);
  }
}

// The clear rests the token; leaving for the list and opening another level
// of the same kind must wake it, or it never takes a swipe again.
TEST_F(GameControllerTest, ALevelOpenedAgainAfterAClearTakesSwipes) {
  for (MazeKind kind : {MazeKind::Grid, MazeKind::Hex, MazeKind::Circular}) {
    SCOPED_TRACE(CategoryOf(kind));
    ASSERT_GT(start(kind, 0), 0);
    ASSERT_TRUE(playToTarget());
    frames(120);
    pEventBus::EventBus<pEventBus::ScreenEvent>::Raise(
        {pEventBus::ScreenEvent::Mode::StageSelectFromMazeGame});
    frames(2);
    ASSERT_GT(start(kind, 1), 0);
    EXPECT_FALSE(player()->isPaused);
    EXPECT_TRUE(playToTarget());
    frames(120);
    EXPECT_NE(record(CategoryOf(kind), "2"), nullptr);
    pEventBus::EventBus<pEventBus::ScreenEvent>::Raise(
        {pEventBus::ScreenEvent::Mode::StageSelectFromMazeGame});
    frames(2);
  }
}

TEST_F(GameControllerTest, HintCostsOneHundredAndTooFewCoinsOpenTheRewardLayer) {
  GameHelper::gameData().Coin = 99;
  ASSERT_GT(start(MazeKind::Grid, 0), 0);
  GameController* g = gc();
  g->OnHintButton();
  frames(2);
  auto* reward = engine::GameObject::findInLoadedScenes("RewardLayer", true);
  ASSERT_TRUE(reward->activeInHierarchy());
  EXPECT_TRUE(g->isShowingRewaredAd);
  EXPECT_TRUE(g->pauseReasons() & GameController::kReward);
  EXPECT_EQ(GameHelper::gameData().Coin, 99);
  // Watched to the end: 50 coins, counted up on the bar.
  reward->getComponent<RewardLayer>()->Dismiss();
  Raise(AdEvent::Type::RewardCompleted);
  EXPECT_EQ(GameHelper::gameData().Coin, 149);
  EXPECT_FALSE(g->isShowingRewaredAd);
  frames(40);
  EXPECT_EQ(g->navBar->shownCoins(), 149);
  EXPECT_TRUE(g->isPlayable());
  // Now it charges.
  g->OnHintButton();
  EXPECT_EQ(GameHelper::gameData().Coin, 49);
  frames(30);
  EXPECT_EQ(g->navBar->shownCoins(), 49);
  EXPECT_FALSE(reward->activeInHierarchy());
}

// With no route from the token to the target there is no hint to show, and
// the button takes no coins for it (nor offers a video for more).
TEST_F(GameControllerTest, NoRouteNoHintAndNoCharge) {
  GameHelper::gameData().Coin = 300;
  ASSERT_GT(start(MazeKind::Grid, 0), 0);
  GameController* g = gc();
  ASSERT_NE(g->maze, nullptr);
  for (CellScript* c : g->maze->boardCells)
    for (Wall w : {Wall::L, Wall::R, Wall::T, Wall::B}) c->SetWallOpen(w, false);
  g->OnHintButton();
  frames(30);
  EXPECT_EQ(GameHelper::gameData().Coin, 300);
  EXPECT_EQ(g->navBar->shownCoins(), 300);
  EXPECT_FALSE(g->isShowingRewaredAd);
  GameHelper::gameData().Coin = 0;
  g->OnHintButton();
  EXPECT_FALSE(g->isShowingRewaredAd);
}

// A balance near the top of what the save holds: a clear's coins and a
// reward's 50 stop at the top instead of wrapping round to a negative total,
// in the save, the badge and what the next start reads.
TEST_F(GameControllerTest, CoinsStopAtTheLargestTotal) {
  constexpr int kTop = std::numeric_limits<std::int32_t>::max();
  ASSERT_GT(start(MazeKind::Grid, 0), 0);
  auto& data = GameHelper::gameData();
  data.Coin = kTop - 10;
  gc()->navBar->SetCoins(data.Coin);
  clearWith(7, 3);  // 30 coins
  EXPECT_EQ(data.Coin, kTop);
  EXPECT_EQ(gc()->navBar->shownCoins(), kTop);

  restart();
  frames(2);
  data.Coin = kTop - 20;
  gc()->navBar->SetCoins(data.Coin);
  Raise(AdEvent::Type::RewardCompleted);  // 50 coins
  EXPECT_EQ(data.Coin, kTop);
  for (int i = 0; i < 40; ++i) {
    frames(1);
    ASSERT_GE(gc()->navBar->shownCoins(), kTop - 20) << "counted up through a negative number";
  }
  EXPECT_EQ(gc()->navBar->shownCoins(), kTop);

  GameHelper::ResetForTests();
  GameHelper::LoadGameData();
  EXPECT_EQ(GameHelper::gameData().Coin, kTop);
}

// The reward layer closes under the video it asks for; the clock must not run
// while the player watches it, or the video would cost stars.
TEST_F(GameControllerTest, TheClockWaitsWhileTheRewardedVideoPlays) {
  for (const auto end : {AdEvent::Type::RewardCompleted, AdEvent::Type::RewardSkipped}) {
    SCOPED_TRACE(end == AdEvent::Type::RewardCompleted ? "watched" : "skipped");
    engine::HouseAds::instance().reset();
    GameHelper::gameData().Coin = 0;
    ASSERT_GT(start(MazeKind::Grid, 0), 0);
    GameController* g = gc();
    g->OnHintButton();
    frames(2);
    auto* reward = engine::GameObject::findInLoadedScenes("RewardLayer", true);
    ASSERT_TRUE(reward->activeInHierarchy());
    engine::HouseAds::instance().loadRewarded();
    reward->getComponent<RewardLayer>()->rewardButton->onClick();
    frames(5);
    ASSERT_EQ(engine::HouseAds::instance().showing(), engine::HouseAds::Kind::Rewarded);
    ASSERT_FALSE(reward->activeInHierarchy());
    const int tick = g->_tick;
    frames(120);
    EXPECT_EQ(g->_tick, tick);
    EXPECT_FALSE(g->isPlayable());
    engine::HouseAds::instance().reset();  // the card goes; the bridge reports how it ended
    Raise(end);
    frames(10);
    EXPECT_GT(g->_tick, tick);
    EXPECT_TRUE(g->isPlayable());
    pEventBus::EventBus<pEventBus::ScreenEvent>::Raise(
        {pEventBus::ScreenEvent::Mode::StageSelectFromMazeGame});
    frames(2);
  }
}

TEST_F(GameControllerTest, FirstLevelEverShowsTheInstructionsAndHoldsTheClock) {
  ASSERT_EQ(start(MazeKind::Grid, 0, /*seenHowTo=*/false, 30), -1);
  GameController* g = gc();
  auto* how = engine::GameObject::findInLoadedScenes("HowToPlayLayer", true);
  ASSERT_TRUE(how->activeInHierarchy());
  EXPECT_TRUE(g->isShowingHowToPlay);
  EXPECT_EQ(g->_tick, 0);
  EXPECT_TRUE(GameHelper::gameData().IsShowHowToPlay);
  how->getComponent<HowToPlayLayer>()->Dismiss();
  frames(5);
  EXPECT_TRUE(g->isPlayable());
  EXPECT_GT(g->_tick, 0);

  // The next start does not show it again.
  pEventBus::EventBus<pEventBus::ScreenEvent>::Raise(
      {pEventBus::ScreenEvent::Mode::StageSelectFromMazeGame});
  frames(2);
  EXPECT_GT(start(MazeKind::Grid, 1, /*seenHowTo=*/false), 0);
  EXPECT_FALSE(how->activeInHierarchy());
}

TEST_F(GameControllerTest, ClearAtTheFittedSizeShowsTheClearLayerAtOnce) {
  ASSERT_GT(start(MazeKind::Circular, 0), 0);
  GameController* g = gc();
  auto* clear = engine::GameObject::findInLoadedScenes("GameClearLayer", true)
                    ->getComponent<GameClearLayer>();
  clearWith(3, 3);
  EXPECT_FLOAT_EQ(g->lastReturnDuration(), 0.0f);
  EXPECT_TRUE(clear->isShown());

  // Zoomed in to a tenth: one second back, the layer half a second later.
  restart();
  clear->Dismiss();
  const float def = g->gestureController->defaultCameraSize();
  g->mainCamera->orthographicSize = 0.1f * def;
  clearWith(3, 3);
  EXPECT_FLOAT_EQ(g->lastReturnDuration(), 1.0f);
  frames(55);
  EXPECT_FALSE(clear->isShown());
  frames(40);
  EXPECT_TRUE(clear->isShown());
  EXPECT_NEAR(g->mainCamera->orthographicSize, def, 1e-4);
}
