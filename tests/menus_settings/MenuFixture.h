#pragma once
// The settings screen and the rating prompt in a headless engine on a
// 1080 x 2340 screen with a fresh save folder (the game screen's fixture),
// with taps on named objects and a recorder of the events they raise.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "../play/PlayFixture.h"
#include "engine/gfx/Canvas.h"
#include "engine/gfx/RectTransform.h"
#include "engine/gfx/ScreenRect.h"
#include "foundation/GameEvent.h"
#include "foundation/SettingsEvent.h"
#include "menus/RateAlert.h"
#include "menus/SettingsCanvas.h"

namespace menutest {

struct Recorder : pEventBus::IEventReceiver<pEventBus::GameEvent>,
                  pEventBus::IEventReceiver<pEventBus::SettingsEvent> {
  std::vector<pEventBus::GameEvent::State> game;
  std::vector<pEventBus::SettingsEvent::State> settings;
  Recorder() { pEventBus::EventBus<>::Register(this); }
  ~Recorder() override { pEventBus::EventBus<>::UnRegister(this); }
  void OnEvent(const pEventBus::GameEvent& e) override { game.push_back(e.state); }
  void OnEvent(const pEventBus::SettingsEvent& e) override { settings.push_back(e.state); }
  int count(pEventBus::GameEvent::State s) const {
    return static_cast<int>(std::count(game.begin(), game.end(), s));
  }
};

struct MenuFixture : playtest::PlayFixture {
  // The settings screen as the launch screen makes it: a kept-alive root
  // with its canvas, published in the repository.
  SettingsCanvas* makeSettings() {
    engine::GameObject* root = engine::GameObject::create("SettingsCanvas");
    root->addComponent<engine::Canvas>()->sortingOrder = 40;
    SettingsCanvas* s = SettingsCanvas::Build(*root);
    root->keepAlive();
    GameHelper::settingsCanvas = s;
    return s;
  }
  RateAlert* makeRateAlert() {
    engine::GameObject* root = engine::GameObject::create("RateAlert");
    root->addComponent<engine::Canvas>()->sortingOrder = 45;
    RateAlert* r = RateAlert::Build(*root);
    GameHelper::rateAlert = r;
    return r;
  }

  // Taps the middle of an object as it is on screen now; false when it is
  // not on screen.
  bool tap(engine::GameObject* go) {
    engine::Rect r;
    if (go == nullptr || !go->activeInHierarchy() || !engine::screenRectOf(*go, r)) return false;
    const engine::Vec2 at = r.center();
    input.push_back([=](engine::Input& in) { in.feedTouchBegin(7, at); });
    input.push_back([=](engine::Input& in) { in.feedTouchEnd(7, at); });
    frames(3);
    return true;
  }
  bool tap(engine::Component* c) { return c && tap(c->gameObject()); }
  bool tapPoint(engine::Vec2 at) {
    input.push_back([=](engine::Input& in) { in.feedTouchBegin(7, at); });
    input.push_back([=](engine::Input& in) { in.feedTouchEnd(7, at); });
    frames(3);
    return true;
  }

  void seconds(float s) { frames(static_cast<int>(std::lround(s * 60.0f))); }

  // The save file as the next start of the program reads it.
  GameDataType::GameData reloaded() {
    GameDataType::GameData now = GameHelper::gameData();
    GameHelper::LoadGameData();
    GameDataType::GameData read = GameHelper::gameData();
    GameHelper::gameDataForTests() = now;
    return read;
  }
};

}  // namespace menutest
