// The app's screen-set flow end to end: a splash that holds the launch set
// back until its animation ends, long-lived holders that survive, the game set
// loaded on top 0.1 s after the launch set starts, and the active set
// switching back and forth.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/FrameLoop.h"

using engine::GameObject;

namespace {

struct SoundHolder : engine::Component {
  int* starts;
  void start() override { ++*starts; }
};

struct Splash : engine::Component {
  std::shared_ptr<engine::SceneLoad> launch;
  float logoAlpha = 0;
  void start() override {
    launch = engine::Engine::instance().scenes().loadAsync("Launch", engine::LoadMode::Single);
    launch->allowActivation = false;
    after(0.1f, [this] {
      engine::Tween::to(this, logoAlpha, 1.0f, 0.75f).ease(engine::Ease::InQuad).onComplete([this] {
        launch->allowActivation = true;
      });
    });
  }
};

struct LaunchController : engine::Component {
  void start() override {
    after(0.1f, [] {
      engine::Engine::instance().scenes().loadAsync("Game", engine::LoadMode::Additive);
    });
  }
};

TEST(ScreenFlowTest, SplashLaunchAndGameSets) {
  engine::Engine eng;
  engine::FrameLoop loop(eng);
  auto& scenes = eng.scenes();
  int soundStarts = 0;
  scenes.registerScene("Splash", [&](engine::Scene&) {
    GameObject::create("SplashScreen")->addComponent<Splash>();
    auto* sound = GameObject::create("SoundController");
    sound->addComponent<SoundHolder>()->starts = &soundStarts;
    sound->keepAlive();
  });
  scenes.registerScene("Launch", [](engine::Scene&) {
    GameObject::create("Canvas")->addComponent<LaunchController>();
  });
  scenes.registerScene("Game", [](engine::Scene&) { GameObject::create("GameController"); });

  scenes.load("Splash");
  // 0.1 s wait, then 0.75 s of logo: the launch set is held back meanwhile.
  loop.frames(51);
  EXPECT_EQ(scenes.activeScene()->name(), "Splash");
  EXPECT_EQ(scenes.getScene("Launch"), nullptr);
  ASSERT_TRUE(loop.until([&] { return scenes.getScene("Launch") != nullptr; }, 10));
  EXPECT_EQ(scenes.getScene("Splash"), nullptr);
  EXPECT_EQ(scenes.activeScene()->name(), "Launch");
  ASSERT_NE(GameObject::findInLoadedScenes("SoundController"), nullptr);

  ASSERT_TRUE(loop.until([&] { return scenes.getScene("Game") != nullptr; }, 10));
  EXPECT_EQ(scenes.activeScene()->name(), "Launch");  // on top, not active

  // Stage select: the game set becomes active, so new objects go there.
  scenes.setActiveScene("Game");
  auto* board = GameObject::create("Board");
  EXPECT_EQ(board->scene()->name(), "Game");
  // Back to the menus after a short timer; the game set stays loaded.
  engine::Timers::after(nullptr, 0.05f, [&] { scenes.setActiveScene("Launch"); });
  loop.frames(3);
  EXPECT_EQ(scenes.activeScene()->name(), "Launch");
  EXPECT_EQ(GameObject::create("Menu")->scene()->name(), "Launch");
  EXPECT_EQ(scenes.loadedCount(), 3u);  // kept-alive holders, Launch, Game
  EXPECT_EQ(soundStarts, 1);            // the holder lived through it all
}

}  // namespace
