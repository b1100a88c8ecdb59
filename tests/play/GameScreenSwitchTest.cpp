// What the game screen switches on and off between game modes, a level file
// that cannot be played, and the music holder's rules.
#include <fstream>

#include "PlayFixture.h"
#include "engine/audio/AudioDevice.h"
#include "engine/audio/NullAudioDevice.h"
#include "engine/audio/SoundSource.h"
#include "foundation/GameEvent.h"
#include "play/PlayServices.h"
#include "play/SoundController.h"
#include "play/layers/GamePauseLayer.h"
#include "play/layers/HowToPlayLayer.h"
#include "play/layers/RewardLayer.h"

using namespace playtest;
using pEventBus::EventBus;
using pEventBus::ScreenEvent;

namespace {
void Screen(ScreenEvent::Mode m) {
  EventBus<ScreenEvent>::Raise({m});
}
}  // namespace

using GameScreenSwitch = PlayFixture;

TEST_F(GameScreenSwitch, OnlyTheKindBeingPlayedIsSwitchedOn) {
  ASSERT_GT(start(MazeKind::Grid, 0), 0);
  GameSceneController* s = gsc();
  EXPECT_TRUE(s->gridPlayer->activeInHierarchy());
  EXPECT_FALSE(s->hexPlayer->activeInHierarchy());
  EXPECT_FALSE(s->minimapCamera->gameObject()->activeSelf());

  // Menu screen events change nothing here.
  for (auto m : {ScreenEvent::Mode::Launch, ScreenEvent::Mode::Trophy,
                 ScreenEvent::Mode::MazeTypeSelect, ScreenEvent::Mode::StageSelect}) {
    Screen(m);
    frames(1);
    EXPECT_TRUE(s->screenOn());
    EXPECT_TRUE(gc()->isPlayable());
  }

  // Leaving with the pause layer open closes it; the board goes.
  auto* pause = engine::GameObject::findInLoadedScenes("GamePauseLayer", true)
                    ->getComponent<GamePauseLayer>();
  pause->Show();
  Screen(ScreenEvent::Mode::StageSelectFromMazeGame);
  frames(2);
  EXPECT_FALSE(s->screenOn());
  EXPECT_EQ(s->maze, nullptr);
  EXPECT_FALSE(pause->isShown());
  EXPECT_EQ(engine::GameObject::findInLoadedScenes("Boards", true)->childCount(), 0u);
  EXPECT_FALSE(s->gameController->activeSelf());

  // Another kind: only its builder and token; the grid token is reset and deaf.
  ASSERT_GT(start(MazeKind::Hex, 3), 0);
  EXPECT_FALSE(s->gridPlayer->activeInHierarchy());
  EXPECT_FALSE(s->gridPlayer->getComponent<SwipeManager>()->enabled());
  EXPECT_EQ(s->gridPlayer->getComponent<Player>()->currentCell, nullptr);
  EXPECT_TRUE(s->hexPlayer->activeInHierarchy());
  EXPECT_FALSE(s->gridMazeGenerator->activeSelf());
  EXPECT_TRUE(s->hexMazeGenerator->activeSelf());
  EXPECT_EQ(gc()->pauseReasons(), 0u);  // not left paused behind the closed layer
  EXPECT_TRUE(playToTarget());
}

namespace {
// Counts the layers' show and dismiss events.
struct LayerEvents : pEventBus::IEventReceiver<pEventBus::GameEvent> {
  int howToShown = 0, howToDismissed = 0, rewardShown = 0, rewardDismissed = 0;
  LayerEvents() { EventBus<>::Register(this); }
  ~LayerEvents() override { EventBus<>::UnRegister(this); }
  void OnEvent(const pEventBus::GameEvent& e) override {
    using S = pEventBus::GameEvent::State;
    howToShown += e.state == S::ShowHowToPlayLayer;
    howToDismissed += e.state == S::DismissHowToPlayLayer;
    rewardShown += e.state == S::ShowRewardLayer;
    rewardDismissed += e.state == S::DismissRewardLayer;
  }
};
}  // namespace

// Leaving with the how-to-play or the reward layer open closes it through its
// own dismiss: nothing of it stays on over the menus (its backdrop would take
// their taps), each show is matched by one dismiss, and the next level runs.
TEST_F(GameScreenSwitch, LeavingClosesTheHowToPlayAndRewardLayers) {
  LayerEvents events;
  ASSERT_EQ(start(MazeKind::Grid, 0, /*seenHowTo=*/false, 30), -1);
  GameSceneController* s = gsc();
  auto* how = engine::GameObject::findInLoadedScenes("HowToPlayLayer", true)
                  ->getComponent<HowToPlayLayer>();
  auto* reward =
      engine::GameObject::findInLoadedScenes("RewardLayer", true)->getComponent<RewardLayer>();
  ASSERT_TRUE(how->isShown());
  EXPECT_EQ(events.howToShown, 1);

  Screen(ScreenEvent::Mode::StageSelectFromMazeGame);
  frames(2);
  EXPECT_FALSE(s->screenOn());
  EXPECT_FALSE(how->gameObject()->activeSelf());
  EXPECT_FALSE(how->isShown());
  EXPECT_EQ(events.howToDismissed, 1);
  EXPECT_FALSE(s->gestureController->activeSelf())
      << "the layer's dismiss must not bring the gestures back";
  EXPECT_FALSE(s->gridPlayer->activeSelf());

  ASSERT_GT(start(MazeKind::Grid, 1), 0);
  EXPECT_EQ(gc()->pauseReasons(), 0u);
  EXPECT_FALSE(gc()->isShowingHowToPlay);

  reward->Show();
  frames(2);
  ASSERT_TRUE(reward->isShown());
  EXPECT_NE(gc()->pauseReasons() & GameController::kReward, 0u);
  Screen(ScreenEvent::Mode::StageSelectFromMazeGame);
  frames(2);
  EXPECT_FALSE(reward->gameObject()->activeSelf());
  EXPECT_FALSE(reward->isShown());
  EXPECT_EQ(events.rewardShown, 1);
  EXPECT_EQ(events.rewardDismissed, 1);

  // Leaving with neither open dismisses nothing.
  ASSERT_GT(start(MazeKind::Hex, 2), 0);
  EXPECT_EQ(gc()->pauseReasons(), 0u);
  Screen(ScreenEvent::Mode::StageSelectFromMazeGame);
  frames(2);
  EXPECT_EQ(events.howToDismissed, 1);
  EXPECT_EQ(events.rewardDismissed, 1);
  ASSERT_GT(start(MazeKind::Circular, 3), 0);
  EXPECT_TRUE(playToTarget());
}

