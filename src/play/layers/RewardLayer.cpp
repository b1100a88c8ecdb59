#include "play/layers/RewardLayer.h"

#include "engine/GameObject.h"
#include "engine/services/HouseAds.h"
#include "engine/services/Services.h"
#include "engine/ui/Button.h"
#include "foundation/GameEvent.h"
#include "foundation/Localized.h"
#include "play/layers/LayerLook.h"

using pEventBus::EventBus;
using pEventBus::GameEvent;

namespace {
void Raise(GameEvent::State s) {
  GameEvent e;
  e.state = s;
  EventBus<GameEvent>::Raise(e);
}
// A long system notice.
constexpr float kLongNotice = 3.5f;
}  // namespace

void RewardLayer::Show() {
  gameObject()->setActive(true);
  LayerLook::hide(gameObject());
  after(0.01f, [this] { LayerLook::show(gameObject(), card); });
  Raise(GameEvent::State::ShowRewardLayer);
}

void RewardLayer::Dismiss() {
  LayerLook::hide(gameObject());
  gameObject()->setActive(false);
  Raise(GameEvent::State::DismissRewardLayer);
}

bool RewardLayer::isShown() const {
  return LayerLook::isShown(gameObject());
}

void RewardLayer::start() {
  if (rewardButton)
    rewardButton->onClick = [this] {
      engine::HouseAds& ads = engine::HouseAds::instance();
      if (!ads.isRewardedReady()) {
        // Nothing to watch yet: say so and stay open, the level still paused.
        engine::Services::instance().showNotice(
            Localized::GetString("Please try again in a moment."), kLongNotice);
        return;
      }
      // The advertisement covers the screen first; the layer closes under it.
      engine::Timers::after(this, 0.025f, [this] { Dismiss(); });
      ads.showRewarded();
    };
  if (closeButton) closeButton->onClick = [this] { Dismiss(); };
}
