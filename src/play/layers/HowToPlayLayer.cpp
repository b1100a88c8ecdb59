/*
 * Opens the instructions over the board and silences the two inputs beneath them, the player's
 * swipes and the gesture controller. Show and Dismiss mirror each other step for step, each
 * starting with its event, so a change to one needs its match in the other. Refresh fits the parts
 * to the screen.
 */
#include "play/layers/HowToPlayLayer.h"

#include "engine/GameObject.h"
#include "engine/gfx/RectTransform.h"
#include "engine/ui/Button.h"
#include "foundation/GameEvent.h"
#include "play/gestures/GestureController.h"
#include "play/layers/LayerLook.h"
#include "play/layers/LayerRatio.h"
#include "player/Player.h"
#include "player/SwipeManager.h"

using pEventBus::EventBus;
using pEventBus::GameEvent;

namespace {
void Raise(GameEvent::State s) {
  GameEvent e;
  e.state = s;
  EventBus<GameEvent>::Raise(e);
}

void SetSwipes(Player* player, bool on) {
  // No player may be set yet, and one without a SwipeManager is left as it is.
  if (!player) return;
  if (auto* s = player->getComponent<SwipeManager>()) s->setEnabled(on);
}
}  // namespace

float HowToPlayLayer::PanelUpperOffset(float ratio) {
  // Ratio 1.6 gives 190 and ratio 2.1666667 gives -250, so the panel starts lower on tall screens.
  return -LayerRatio::L(ratio, -190, 250);
}

float HowToPlayLayer::CloseButtonY(float ratio) {
  return LayerRatio::L(ratio, 350, 450);
}

void HowToPlayLayer::Show() {
  Raise(GameEvent::State::ShowHowToPlayLayer);
  gameObject()->setActive(true);
  LayerLook::show(gameObject(), panel);
  SetSwipes(player, false);
  if (gestureController) gestureController->gameObject()->setActive(false);
}

void HowToPlayLayer::Dismiss() {
  Raise(GameEvent::State::DismissHowToPlayLayer);
  gameObject()->setActive(false);
  SetSwipes(player, true);
  if (gestureController) gestureController->gameObject()->setActive(true);
}

void HowToPlayLayer::Refresh() {
  const float r = LayerRatio::current();
  if (panel)
    if (auto* rt = panel->getComponent<engine::RectTransform>())
      rt->setOffsetMax({rt->offsetMax().x, PanelUpperOffset(r)});
  if (closeButton)
    if (auto* rt = closeButton->getComponent<engine::RectTransform>())
      rt->anchoredPosition = {rt->anchoredPosition.x, CloseButtonY(r)};
}

bool HowToPlayLayer::isShown() const {
  // Dismiss leaves the canvas enabled, so the object's active state is what turns this false.
  return gameObject()->activeInHierarchy() && LayerLook::isShown(gameObject());
}

void HowToPlayLayer::start() {
  if (closeButton) closeButton->onClick = [this] { Dismiss(); };
}
