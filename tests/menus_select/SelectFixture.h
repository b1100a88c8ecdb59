#pragma once
// A headless engine on a 1080 x 2340 screen with a fresh save in a folder of
// its own (per process: other checkouts may run the same tests at once), one of the menu screens
// built on a canvas, fingers that tap the middle of an object, and a record of the screen events
// raised.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "data/GameHelper.h"
#include "engine/Engine.h"
#include "engine/FrameLoop.h"
#include "engine/GameObject.h"
#include "engine/gfx/Canvas.h"
#include "engine/gfx/RectTransform.h"
#include "engine/input/Gestures.h"
#include "engine/input/Input.h"
#include "engine/input/SyntheticTouches.h"
#include "engine/services/Resources.h"
#include "engine/services/Services.h"
#include "foundation/EventBus.h"
#include "foundation/ScreenEvent.h"

namespace selecttest {

using Mode = pEventBus::ScreenEvent::Mode;

struct ScreenEvents : pEventBus::IEventReceiver<pEventBus::ScreenEvent> {
  std::vector<Mode> seen;
  ScreenEvents() { pEventBus::EventBus<>::Register(this); }
  ~ScreenEvents() override { pEventBus::EventBus<>::UnRegister(this); }
  void OnEvent(const pEventBus::ScreenEvent& e) override { seen.push_back(e.mode); }
};

struct SelectFixture : ::testing::Test {
  engine::Engine eng;
  engine::FrameLoop loop{eng};
  engine::SyntheticTouches fingers;
  std::string dataDir;
  ScreenEvents events;

  void SetUp() override {
    engine::Gestures::instance().clear();
    engine::Services::instance().reset();
    SetScreen(1080, 2340);
    engine::Resources::setSourceAssets(TM_SOURCE_ASSETS);
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    dataDir = (std::filesystem::temp_directory_path() /
               ("tm_select_" + std::string(info->test_suite_name()) + "_" + info->name() + "_" +
                std::to_string(::getpid())))
                  .string();
    std::filesystem::remove_all(dataDir);
    std::filesystem::create_directories(dataDir);
    engine::Resources::setDataFolder(dataDir);
    GameHelper::ResetForTests();
    GameHelper::resourceController = nullptr;
    GameHelper::isSandbox = false;
    GameHelper::LoadGameData();
    eng.setInputHook([this](engine::Input& in) { fingers.feedNextFrame(in); });
  }

  void TearDown() override {
    eng.scenes().unloadAll();
    eng.flushDestroyed();
    GameHelper::isSandbox = false;
    engine::Gestures::instance().clear();
    std::filesystem::remove_all(dataDir);
  }

  void SetScreen(int w, int h) {
    eng.screen().width = w;
    eng.screen().height = h;
  }

  // The root a screen is built on, as the launch set makes it.
  engine::GameObject* Root(const char* name) {
    engine::GameObject* go = engine::GameObject::create(name);
    go->addComponent<engine::Canvas>()->sortingOrder = 5;
    go->addComponent<engine::RectTransform>();
    return go;
  }

  GameDataType::Stage& Stage(const std::string& kind) {
    return GameHelper::gameData().Stages[kind];
  }
  void Complete(const std::string& kind, int number, int score) {
    Stage(kind).CompletedStage[std::to_string(number)] = {40, score};
  }

  void Frames(int n) { loop.frames(n); }

  // An object's size as laid out now.
  static engine::Vec2 SizeOf(engine::GameObject* go) {
    auto* rt = go->getComponent<engine::RectTransform>();
    rt->refreshLayout();
    return rt->size();
  }

  // Centre of an object on the screen (pixels, y up).
  engine::Vec2 CentreOf(engine::GameObject* go) {
    engine::Rect r;
    EXPECT_TRUE(go->getComponent<engine::RectTransform>()->screenRect(r)) << go->name();
    return {r.x + r.width / 2, r.y + r.height / 2};
  }
  void TapAt(engine::Vec2 p) {
    fingers.tap(p.x, p.y);
    while (fingers.busy()) loop.step();
    loop.step();
  }
  void Tap(engine::GameObject* go) {
    ASSERT_NE(go, nullptr);
    TapAt(CentreOf(go));
  }
  void Drag(engine::Vec2 a, engine::Vec2 b, float seconds) {
    fingers.drag(a.x, a.y, b.x, b.y, seconds);
    while (fingers.busy()) loop.step();
    loop.step();
  }
};

}  // namespace selecttest
