// The settings screen over a running level: the clock stands still while it
// is up, the level follows each change at once, and the how-to-play button
// opens the instructions.
#include <gtest/gtest.h>

#include "MenuFixture.h"
#include "board/CellScript.h"
#include "engine/audio/SoundSource.h"
#include "engine/gfx/SpriteRenderer.h"
#include "engine/ui/Button.h"
#include "menus/settings/RichButton.h"
#include "menus/settings/SettingsLook.h"
#include "play/PlayServices.h"
#include "play/layers/HowToPlayLayer.h"
#include "player/TokenFactory.h"

using menutest::MenuFixture;
using menutest::Recorder;

namespace {

struct InGameTest : MenuFixture {
  SettingsCanvas* s = nullptr;
  void SetUp() override {
    MenuFixture::SetUp();
    PlayServices::Ensure();
    s = makeSettings();
    GameHelper::currentScene = GameHelper::GameScene::GridGame;
    ASSERT_GT(start(MazeKind::Grid, 0), 0);
  }
};

}  // namespace

TEST_F(InGameTest, TheClockStandsStillWhileThePanelIsUp) {
  Recorder rec;
  seconds(3.2f);
  const int before = gc()->_sec;
  EXPECT_GE(before, 1);
  // The level hands over its front camera; the panel stays a free canvas
  // above the game screen's bars.
  EXPECT_EQ(s->camera(), gc()->frontCamera);
  EXPECT_EQ(s->getComponent<engine::Canvas>()->camera, nullptr);
  auto* barCanvas = engine::Canvas::of(engine::GameObject::findInLoadedScenes("NavBar"));
  ASSERT_NE(barCanvas, nullptr);
  EXPECT_GT(s->getComponent<engine::Canvas>()->sortingOrder, barCanvas->sortingOrder);
  // The game screen's own settings button opens the panel.
  auto* bar = engine::GameObject::findInLoadedScenes("NavBar");
  ASSERT_NE(bar, nullptr);
  ASSERT_TRUE(tap(bar->find("settingsButton")));
  EXPECT_EQ(s->state(), SettingsCanvas::State::Opening);
  EXPECT_NE(gc()->pauseReasons() & GameController::kSettings, 0u);
  seconds(3.0f);
  EXPECT_EQ(gc()->_sec, before) << "no second counted while the panel is up";
  ASSERT_TRUE(tap(s->settingsButton));
  EXPECT_EQ(gc()->pauseReasons() & GameController::kSettings, 0u);
  seconds(3.2f);
  EXPECT_GT(gc()->_sec, before) << "the clock runs again";
  EXPECT_EQ(rec.count(pEventBus::GameEvent::State::ShowSettings), 1);
  EXPECT_EQ(rec.count(pEventBus::GameEvent::State::DismissSettings), 1);
}

TEST_F(InGameTest, TheLevelFollowsEveryChangeAtOnce) {
  s->Show();
  seconds(0.6f);
  ASSERT_TRUE(tap(s->lineColorButton1));
  const engine::Color coral = SettingsLook::kLineColors[1].color;
  ASSERT_NE(player()->maze, nullptr);
  for (CellScript* c : player()->maze->allCellScripts) {
    ASSERT_FLOAT_EQ(c->fill.color.r, coral.r);
    ASSERT_FLOAT_EQ(c->fill.color.g, coral.g);
  }
  ASSERT_TRUE(tap(s->effectSoundButton2));
  auto* sound = gc()->player->getComponent<engine::SoundSource>();
  ASSERT_NE(sound, nullptr);
  EXPECT_EQ(sound->clip, GameHelper::soundController->effectSound(2));
}

TEST_F(InGameTest, HowToPlayButtonClosesThePanelAndOpensTheInstructions) {
  s->Show();
  seconds(0.6f);
  ASSERT_TRUE(s->howToPlayButton->gameObject()->activeInHierarchy());
  ASSERT_TRUE(tap(s->howToPlayButton));
  ASSERT_NE(gc()->howToPlayLayer, nullptr);
  EXPECT_TRUE(gc()->howToPlayLayer->isShown());
  EXPECT_EQ(s->state(), SettingsCanvas::State::Closing);
  EXPECT_NE(gc()->pauseReasons() & GameController::kHowToPlay, 0u);
  EXPECT_EQ(gc()->pauseReasons() & GameController::kSettings, 0u);
}

// The back key on a game screen with the panel open closes the panel and
// stays in the level; with the panel closed it leaves the level.
TEST_F(InGameTest, BackKeyClosesThePanelBeforeItLeavesTheLevel) {
  Recorder rec;
  auto backKey = [this] {
    input.push_back([](engine::Input& in) { in.feedKey(engine::Key::Back, true); });
    input.push_back([](engine::Input& in) { in.feedKey(engine::Key::Back, false); });
    frames(3);
  };
  for (float opened : {0.0f, 0.6f}) {  // while it slides in, and once it is in
    SCOPED_TRACE(opened);
    s->Show();
    seconds(opened);
    backKey();
    EXPECT_TRUE(gsc()->screenOn()) << "still in the level";
    EXPECT_TRUE(GameHelper::IsGameScene());
    EXPECT_NE(s->state(), SettingsCanvas::State::Open);
    EXPECT_NE(s->state(), SettingsCanvas::State::Opening);
    EXPECT_EQ(gc()->pauseReasons() & GameController::kSettings, 0u);
    seconds(0.6f);
    EXPECT_EQ(s->state(), SettingsCanvas::State::Closed);
  }
  EXPECT_EQ(rec.count(pEventBus::GameEvent::State::DismissSettings), 2);
  seconds(0.5f);
  EXPECT_TRUE(gc()->isPlayable());
  backKey();
  EXPECT_FALSE(gsc()->screenOn());
}

// A character picked in the menus, where the level's controller does not
// listen, shows on the next level started, token and target.
TEST_F(InGameTest, ACharacterPickedInTheMenusShowsOnTheNextLevel) {
  auto picture = [](engine::GameObject* go) {
    auto* sprite = go ? go->getComponent<engine::SpriteRenderer>() : nullptr;
    return sprite ? sprite->picture() : std::string("(none)");
  };
  ASSERT_EQ(picture(player()->body), TokenFactory::TokenPicture(0));
  GameHelper::UnloadGameScene();
  frames(3);
  ASSERT_FALSE(gsc()->screenOn());
  GameHelper::currentScene = GameHelper::GameScene::StageSelect;
  s->Show();
  seconds(0.6f);
  ASSERT_TRUE(tap(s->characterButton2));
  s->Dismiss();
  seconds(0.6f);
  ASSERT_EQ(GameHelper::gameData().Settings.Character, 2);
  for (MazeKind kind : {MazeKind::Grid, MazeKind::Circular}) {
    ASSERT_GT(start(kind, 1), 0);
    EXPECT_EQ(picture(player()->body), TokenFactory::TokenPicture(2));
    EXPECT_EQ(picture(gc()->target), TokenFactory::TargetPicture(2));
    GameHelper::UnloadGameScene();
    frames(3);
  }
}
