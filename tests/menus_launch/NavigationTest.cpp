#include <vector>

#include "LaunchFixture.h"
#include "ads/AdHelper.h"
#include "engine/gfx/Camera.h"
#include "engine/gfx/RectTransform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/ParticleEmitter.h"
#include "foundation/ScreenEvent.h"
#include "menus/MenuScreens.h"
#include "menus/NavigationBar.h"
#include "menus/RateAlert.h"
#include "menus/SettingsCanvas.h"
#include "play/GameScreen.h"
#include "play/PlayServices.h"
#include "play/layers/GameEndLayer.h"
#include "play/layers/HowToPlayLayer.h"

namespace launchtest {
namespace {

using pEventBus::EventBus;
using pEventBus::ScreenEvent;
using Mode = ScreenEvent::Mode;
using Scene = GameHelper::GameScene;
using Key = LaunchViewController::BackKeyAction;
using Bar = NavigationBar::BackAction;

struct ScreenLog : pEventBus::IEventReceiver<ScreenEvent> {
  std::vector<Mode> modes;
  ScreenLog() { EventBus<>::Register(this); }
  ~ScreenLog() override { EventBus<>::UnRegister(this); }
  void OnEvent(const ScreenEvent& e) override { modes.push_back(e.mode); }
};

void raise(Mode m) {
  EventBus<ScreenEvent>::Raise({m});
}

// The back key's and the bar back button's rows of the navigation table.
TEST(NavigationTable, BackKeyAndBarBackButtonByScreen) {
  const struct {
    Scene scene;
    bool endLayer;
    Key key;
    Bar bar;
  } rows[] = {
      {Scene::Launch, false, Key::OpenEndLayer, Bar::OpenEndLayer},
      {Scene::Launch, true, Key::CloseEndLayer, Bar::OpenEndLayer},
      {Scene::Trophy, false, Key::RaiseLaunch, Bar::RaiseLaunch},
      {Scene::MazeTypeSelect, false, Key::RaiseLaunch, Bar::RaiseLaunch},
      {Scene::StageSelect, false, Key::RaiseMazeTypeSelect, Bar::RaiseMazeTypeSelect},
      {Scene::GridGame, false, Key::LeaveLevel, Bar::OpenPauseLayer},
      {Scene::HexGame, false, Key::LeaveLevel, Bar::OpenPauseLayer},
      {Scene::CircularGame, true, Key::LeaveLevel, Bar::OpenPauseLayer},
  };
  for (const auto& r : rows) {
    EXPECT_EQ(LaunchViewController::BackKeyActionFor(r.scene, r.endLayer), r.key)
        << static_cast<int>(r.scene);
    EXPECT_EQ(NavigationBar::BackActionFor(r.scene), r.bar) << static_cast<int>(r.scene);
  }
}

using LaunchNavigation = LaunchFixture;

TEST_F(LaunchNavigation, CreatedAsTheLaunchScreen) {
  LaunchViewController* lvc = openLaunch();
  ASSERT_NE(lvc, nullptr);
  EXPECT_EQ(GameHelper::currentScene, Scene::Launch);
  EXPECT_EQ(lvc->trophyText->text(), "LEVEL (0/600)");
  EXPECT_EQ(lvc->navigationBar->coinText->text(), std::to_string(GameHelper::gameData().Coin));
  EXPECT_FALSE(lvc->navigationBar->background->enabled());
  EXPECT_TRUE(lvc->mainPanel->activeInHierarchy());
  for (engine::Canvas* c :
       {lvc->trophyCanvas, lvc->mazeTypeSelectCanvas, lvc->stageSelectCanvas, lvc->bottomAdCanvas})
    EXPECT_FALSE(drawn(c)) << c->name();
  EXPECT_EQ(GameHelper::settingsCanvas, lvc->settingsCanvas);
  EXPECT_TRUE(lvc->settingsObject->isKeptAlive());
  EXPECT_EQ(GameHelper::rateAlert, lvc->rateAlert);
  EXPECT_FALSE(lvc->trophyImage->enabled()) << "no trophy on a first run";
}

TEST_F(LaunchNavigation, TrophyLabelCountsAllThreeKinds) {
  auto& stages = GameHelper::gameData().Stages;
  stages["grid"].CompletedStage["1"] = {10, 3};
  stages["grid"].CompletedStage["2"] = {12, 2};
  stages["circular"].CompletedStage["1"] = {30, 1};
  LaunchViewController* lvc = openLaunch();
  EXPECT_EQ(lvc->trophyText->text(), "LEVEL (3/600)");
  engine::Services::instance().setLanguageOverride(engine::Language::Japanese);
  lvc->UpdateTrophyLabel();
  EXPECT_EQ(lvc->trophyText->text(), "レベル (3/600)");
}

// The dotted outline of a trophy to come stands in the trophy's place only
// while the player has none.
TEST_F(LaunchNavigation, TrophyOutlineOnlyWithoutATrophy) {
  PlayServices::Ensure();  // the trophy pictures, as the splash makes them
  LaunchViewController* lvc = openLaunch();
  ASSERT_NE(lvc->trophyFrame, nullptr);
  EXPECT_TRUE(lvc->trophyFrame->enabled());
  EXPECT_FALSE(lvc->trophyImage->enabled());
  auto& stages = GameHelper::gameData().Stages;
  for (int i = 1; i <= 10; ++i) stages["grid"].CompletedStage[std::to_string(i)] = {10, 3};
  lvc->ShowTrophyPicture();
  EXPECT_TRUE(lvc->trophyImage->enabled());
  EXPECT_FALSE(lvc->trophyFrame->enabled());
}

// Start button, trophies, the maze types and the stage list, and back again
// with the back key, the way a player walks through the menus.
TEST_F(LaunchNavigation, ButtonsAndBackKeyWalkTheMenus) {
  LaunchViewController* lvc = openLaunch();
  ScreenLog log;

  lvc->startButton->click();
  EXPECT_EQ(log.modes, std::vector<Mode>{Mode::MazeTypeSelect});
  EXPECT_EQ(GameHelper::currentScene, Scene::MazeTypeSelect);
  EXPECT_TRUE(drawn(lvc->mazeTypeSelectCanvas));
  EXPECT_FALSE(lvc->mainPanel->activeSelf());
  EXPECT_TRUE(lvc->navigationBar->background->enabled());

  // A kind button sets the category and raises StageSelect.
  GameHelper::currentCategory = "hex";
  raise(Mode::StageSelect);
  EXPECT_EQ(GameHelper::currentScene, Scene::StageSelect);
  EXPECT_TRUE(drawn(lvc->stageSelectCanvas));
  EXPECT_TRUE(drawn(lvc->bottomAdCanvas));
  EXPECT_FALSE(drawn(lvc->mazeTypeSelectCanvas));

  log.modes.clear();
  backKey();  // the stage list goes back to the maze types, not to the launch screen
  EXPECT_EQ(log.modes, std::vector<Mode>{Mode::MazeTypeSelect});
  EXPECT_EQ(GameHelper::currentScene, Scene::MazeTypeSelect);
  EXPECT_FALSE(drawn(lvc->stageSelectCanvas));
  EXPECT_FALSE(drawn(lvc->bottomAdCanvas));

  backKey();
  EXPECT_EQ(GameHelper::currentScene, Scene::Launch);
  EXPECT_TRUE(lvc->mainPanel->activeSelf());
  EXPECT_FALSE(drawn(lvc->mazeTypeSelectCanvas));
  EXPECT_FALSE(lvc->navigationBar->background->enabled());

  lvc->trophyButton->click();
  EXPECT_EQ(GameHelper::currentScene, Scene::Trophy);
  EXPECT_TRUE(drawn(lvc->trophyCanvas));
  backKey();
  EXPECT_EQ(GameHelper::currentScene, Scene::Launch);
  EXPECT_FALSE(drawn(lvc->trophyCanvas));

  // On the launch screen the back key opens the end layer, a second press closes it.
  log.modes.clear();
  backKey();
  EXPECT_TRUE(GameHelper::isShowEndLayer);
  EXPECT_TRUE(find("GameEndLayer")->activeInHierarchy());
  backKey();
  EXPECT_FALSE(GameHelper::isShowEndLayer);
  EXPECT_TRUE(log.modes.empty());
  EXPECT_EQ(GameHelper::currentScene, Scene::Launch);
}

// An open settings screen or rating prompt takes the back key first: it
// closes, and the screen under it stays where it is.
TEST_F(LaunchNavigation, BackKeyClosesAnOpenPopUpFirst) {
  LaunchViewController* lvc = openLaunch();
  auto* settings = dynamic_cast<SettingsCanvas*>(lvc->settingsCanvas);
  auto* rate = dynamic_cast<RateAlert*>(lvc->rateAlert);
  ASSERT_NE(settings, nullptr);
  ASSERT_NE(rate, nullptr);
  ScreenLog log;
  for (Mode screen : {Mode::Launch, Mode::Trophy, Mode::MazeTypeSelect, Mode::StageSelect}) {
    SCOPED_TRACE(static_cast<int>(screen));
    raise(screen);
    const Scene here = GameHelper::currentScene;
    settings->Show();
    loop->seconds(0.6);
    ASSERT_EQ(settings->state(), SettingsCanvas::State::Open);
    log.modes.clear();
    backKey();
    EXPECT_EQ(settings->state(), SettingsCanvas::State::Closing);
    EXPECT_TRUE(log.modes.empty());
    EXPECT_EQ(GameHelper::currentScene, here);
    EXPECT_FALSE(GameHelper::isShowEndLayer);
    loop->seconds(0.6);
    EXPECT_EQ(settings->state(), SettingsCanvas::State::Closed);
  }

  // Back on the stage list from a tenth cleared level: the prompt is up; the
  // back key answers "not now" and the list stays.
  auto& done = GameHelper::gameData().Stages["grid"].CompletedStage;
  for (int i = 1; i <= 10; ++i) done[std::to_string(i)] = {10, 3};
  GameHelper::gameData().IsRated = "no";
  rate->ShowWhenReady();
  ASSERT_EQ(rate->state(), RateAlert::State::Opening);
  log.modes.clear();
  backKey();
  EXPECT_EQ(rate->state(), RateAlert::State::Closing);
  EXPECT_EQ(GameHelper::gameData().IsRated, std::optional<std::string>("later_0"));
  EXPECT_TRUE(log.modes.empty());
  EXPECT_EQ(GameHelper::currentScene, Scene::StageSelect);
  loop->seconds(0.5);

  // With nothing open the key does the screen's own step again.
  backKey();
  EXPECT_EQ(log.modes, std::vector<Mode>{Mode::MazeTypeSelect});
}

TEST_F(LaunchNavigation, BarButtonsFollowTheCurrentScreen) {
  LaunchViewController* lvc = openLaunch();
  NavigationBar* bar = lvc->navigationBar;
  ScreenLog log;
  bar->backButton->click();
  EXPECT_TRUE(GameHelper::isShowEndLayer);
  bar->backButton->click();  // opening twice leaves it open
  EXPECT_TRUE(GameHelper::isShowEndLayer);
  lvc->gameEndLayer->Dismiss();

  raise(Mode::Trophy);
  log.modes.clear();
  bar->backButton->click();
  raise(Mode::StageSelect);
  bar->backButton->click();
  EXPECT_EQ(log.modes, (std::vector<Mode>{Mode::Launch, Mode::StageSelect, Mode::MazeTypeSelect}));

  // The settings button opens the published settings screen.
  struct Settings : ISettingsScreen {
    int shown = 0;
    engine::Color lineColorButtonColor(int) const override { return {}; }
    void Show() override { ++shown; }
    void SetCamera(engine::Camera*) override {}
  } settings;
  GameHelper::settingsCanvas = &settings;
  bar->settingsButton->click();
  EXPECT_EQ(settings.shown, 1);
  GameHelper::settingsCanvas = nullptr;
}

// Every row of the screen-event table: what is drawn, what is switched on,
// which screen is current.
TEST_F(LaunchNavigation, ScreenEventsIntoAndOutOfAGame) {
  LaunchViewController* lvc = openLaunch();
  engine::Canvas* barCanvas = engine::Canvas::of(lvc->navigationBar->gameObject());
  engine::GameObject* sun = SplashScreenSet::MakeSunShines();
  lvc->sunShines = sun;
  raise(Mode::Launch);
  EXPECT_TRUE(sun->activeSelf());
  EXPECT_TRUE(sun->getComponentInChildren<engine::ui::ParticleEmitter>()->isPlaying());

  raise(Mode::StageSelect);
  EXPECT_FALSE(sun->activeSelf());
  const struct {
    Mode mode;
    Scene scene;
  } starts[] = {{Mode::StartGridGame, Scene::GridGame},
                {Mode::StartHexGame, Scene::HexGame},
                {Mode::StartCircularGame, Scene::CircularGame}};
  for (const auto& s : starts) {
    lvc->settingsObject->setActive(false);
    raise(s.mode);
    EXPECT_EQ(GameHelper::currentScene, s.scene);
    EXPECT_TRUE(GameHelper::IsGameScene());
    EXPECT_TRUE(lvc->settingsObject->activeSelf());
    EXPECT_FALSE(lvc->mainCamera->gameObject()->activeSelf());
    EXPECT_FALSE(drawn(barCanvas));
    for (engine::Canvas* c : {lvc->trophyCanvas, lvc->mazeTypeSelectCanvas, lvc->stageSelectCanvas,
                              lvc->bottomAdCanvas})
      EXPECT_FALSE(drawn(c)) << c->name();
    EXPECT_FALSE(lvc->mainPanel->activeSelf());

    GameHelper::gameData().Coin = 345;
    raise(Mode::StageSelectFromMazeGame);
    EXPECT_EQ(GameHelper::currentScene, Scene::StageSelect);
    EXPECT_TRUE(lvc->mainCamera->gameObject()->activeSelf());
    EXPECT_TRUE(drawn(barCanvas));
    EXPECT_TRUE(drawn(lvc->stageSelectCanvas));
    EXPECT_TRUE(drawn(lvc->bottomAdCanvas));
    EXPECT_TRUE(lvc->navigationBar->background->enabled());
    EXPECT_EQ(lvc->navigationBar->coinText->text(), "345");
    EXPECT_FALSE(sun->activeSelf());
  }
}

// The back key during a level leaves it once, with or without an
// interstitial; an open layer (the first level's instructions) closes on the
// first press and the level is left on the next.
TEST_F(LaunchNavigation, BackKeyInALevelLeavesForTheStageListOnce) {
  GameScreen::Register(eng->scenes());
  LaunchViewController* lvc = openLaunch();
  loop->seconds(0.2);
  ASSERT_NE(eng->scenes().getScene("Game"), nullptr);
  AdHelper* pacing = AdHelper::Instance();
  for (bool withAd : {false, true}) {
    if (withAd) pacing->_tick();
    if (!withAd) pacing->StartTimer();
    engine::HouseAds::instance().loadInterstitial();
    GameScreen::StartLevel(*eng, MazeKind::Hex, 0);
    loop->seconds(0.5);
    ASSERT_EQ(GameHelper::currentScene, Scene::HexGame);
    ScreenLog log;
    auto* how = find("HowToPlayLayer")->getComponent<HowToPlayLayer>();
    if (how->isShown()) {
      backKey();
      loop->seconds(0.2);
      EXPECT_TRUE(log.modes.empty());
      EXPECT_FALSE(how->isShown());
      EXPECT_EQ(GameHelper::currentScene, Scene::HexGame);
    }
    backKey();
    loop->seconds(0.2);
    EXPECT_EQ(log.modes, std::vector<Mode>{Mode::StageSelectFromMazeGame}) << withAd;
    EXPECT_EQ(engine::HouseAds::instance().showing() == engine::HouseAds::Kind::Interstitial,
              withAd);
    engine::HouseAds::instance().reset();
    EXPECT_EQ(GameHelper::currentScene, Scene::StageSelect);
    EXPECT_TRUE(drawn(lvc->stageSelectCanvas));
    EXPECT_EQ(eng->scenes().activeScene()->name(), "Launch");
  }
}

// Leaving a level reopens the menus on the maze types when the launch set is
// made again while the stage list was current.
TEST_F(LaunchNavigation, MadeWhileOnTheStageListOpensTheMazeTypes) {
  GameHelper::currentScene = Scene::StageSelect;
  LaunchViewController* lvc = openLaunch();
  EXPECT_EQ(GameHelper::currentScene, Scene::MazeTypeSelect);
  EXPECT_TRUE(drawn(lvc->mazeTypeSelectCanvas));
  EXPECT_TRUE(lvc->navigationBar->background->enabled());
}

// The game set is loaded on top 0.1 s after the launch set starts.
TEST_F(LaunchNavigation, GameSetLoadedOnTopAfterATenthOfASecond) {
  int built = 0;
  eng->scenes().registerScene("Game", [&](engine::Scene&) { ++built; });
  openLaunch();
  loop->frames(3);
  EXPECT_EQ(built, 0);
  loop->frames(6);
  EXPECT_EQ(built, 1);
  EXPECT_NE(eng->scenes().getScene("Game"), nullptr);
  EXPECT_EQ(eng->scenes().activeScene()->name(), "Launch");
  loop->frames(60);
  EXPECT_EQ(built, 1);
}

// Reachability at start-up and whenever focus comes back. Offline (--offline),
// nothing is asked for, as where advertisements come from a network.
TEST_F(LaunchNavigation, BannerAndAdvertisementsFollowTheNetwork) {
  engine::HouseAds& ads = engine::HouseAds::instance();
  engine::Services& services = engine::Services::instance();
  services.setOffline(true);
  LaunchViewController* lvc = openLaunch();
  EXPECT_FALSE(GameHelper::isNetworkAvailable);
  EXPECT_FALSE(ads.isBannerShown());
  EXPECT_FALSE(ads.isInterstitialLoaded());
  EXPECT_FALSE(ads.isRewardedReady());

  eng->notifyApplicationFocus(true);  // still offline
  EXPECT_FALSE(ads.isBannerShown());

  services.setOffline(false);
  eng->notifyApplicationFocus(true);
  EXPECT_TRUE(GameHelper::isNetworkAvailable);
  EXPECT_TRUE(ads.isBannerShown());
  EXPECT_TRUE(ads.isInterstitialLoaded());
  EXPECT_TRUE(ads.isRewardedReady());

  // While the network stays, focus asks for nothing again.
  ads.reset();
  eng->notifyApplicationFocus(true);
  EXPECT_FALSE(ads.isBannerShown());
  EXPECT_FALSE(ads.isInterstitialLoaded());

  services.setOffline(true);
  eng->notifyApplicationFocus(true);
  EXPECT_FALSE(GameHelper::isNetworkAvailable);

  // The strip behind the banner follows the banner's height: 41 dp.
  auto* strip = lvc->bottomStrip->getComponent<engine::RectTransform>();
  EXPECT_NEAR(strip->sizeDelta.y, GameHelper::GetBannerHeight(420, 2340), 0.01);
}

// The house advertisements are the game's own: a machine without a network
// interface shows them all the same.
TEST_F(LaunchNavigation, HouseAdvertisementsNeedNoNetworkInterface) {
  platform.network = false;
  openLaunch();
  EXPECT_TRUE(engine::HouseAds::instance().isBannerShown());
  EXPECT_TRUE(engine::HouseAds::instance().isInterstitialLoaded());
  EXPECT_TRUE(engine::HouseAds::instance().isRewardedReady());
}

TEST_F(LaunchNavigation, OnlineAtStartUpTheBannerShowsAtOnce) {
  openLaunch();
  EXPECT_TRUE(GameHelper::isNetworkAvailable);
  EXPECT_TRUE(engine::HouseAds::instance().isBannerShown());
  EXPECT_TRUE(engine::HouseAds::instance().isInterstitialLoaded());
}

}  // namespace
}  // namespace launchtest