TEST_F(GameScreenSwitch, ALevelThatCannotBeReadSaysSoAndGoesBack) {
  namespace fs = std::filesystem;
  const fs::path assets = fs::path(dataDir) / "assets";
  fs::create_directories(assets / "mazes" / "grid");
  fs::copy_file(fs::path(TM_SOURCE_ASSETS) / "game.json", assets / "game.json");
  std::ofstream(assets / "mazes" / "grid" / "maze_grid_0.json") << "{\"levels\": [ {\"size\": ";
  std::ofstream(assets / "mazes" / "grid" / "maze_grid_1.json")
      << R"({"levels":[{"size":{"x":4,"y":4},"playerPos":{"x":9,"y":9},"targetPos":{"x":1,"y":1},"collapse":{}}]})";
  engine::Resources::setAssetsOverride(assets.string());
  for (int idx : {0, 1}) {
    SCOPED_TRACE(idx);
    engine::Services::instance().reset();
    EXPECT_EQ(start(MazeKind::Grid, idx, true, 20), -1);
    ASSERT_TRUE(engine::Services::instance().notice().has_value());
    EXPECT_EQ(engine::Services::instance().notice()->text, "This level could not be opened.");
    EXPECT_FALSE(gsc()->screenOn());
    EXPECT_EQ(gsc()->maze, nullptr);
  }
  engine::Resources::setAssetsOverride("");
  // The next good level plays.
  EXPECT_GT(start(MazeKind::Grid, 2), 0);
}

// The game set is made on top of the menus about two seconds after the splash
// read the save. A save taken away or replaced in between (a sync tool, a
// backup restored) must not replace the progress already loaded, nor be
// written over with a first-run save.
TEST_F(GameScreenSwitch, TheGameSetKeepsTheSaveReadAtStart) {
  namespace fs = std::filesystem;
  GameHelper::gameData().Coin = 777;
  ASSERT_TRUE(GameHelper::Save());
  const fs::path save = GameHelper::GameDataFullPath();
  for (const bool replaced : {false, true}) {
    SCOPED_TRACE(replaced ? "replaced" : "removed");
    eng.scenes().unloadAll();
    eng.flushDestroyed();
    fs::remove(save);
    if (replaced) std::ofstream(save) << "an older copy the game cannot read";
    eng.scenes().registerScene("Launch", [](engine::Scene&) {});
    eng.scenes().load("Launch");
    loop.step();
    start(MazeKind::Grid, 0);
    ASSERT_NE(gc(), nullptr);
    EXPECT_EQ(GameHelper::gameData().Coin, 777);
    EXPECT_TRUE(GameHelper::gameData().IsShowHowToPlay);
    EXPECT_EQ(fs::exists(save), replaced) << "nothing written in its place";
    EXPECT_TRUE(GameHelper::TakeSaveNotice().empty());
  }
}

TEST(SoundController, MusicFollowsTheSetting) {
  engine::Engine eng;
  engine::NullAudioDevice dev;
  engine::setAudio(&dev);
  GameHelper::ResetForTests();
  GameHelper::gameDataForTests() = GameDataType::GameData{};
  auto& settings = GameHelper::gameData().Settings;
  auto* go = engine::GameObject::create("SoundController");
  auto* sound = go->addComponent<SoundController>();
  auto* music = go->addComponent<engine::MusicPlayer>();
  music->clip = dev.loadClip("sounds/music_loop");
  sound->controlledAudioSource = music;

  settings.Bgm = true;
  sound->PlayCurrentClip();
  EXPECT_TRUE(music->isPlaying());
  sound->Pause();
  EXPECT_TRUE(music->isPaused());
  sound->Resume();
  EXPECT_TRUE(music->isPlaying());

  settings.Bgm = false;
  sound->Pause();  // music off: the player is not touched
  EXPECT_TRUE(music->isPlaying());
  sound->Stop();  // always stops
  EXPECT_FALSE(music->isPlaying());
  sound->Resume();  // music off: nothing
  EXPECT_FALSE(music->isPlaying());

  // The effect sound choice: 0, 1, anything else the third.
  sound->effectSound0 = dev.loadClip("a");
  sound->effectSound1 = dev.loadClip("b");
  sound->effectSound2 = dev.loadClip("c");
  EXPECT_EQ(sound->effectSound(0), sound->effectSound0);
  EXPECT_EQ(sound->effectSound(1), sound->effectSound1);
  EXPECT_EQ(sound->effectSound(2), sound->effectSound2);
  EXPECT_EQ(sound->effectSound(7), sound->effectSound2);
  go->destroy();
  eng.flushDestroyed();
  engine::setAudio(nullptr);
  GameHelper::ResetForTests();
}
