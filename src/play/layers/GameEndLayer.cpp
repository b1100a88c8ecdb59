/*
 * Runs the leave-the-app layer around one shared flag, GameHelper::isShowEndLayer: opening sets
 * it, closing clears it, and both the back key and the delayed display read it to decide what to
 * do.
 */
#include "play/layers/GameEndLayer.h"

#include "data/GameHelper.h"
#include "engine/GameObject.h"
#include "engine/gfx/RectTransform.h"
#include "engine/services/Services.h"
#include "engine/ui/Button.h"
#include "play/layers/LayerLook.h"
#include "play/layers/LayerRatio.h"

// The sign is flipped: where L gives 400 the offset is -400, and where it gives -500 the offset is
// 500.
float GameEndLayer::PanelUpperOffset(float ratio) {
  return -LayerRatio::L(ratio, 400, -500);
}

void GameEndLayer::Show() {
  GameHelper::isShowEndLayer = true;
  gameObject()->setActive(true);
  LayerLook::hide(gameObject());
  // The flag is read again when the timer fires, so a layer dismissed within the 0.01 s is not
  // shown late.
  after(0.01f, [this] {
    if (GameHelper::isShowEndLayer) LayerLook::show(gameObject(), panel);
  });
}

void GameEndLayer::Dismiss() {
  GameHelper::isShowEndLayer = false;
  LayerLook::hide(gameObject());
  gameObject()->setActive(false);
}

bool GameEndLayer::isShown() const {
  return gameObject()->activeInHierarchy() && LayerLook::isShown(gameObject());
}

// Goes by the flag rather than isShown(), so a second press during the delay in Show() closes the
// layer.
void GameEndLayer::OnBackKey() {
  if (GameHelper::isShowEndLayer)
    Dismiss();
  else
    Show();
}

// The layout is set once, when the layer is made.
void GameEndLayer::awake() {
  Layout();
}

void GameEndLayer::Layout() {
  const float r = LayerRatio::current();
  if (panel)
    if (auto* rt = panel->getComponent<engine::RectTransform>())
      rt->setOffsetMax({rt->offsetMax().x, PanelUpperOffset(r)});
}

void GameEndLayer::start() {
  if (reviewButton) reviewButton->onClick = [] { GameHelper::OpenReviewPage(); };
  if (quitButton) quitButton->onClick = [] { engine::Services::instance().requestQuit(); };
  if (closeButton) closeButton->onClick = [this] { Dismiss(); };
}

void GameEndLayer::onDestroy() {
  // A layer that goes while open leaves no stale flag for the back key.
  if (GameHelper::isShowEndLayer && gameObject()->activeSelf()) GameHelper::isShowEndLayer = false;
}
