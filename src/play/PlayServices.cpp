#include "play/PlayServices.h"

#include "data/GameHelper.h"
#include "engine/GameObject.h"
#include "engine/audio/AudioDevice.h"
#include "engine/audio/SoundSource.h"
#include "engine/services/HouseAds.h"
#include "engine/services/Services.h"
#include "foundation/AdEvent.h"
#include "play/ResourceController.h"
#include "play/SoundController.h"
#include "play/layers/Layers.h"

namespace PlayServices {

namespace {

SoundController* findSound() {
  auto* go = engine::GameObject::findInLoadedScenes("SoundController", true);
  return go ? go->getComponent<SoundController>() : nullptr;
}

ResourceController* findResources() {
  auto* go = engine::GameObject::findInLoadedScenes("ResourceController", true);
  return go ? go->getComponent<ResourceController>() : nullptr;
}

engine::AudioClipPtr clip(const char* name) {
  return engine::audio().loadClip(name);
}

}  // namespace

bool Ensure() {
  bool made = false;
  SoundController* sound = findSound();
  if (!sound) {
    made = true;
    engine::GameObject* go = engine::GameObject::create("SoundController");
    sound = go->addComponent<SoundController>();
    auto* music = go->addComponent<engine::MusicPlayer>();
    music->setClip("sounds/music_loop");
    sound->controlledAudioSource = music;
    sound->effectSound0 = clip("sounds/effect_wood");
    sound->effectSound1 = clip("sounds/effect_bell");
    sound->effectSound2 = clip("sounds/effect_drop");
    go->keepAlive();
  }
  ResourceController* res = findResources();
  if (!res) {
    engine::GameObject* go = engine::GameObject::create("ResourceController");
    res = go->addComponent<ResourceController>();
    go->keepAlive();
  }
  if (GameHelper::soundController == nullptr) GameHelper::soundController = sound;
  GameHelper::resourceController = res;
  // The confetti lives with the holders and plays over every layer.
  ensureConfetti();
  return made;
}

void EnsureAdBridge() {
  // STAND-IN for the ad bridge of the menus' splash set, for a level opened
  // directly (--level) before that bridge exists: the house advertisements'
  // completions become ad events, and the cards are asked for as the launch
  // screen asks for them. A real bridge installs its own callbacks over these.
  engine::HouseAds& ads = engine::HouseAds::instance();
  if (ads.onRewardedCompleted || ads.onRewardedSkipped || ads.onInterstitialClosed) return;
  auto raise = [](pEventBus::AdEvent::Type t) {
    pEventBus::AdEvent e;
    e.type = t;
    pEventBus::EventBus<pEventBus::AdEvent>::Raise(e);
  };
  ads.onInterstitialClosed = [raise] {
    raise(pEventBus::AdEvent::Type::InterstitialAdCompleted);
    engine::HouseAds::instance().loadInterstitial();
  };
  ads.onRewardedCompleted = [raise] {
    engine::HouseAds::instance().loadRewarded();
    raise(pEventBus::AdEvent::Type::RewardCompleted);
  };
  ads.onRewardedSkipped = [raise] {
    engine::HouseAds::instance().loadRewarded();
    raise(pEventBus::AdEvent::Type::RewardSkipped);
  };
  if (!ads.isInitialized()) ads.initialize();
  if (engine::HouseAds::isReachable()) {
    ads.showBanner();
    ads.loadInterstitial();
    ads.loadRewarded();
  }
}

void Republish() {
  if (SoundController* s = findSound()) GameHelper::soundController = s;
  if (ResourceController* r = findResources()) GameHelper::resourceController = r;
}

}  // namespace PlayServices
