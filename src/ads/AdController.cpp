/*
 * Hooks three handlers into the shared HouseAds object while the component is enabled and turns
 * each callback into an AdEvent. A closed interstitial also restarts the wait in AdHelper, and
 * what follows depends on the state AdHelper stored when the card was shown. Each handler requests
 * the next load itself.
 */
#include "ads/AdController.h"

#include "ads/AdHelper.h"
#include "data/GameHelper.h"
#include "engine/services/HouseAds.h"
#include "foundation/AdEvent.h"

using pEventBus::AdEvent;
using pEventBus::EventBus;

void AdController::onEnable() {
  engine::HouseAds& ads = engine::HouseAds::instance();
  ads.onInterstitialClosed = [this] { OnInterstitialClosed(); };
  ads.onRewardedCompleted = [this] { OnRewardedCompleted(); };
  ads.onRewardedSkipped = [this] { OnRewardedSkipped(); };
}

void AdController::onDisable() {
  engine::HouseAds& ads = engine::HouseAds::instance();
  // The handlers capture this, so they must not stay installed once the component is disabled.
  ads.onInterstitialClosed = nullptr;
  ads.onRewardedCompleted = nullptr;
  ads.onRewardedSkipped = nullptr;
}

void AdController::OnInterstitialClosed() {
  EventBus<AdEvent>::Raise({AdEvent::Type::InterstitialAdCompleted});
  AdHelper* pacing = AdHelper::Instance();
  pacing->StartTimer();
  engine::HouseAds::instance().loadInterstitial();
  // Back leads to the rating prompt, Refresh raises a second event, and Next needs nothing more.
  switch (pacing->_adState) {
    case AdHelper::InterstitialAdState::Back:
      if (GameHelper::rateAlert != nullptr) GameHelper::rateAlert->ShowWhenReady();
      break;
    case AdHelper::InterstitialAdState::Refresh:
      EventBus<AdEvent>::Raise({AdEvent::Type::InterstitialAdRefreshCompleted});
      break;
    case AdHelper::InterstitialAdState::Next:
      break;
  }
}

void AdController::OnRewardedCompleted() {
  engine::HouseAds::instance().loadRewarded();
  EventBus<AdEvent>::Raise({AdEvent::Type::RewardCompleted});
}

void AdController::OnRewardedSkipped() {
  engine::HouseAds::instance().loadRewarded();
  EventBus<AdEvent>::Raise({AdEvent::Type::RewardSkipped});
}
