#include "engine/ui/Button.h"

#include <algorithm>
#include <cmath>

#include "engine/GameObject.h"
#include "engine/gfx/RectTransform.h"
#include "engine/ui/CanvasSpace.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"

namespace engine::ui {

void Button::awake() {
  if (!gameObject()->getComponent<RectTransform>()) gameObject()->addComponent<RectTransform>();
  if (!targetGraphic) targetGraphic = gameObject()->getComponent<Image>();
  EventSystem::ensure();
  applyTint(true);
}

void Button::setInteractable(bool on) {
  if (interactable_ == on) return;
  interactable_ = on;
  if (!on) pressed_ = false;
  applyTint(!isActiveAndEnabled());
}

Color Button::targetTint() const {
  if (!interactable_) return disabledColor;
  if (pressed_ && over_) return pressedColor;
  return normalColor;
}

void Button::applyTint(bool instant) {
  if (!targetGraphic && gameObject()) targetGraphic = gameObject()->getComponent<Image>();
  if (instant) shown_ = targetTint();
  if (Image* img = targetGraphic.get()) img->tint = shown_;
  // The pressed scale follows the look.
  const bool wantScaled = pressed_ && over_ && pressedScale != 1.0f;
  if (wantScaled != scaled_ && gameObject()) {
    if (wantScaled) {
      restScale_ = transform().localScale();
      transform().setLocalScale(restScale_ * pressedScale);
    } else {
      transform().setLocalScale(restScale_);
    }
    scaled_ = wantScaled;
  }
}

void Button::update(float dt) {
  const Color want = targetTint();
  if (shown_ == want) return;
  const float t = fadeDuration > 0 ? clamp01(dt / fadeDuration) : 1.0f;
  // Ease the rest of the way over the fade time (exact once close).
  shown_ = lerp(shown_, want, t >= 1.0f ? 1.0f : std::max(t, 0.2f));
  if (std::abs(shown_.r - want.r) + std::abs(shown_.g - want.g) + std::abs(shown_.b - want.b) +
          std::abs(shown_.a - want.a) < 0.004f)
    shown_ = want;
  applyTint(false);
}

void Button::onDisable() {
  pressed_ = false;
  over_ = false;
  applyTint(true);
}

void Button::click() {
  if (!interactable_ || !isActiveAndEnabled()) return;
  clicked();
  onClick.invoke();
}

void Button::onPointerDown(PointerEvent&) {
  pressed_ = true;
  over_ = true;
  applyTint(false);
}

void Button::onPointerUp(PointerEvent&) {
  pressed_ = false;
  applyTint(false);
}

void Button::onPointerExit(PointerEvent&) {
  over_ = false;
  applyTint(false);
}

void Button::onPointerEnter(PointerEvent&) {
  over_ = true;
  applyTint(false);
}

void Button::onPointerClick(PointerEvent&) { click(); }

bool Button::hitTest(Vec2 pixel) const { return containsScreenPoint(*gameObject(), pixel); }

}  // namespace engine::ui
