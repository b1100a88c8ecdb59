/*
 * Gives layer tests a common ground: an engine with its frame loop, and process-wide services put
 * back to a known state before each test. Layers under test reach the fixture through those
 * globals, playing sound into the silent device, asking the fake service for advertisements and
 * raising events that the log collects. A derived fixture must run this SetUp before it builds a
 * layer.
 */
#pragma once
// The overlay layers in a headless engine on a screen of a chosen shape, with
// a silent audio device that remembers what it played, a recorder of game
// events and a fake interstitial pacing service.
#include <gtest/gtest.h>

#include <vector>

#include "data/GameHelper.h"
#include "engine/Engine.h"
#include "engine/FrameLoop.h"
#include "engine/GameObject.h"
#include "engine/audio/NullAudioDevice.h"
#include "engine/gfx/RectTransform.h"
#include "engine/services/HouseAds.h"
#include "engine/services/Random.h"
#include "engine/services/Resources.h"
#include "engine/services/Services.h"
#include "foundation/EventBus.h"
#include "foundation/GameEvent.h"

namespace layertest {

using pEventBus::GameEvent;
using State = GameEvent::State;

// Every game event raised, with the frame it came in.
struct EventLog : pEventBus::IEventReceiver<GameEvent> {
  struct Entry {
    State state;
    std::uint64_t frame;
  };
  std::vector<Entry> seen;
  // Null until SetUp sets it; events raised before then are logged with frame 0.
  engine::Engine* eng = nullptr;
  EventLog() { pEventBus::EventBus<>::Register(this); }
  ~EventLog() override { pEventBus::EventBus<>::UnRegister(this); }
  void OnEvent(const GameEvent& e) override {
    seen.push_back({e.state, eng ? eng->frameCount() : 0});
  }
  int count(State s) const {
    int n = 0;
    for (const Entry& e : seen) n += e.state == s;
    return n;
  }
  std::vector<State> states() const {
    std::vector<State> out;
    for (const Entry& e : seen) out.push_back(e.state);
    return out;
  }
};

// Records each request even while ready is false, so a test can see that one was made.
struct FakeAds : IAdService {
  bool ready = false;
  std::vector<InterstitialReason> shown;
  bool isReady() const override { return ready; }
  void ShowInterstitialAdForBack() override { shown.push_back(InterstitialReason::Back); }
  void ShowInterstitialAd(InterstitialReason r) override { shown.push_back(r); }
};

struct LayerFixture : ::testing::Test {
  engine::Engine eng;
  // Declared after eng because it is built from it.
  engine::FrameLoop loop{eng};
  engine::NullAudioDevice sound;
  EventLog events;
  FakeAds ads;

  void SetUp() override {
    screen(1080, 2340);
    engine::Resources::setSourceAssets(TM_SOURCE_ASSETS);
    engine::Services::instance().reset();
    engine::HouseAds::instance().reset();
    engine::setAudio(&sound);
    engine::seedRandom(11);
    GameHelper::ResetForTests();
    GameHelper::gameDataForTests() = GameDataType::GameData{};
    GameHelper::gameData().Settings.Sound = true;
    GameHelper::adService = &ads;
    GameHelper::currentGameIdx = 0;
    GameHelper::isShowEndLayer = false;
    events.eng = &eng;
  }
  // Scenes go first, while the sound device and the advertisement service are still attached. The
  // global pointers are then cleared, as they point at members that die with the fixture.
  void TearDown() override {
    eng.scenes().unloadAll();
    eng.flushDestroyed();
    GameHelper::adService = nullptr;
    engine::setAudio(nullptr);
  }

  // Changes the numbers only; a layer already built has to refresh to follow them.
  void screen(int w, int h) {
    eng.screen().width = w;
    eng.screen().height = h;
  }
  void seconds(double s) { loop.seconds(s); }

  int plays(const std::string& clip) const {
    int n = 0;
    for (const auto& p : sound.played()) n += p.clip == clip;
    return n;
  }
};

}  // namespace layertest
