#include "play/layers/GamePauseLayer.h"

#include <cmath>

#include "data/GameHelper.h"
#include "engine/GameObject.h"
#include "engine/gfx/RectTransform.h"
#include "engine/ui/Button.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "foundation/GameEvent.h"
#include "play/layers/LayerLook.h"
#include "play/layers/LayerRatio.h"

using pEventBus::EventBus;
using pEventBus::GameEvent;

namespace {
void Raise(GameEvent::State s) {
  GameEvent e;
  e.state = s;
  EventBus<GameEvent>::Raise(e);
}

// Each button sits at the top of a tall slot of the panel; the panel's
// negative spacing overlaps the slots, so the spacing decides how far apart
// the buttons stand.
constexpr float kSlotHeight = 1700;
constexpr float kButtonHeight = 230;
constexpr float kTitleRoom = 330;
constexpr float kCardMargin = 90;
}  // namespace

int GamePauseLayer::PanelTopPadding(float ratio) {
  return static_cast<int>(LayerRatio::L(ratio, 500, 800));
}

float GamePauseLayer::PanelSpacing(float ratio) {
  return LayerRatio::L(ratio, -800, -1400);
}

void GamePauseLayer::Show() {
  Raise(GameEvent::State::PauseGame);
  LayerLook::show(gameObject(), card);
}

void GamePauseLayer::Dismiss() {
  Raise(GameEvent::State::ResumeGame);
  LayerLook::hide(gameObject());
}

bool GamePauseLayer::isShown() const {
  return LayerLook::isShown(gameObject());
}

void GamePauseLayer::start() {
  if (panel) {
    const float r = LayerRatio::current();
    panel->padding.top = static_cast<float>(PanelTopPadding(r));
    panel->spacing = PanelSpacing(r);
    placeCard();
  }
  if (restartButton)
    restartButton->onClick = [this] {
      Dismiss();
      Raise(GameEvent::State::RestartGame);
    };
  // The layer itself is closed when the game screen switches off.
  if (listButton) listButton->onClick = [] { GameHelper::UnloadGameScene(); };
  if (closeButton) closeButton->onClick = [this] { Dismiss(); };
}

// The card spans the title and the three buttons wherever the panel's
// padding and spacing put them.
void GamePauseLayer::placeCard() {
  if (!card) return;
  auto* rt = card->getComponent<engine::RectTransform>();
  if (!rt) return;
  const float pitch = kSlotHeight + panel->spacing;
  const float top = panel->padding.top - kTitleRoom;
  const float bottom = panel->padding.top + 2 * pitch + kButtonHeight + kCardMargin;
  rt->anchoredPosition = {0, -top};
  rt->sizeDelta = {rt->sizeDelta.x, bottom - top};
}
