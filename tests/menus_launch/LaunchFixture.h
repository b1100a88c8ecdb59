#pragma once
// An engine with the launch set (or the splash set) built on a silent
// platform: no window, a NullAudioDevice that remembers what was played, a
// NullPlatform whose network the test switches, the first-run save in memory.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "TempFolder.h"
#include "data/GameHelper.h"
#include "engine/Engine.h"
#include "engine/FrameLoop.h"
#include "engine/GameObject.h"
#include "engine/audio/NullAudioDevice.h"
#include "engine/gfx/Canvas.h"
#include "engine/services/HouseAds.h"
#include "engine/services/Platform.h"
#include "engine/services/Resources.h"
#include "engine/services/Services.h"
#include "menus/LaunchScreen.h"
#include "menus/LaunchViewController.h"
#include "menus/SplashScreenSet.h"

namespace launchtest {

class LaunchFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    dir = folder.path();
    engine::Resources::reset();
    engine::Resources::setSourceAssets(TM_SOURCE_ASSETS);
    engine::Resources::setDataFolder(dir.string());
    engine::Services::instance().reset();
    engine::Services::instance().setPlatform(&platform);
    engine::HouseAds::instance().reset();
    engine::setAudio(&audio);
    GameHelper::ResetForTests();
    GameHelper::gameDataForTests() = GameDataType::GameData::FirstRunDefaults();
    eng = std::make_unique<engine::Engine>();
    loop = std::make_unique<engine::FrameLoop>(*eng);
    eng->screen() = {1080, 2340, 420};
  }
  void TearDown() override {
    loop.reset();
    eng.reset();
    engine::setAudio(nullptr);
    GameHelper::ResetForTests();
    engine::HouseAds::instance().reset();
    engine::Services::instance().reset();
    engine::Resources::reset();
  }

  // Loads "Launch" alone and runs its first frame.
  LaunchViewController* openLaunch() {
    LaunchScreen::Register(eng->scenes());
    eng->scenes().load(LaunchScreen::kSetName);
    loop->step();
    return launch();
  }
  LaunchViewController* launch() const {
    return eng->scenes().findObjectOfType<LaunchViewController>(true);
  }
  static engine::GameObject* find(const char* name) {
    return engine::GameObject::findInLoadedScenes(name, /*includeInactive=*/true);
  }
  // A layer is drawn when its object is on and its canvas enabled.
  static bool drawn(engine::Canvas* c) {
    return c && c->gameObject()->activeInHierarchy() && c->enabled();
  }
  void backKey() {
    // Pressed in one frame, released in the next: the release counts.
    eng->setInputHook([](engine::Input& in) { in.feedKey(engine::Key::Back, true); });
    loop->step();
    eng->setInputHook([](engine::Input& in) { in.feedKey(engine::Key::Back, false); });
    loop->step();
    eng->setInputHook(nullptr);
    loop->step();
  }

  TempFolder folder{"tm-launch"};
  std::filesystem::path dir;
  engine::NullPlatform platform;
  engine::NullAudioDevice audio;
  std::unique_ptr<engine::Engine> eng;
  std::unique_ptr<engine::FrameLoop> loop;
};

}  // namespace launchtest
