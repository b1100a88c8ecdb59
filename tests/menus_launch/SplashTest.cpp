#include <string>
#include <vector>

#include "LaunchFixture.h"
#include "ads/AdHelper.h"
#include "engine/gfx/RectTransform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/ParticleEmitter.h"
#include "menus/MenuLook.h"
#include "menus/SplashScreen.h"

namespace launchtest {
namespace {

class Splash : public LaunchFixture {
 protected:
  SplashScreen* openSplash() {
    SplashScreenSet::Register(eng->scenes());
    eng->scenes().load(SplashScreen::kSetName);
    // This one frame passes before a test starts measuring, so HandsOverAfterItsFixedLength adds
    // 1/60 s back.
    loop->step();
    return eng->scenes().findObjectOfType<SplashScreen>(true);
  }
  // Each entry is the clip, an @ and the first four characters of the pitch: 0.95 prints as
  // 0.950000 and is cut to 0.95.
  std::vector<std::string> playedClips() const {
    std::vector<std::string> out;
    for (const auto& p : audio.played())
      out.push_back(p.clip + "@" + std::to_string(p.pitch).substr(0, 4));
    return out;
  }
  // Runs until the launch set has replaced the splash; the seconds it took.
  double runToLaunch() {
    const double t0 = eng->time();
    loop->until([&] { return eng->scenes().getScene("Launch") != nullptr; }, 600);
    return eng->time() - t0;
  }
};

// The sequence with music on: eases, sizes and positions at each stage, the
// three sounds in order, then the launch set with the music and sun shines.
TEST_F(Splash, SequenceWithMusicOn) {
  SplashScreen* s = openSplash();
  ASSERT_NE(s, nullptr);
  EXPECT_EQ(s->trophyText->text(), "LEVEL (0/600)");
  EXPECT_TRUE(AdHelper::HasInstance());
  EXPECT_TRUE(engine::HouseAds::instance().isInitialized());
  ASSERT_NE(eng->scenes().getScene("Splash"), nullptr);
  EXPECT_EQ(eng->scenes().getScene("Launch"), nullptr) << "held back until the end";

  // A wait of 0.1 s comes before the logo's 0.75 s ease, so this stops halfway: in-quad gives 0.5
  // squared, 0.25, and out-cubic gives 1 - 0.5 cubed, 0.875.
  loop->seconds(0.1 + 0.75 / 2);
  EXPECT_EQ(s->step(), SplashScreen::Step::Logo);
  const float alpha = s->logoGroup->alpha;
  const float scale = s->logo->transform().localScale().x;
  EXPECT_GT(alpha, 0.1f);
  EXPECT_LT(alpha, 0.4f) << "in-quad: a quarter at half time";
  EXPECT_GT(scale, 2.0f) << "out-cubic: most of the growth at half time";
  EXPECT_EQ(playedClips(), std::vector<std::string>{"sounds/splash_fade_logo@1.00"});

  // The second half of the ease plus 0.05 s of slack, about 0.9 s in, so that the end values are
  // reached exactly and the next step has begun.
  loop->seconds(0.75 / 2 + 0.05);
  EXPECT_EQ(s->step(), SplashScreen::Step::Move);
  EXPECT_FLOAT_EQ(s->logoGroup->alpha, 1.0f);
  EXPECT_FLOAT_EQ(s->logo->transform().localScale().x, 2.5f);

  loop->seconds(0.35);
  EXPECT_EQ(s->step(), SplashScreen::Step::Appear);
  EXPECT_FLOAT_EQ(s->maskBg->color.a, 1.0f);
  EXPECT_FLOAT_EQ(s->logo->getComponent<engine::RectTransform>()->anchoredPosition.y, 730.0f);
  EXPECT_EQ(playedClips(),
            (std::vector<std::string>{"sounds/splash_fade_logo@1.00", "sounds/splash_move@1.00",
                                      "sounds/splash_appear@0.95"}));
  engine::GameObject* lighting = find("Splash_Lighting");
  engine::GameObject* start = find("Splash_startButton");
  ASSERT_NE(lighting, nullptr);
  ASSERT_NE(start, nullptr);
  loop->seconds(0.85);  // nearly at the end: out-quad is there within 0.3 %
  ASSERT_NE(eng->scenes().getScene("Splash"), nullptr);
  // The lighting fades only to 175/255, about 0.686, while the start button goes to full opacity.
  EXPECT_NEAR(MenuLook::opacityOf(lighting), 175 / 255.0f, 0.005);
  EXPECT_NEAR(MenuLook::opacityOf(start), 1.0f, 0.005);
  EXPECT_FLOAT_EQ(MenuLook::opacityOf(find("MaskBg")), 1.0f);
  EXPECT_FLOAT_EQ(MenuLook::opacityOf(find("Backdrop")), 1.0f)
      << "graphics not named Splash… stay as they are";

  runToLaunch();
  EXPECT_EQ(eng->scenes().getScene("Splash"), nullptr);
  EXPECT_EQ(GameHelper::currentScene, GameHelper::GameScene::Launch);
  EXPECT_EQ(audio.musicStarts(), 1) << "the music starts as the launch screen appears";
  // The long-lived objects came along.
  EXPECT_NE(GameHelper::soundController, nullptr);
  EXPECT_NE(GameHelper::resourceController, nullptr);
  // These objects must outlive the splash set, which is gone by now; being kept alive is what
  // carries them into the launch set.
  for (const char* name : {"AdController", "AdHelper", "Sun_Shines", "SoundController",
                           "ResourceController", "ConfettiController", "SettingsCanvas"}) {
    engine::GameObject* go = find(name);
    ASSERT_NE(go, nullptr) << name;
    EXPECT_TRUE(go->isKeptAlive()) << name;
  }
  engine::GameObject* sun = find("Sun_Shines");
  EXPECT_TRUE(sun->activeInHierarchy());
  EXPECT_TRUE(sun->getComponentInChildren<engine::ui::ParticleEmitter>()->isPlaying());
  EXPECT_EQ(launch()->sunShines, sun);
  loop->seconds(1.0);
  // A particle count above 3 shows that the emitter really emits, beyond reporting that it plays.
  EXPECT_GT(sun->getComponentInChildren<engine::ui::ParticleEmitter>()->particleCount(), 3);
}

TEST_F(Splash, HandsOverAfterItsFixedLength) {
  openSplash();
  const double took = runToLaunch() + 1 / 60.0;
  EXPECT_NEAR(took, SplashScreen::SequenceLength(), 0.06);
}

// Where the game's files are still arriving (a web page's second package),
// the splash plays its sequence, then stays at its last picture, without the
// music, until they are all there; then it hands over at once.
TEST_F(Splash, WaitsAtItsEndForTheRestOfTheFiles) {
  engine::Resources::setAssetsComplete(false);
  SplashScreen* s = openSplash();
  loop->seconds(SplashScreen::SequenceLength() + 1.5);
  EXPECT_EQ(s->step(), SplashScreen::Step::WaitingForFiles);
  EXPECT_NE(eng->scenes().getScene("Splash"), nullptr);
  EXPECT_EQ(eng->scenes().getScene("Launch"), nullptr);
  EXPECT_EQ(audio.musicStarts(), 0);
  EXPECT_FALSE(find("Sun_Shines")->activeInHierarchy());
  EXPECT_NEAR(MenuLook::opacityOf(find("Splash_startButton")), 1.0f, 0.005)
      << "the look-alike of the launch screen stays";

  engine::Resources::setAssetsComplete(true);
  EXPECT_LT(runToLaunch(), 0.1);
  EXPECT_EQ(audio.musicStarts(), 1);
  EXPECT_TRUE(find("Sun_Shines")->activeInHierarchy());
}

// With music off the splash is silent and starts no music; the sun still shines.
TEST_F(Splash, MusicOffPlaysNothing) {
  GameHelper::gameData().Settings.Bgm = false;
  ASSERT_TRUE(GameHelper::Save());  // the splash loads the save file
  openSplash();
  runToLaunch();
  EXPECT_TRUE(audio.played().empty());
  EXPECT_EQ(audio.musicStarts(), 0);
  engine::GameObject* sun = find("Sun_Shines");
  EXPECT_TRUE(sun->getComponentInChildren<engine::ui::ParticleEmitter>()->isPlaying());
}

// The splash's sounds follow Bgm, not Sound: the three clips of the full sequence still play here,
// while the test above gets none with Bgm off.
TEST_F(Splash, EffectSoundsOffDoNotSilenceTheSplash) {
  GameHelper::gameData().Settings.Sound = false;
  ASSERT_TRUE(GameHelper::Save());
  openSplash();
  runToLaunch();
  EXPECT_EQ(audio.played().size(), 3u);
}

}  // namespace
}  // namespace launchtest
