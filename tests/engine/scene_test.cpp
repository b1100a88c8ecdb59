// Screen sets: load alone, on top, in the background with held activation;
// kept-alive objects; the active set receives new objects.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "Recorder.h"
#include "engine/Engine.h"
#include "engine/FrameLoop.h"

using engine::GameObject;
using engine::LoadMode;
using ::testing::ElementsAre;

namespace {

struct SceneTest : ::testing::Test {
  Log log;
  engine::Engine eng;
  engine::FrameLoop loop{eng};
  // Refers into eng, so it has to be declared after it.
  engine::SceneManager& scenes = eng.scenes();

  SceneTest() {
    for (const char* name : {"Splash", "Launch", "Game"}) {
      // Builders run at load time, long after this loop, so name is copied into the lambda.
      // Registering alone loads nothing.
      scenes.registerScene(name, [this, name](engine::Scene& s) {
        auto* root = GameObject::create(std::string(name) + "Root");
        EXPECT_EQ(root->scene(), &s);  // a builder's objects go to the set being built
        auto* r = root->addComponent<Recorder>(log, name);
        r->configured = "set up";  // before awake: builders run in a BuildScope
      });
    }
  }
  std::vector<std::string> loadedNames() const {
    std::vector<std::string> out;
    for (auto* s : scenes.loadedScenes()) out.push_back(s->name());
    return out;
  }
};

TEST_F(SceneTest, LoadAloneReplacesEverythingButKeptAliveObjects) {
  scenes.load("Splash");
  auto* holder = GameObject::create("SoundController");
  holder->addComponent<Recorder>(log, "holder");
  // Child sits under Confetti, so keeping the child alive has to move its root as well.
  auto* keptChild = GameObject::create("Child", GameObject::create("Confetti"));
  keptChild->keepAlive();  // keeps its whole tree
  holder->keepAlive();
  EXPECT_TRUE(holder->isKeptAlive());
  log.clear();

  scenes.load("Launch");
  // The old set is torn down completely before the new one is built. The holder adds no line: it
  // is neither disabled nor awakened again by the move.
  EXPECT_THAT(log.lines, ElementsAre("Splash.disable", "Splash.destroy", "Launch.awake(set up)",
                                     "Launch.enable"));
  EXPECT_THAT(loadedNames(), ElementsAre("DontDestroyOnLoad", "Launch"));
  EXPECT_EQ(scenes.activeScene()->name(), "Launch");
  EXPECT_EQ(GameObject::findInLoadedScenes("SoundController"), holder);
  EXPECT_NE(GameObject::findInLoadedScenes("Confetti"), nullptr);
  EXPECT_EQ(GameObject::findInLoadedScenes("SplashRoot"), nullptr);
}

TEST_F(SceneTest, AdditiveLoadKeepsTheActiveSetAndNewObjectsFollowIt) {
  scenes.load("Launch");
  scenes.loadAdditive("Game");
  EXPECT_THAT(loadedNames(), ElementsAre("Launch", "Game"));
  EXPECT_EQ(scenes.activeScene()->name(), "Launch");
  EXPECT_EQ(GameObject::create("a")->scene()->name(), "Launch");
  // Changes only where new root objects go; both sets stay loaded.
  ASSERT_TRUE(scenes.setActiveScene("Game"));
  EXPECT_EQ(GameObject::create("b")->scene()->name(), "Game");
  EXPECT_FALSE(scenes.setActiveScene("Nope"));
  // The kept-alive set is loaded but is refused as the active one, so ordinary new objects cannot
  // end up in it.
  EXPECT_FALSE(scenes.setActiveScene(scenes.getScene(engine::SceneManager::kKeepAliveName)));
  EXPECT_TRUE(scenes.unload("Game"));
  // Unloading the active set hands the role back to a set that is still loaded.
  EXPECT_EQ(scenes.activeScene()->name(), "Launch");
  EXPECT_FALSE(scenes.unload("Game"));
}

TEST_F(SceneTest, BackgroundLoadWaitsForActivation) {
  scenes.load("Splash");
  auto op = scenes.loadAsync("Launch", LoadMode::Single);
  // Must be cleared before the next frame, since a background load that is allowed can finish
  // there, as the Game load below does.
  op->allowActivation = false;
  int completed = 0;
  op->onCompleted = [&](engine::Scene& s) {
    ++completed;
    EXPECT_EQ(s.name(), "Launch");
  };
  loop.frames(30);
  EXPECT_FALSE(op->isDone());
  // Progress stops at 0.9 while activation is held, however many frames pass.
  EXPECT_FLOAT_EQ(op->progress(), 0.9f);
  // Until activation the set cannot be found by name, and Splash stays loaded and active.
  EXPECT_EQ(scenes.getScene("Launch"), nullptr);
  EXPECT_EQ(scenes.activeScene()->name(), "Splash");

  op->allowActivation = true;
  loop.frames(1);
  EXPECT_TRUE(op->isDone());
  EXPECT_EQ(completed, 1);
  EXPECT_THAT(loadedNames(), ElementsAre("Launch"));
  EXPECT_EQ(scenes.activeScene()->name(), "Launch");

  auto game = scenes.loadAsync("Game", LoadMode::Additive);  // allowed from the start
  EXPECT_FALSE(game->isDone());                              // never inside the call
  loop.frames(1);
  EXPECT_TRUE(game->isDone());
  EXPECT_THAT(loadedNames(), ElementsAre("Launch", "Game"));
  // An additive load leaves the active set alone, in the background as well.
  EXPECT_EQ(scenes.activeScene()->name(), "Launch");
}

TEST_F(SceneTest, LoadAskedForDuringAFrameHappensAtItsEnd) {
  scenes.load("Splash");
  auto* splash = GameObject::findInLoadedScenes("SplashRoot")->getComponent<Recorder>();
  bool asked = false;
  splash->onUpdate = [&] {
    if (std::exchange(asked, true)) return;
    scenes.load("Launch");
    EXPECT_EQ(scenes.activeScene()->name(), "Splash");  // not yet
  };
  log.clear();
  eng.setDrawHook([&] { log.add("draw"); });
  loop.frames(1);
  // The swap comes after the updates and before draw, so this frame already draws Launch. Its
  // recorder is awake and enabled but has no start line yet, because the updates of this frame are
  // over.
  EXPECT_THAT(log.lines, ElementsAre("Splash.start", "Splash.disable", "Splash.destroy",
                                     "Launch.awake(set up)", "Launch.enable", "draw"));
  EXPECT_EQ(scenes.activeScene()->name(), "Launch");
}

TEST_F(SceneTest, UnknownNameIsAClearError) {
  // Caught by hand because the message is checked too: it must name the set that was asked for.
  try {
    scenes.load("Nowhere");
    FAIL() << "no exception";
  } catch (const std::invalid_argument& e) {
    EXPECT_THAT(e.what(), ::testing::HasSubstr("\"Nowhere\""));
  }
  // The background form also throws from the call itself, not from a later frame.
  EXPECT_THROW(scenes.loadAsync("Nowhere"), std::invalid_argument);
  // A refused load leaves nothing behind, not even an empty set.
  EXPECT_EQ(scenes.loadedCount(), 0u);
}

TEST_F(SceneTest, ObjectsMadeBeforeAnyLoadGoToAnUntitledSet) {
  // With no set loaded, creating an object makes one to hold it.
  auto* go = GameObject::create("Early");
  EXPECT_EQ(go->scene()->name(), "Untitled");
  // The untitled set is replaced by a lone load like any other, and Early goes with it.
  scenes.load("Launch");
  EXPECT_EQ(GameObject::findInLoadedScenes("Early"), nullptr);
}

}  // namespace
