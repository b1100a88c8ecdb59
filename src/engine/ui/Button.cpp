/*
 * Turns pointer callbacks into a tint, a scale and a click. The down, up, enter, exit and hover
 * callbacks set flags and call applyTint(), and targetTint() works out the look from those flags.
 * The scale changes at once, while update() fades the colour over several frames and hands each
 * step to the target image through applyTint().
 */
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
  // A pointer held down but slid off the button gets the normal colour, even while hovered_ is
  // set.
  if (hovered_ && !pressed_) return highlightedColor;
  return normalColor;
}

void Button::applyTint(bool instant) {
  if (!targetGraphic && gameObject()) targetGraphic = gameObject()->getComponent<Image>();
  if (instant) shown_ = fadeTo_ = targetTint();
  if (Image* img = targetGraphic.get()) img->tint = shown_;
  // The pressed scale follows the look.
  const bool wantScaled = pressed_ && over_ && pressedScale != 1.0f;
  // scaled_ lets each change happen once; without it a repeated call would shrink the object again
  // and store the shrunken scale as restScale_.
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
  if (!(want == fadeTo_)) {
    fadeFrom_ = shown_;
    fadeTo_ = want;
    fadeT_ = 0;
  }
  if (shown_ == want) return;
  // With a fadeDuration of 0.1 and a dt of 0.016 each step adds 0.16, so the seventh reaches 1.
  // The exact target is stored then, which lets the equality test above end the fade.
  fadeT_ = fadeDuration > 0 ? std::min(1.0f, fadeT_ + dt / fadeDuration) : 1.0f;
  shown_ = fadeT_ >= 1.0f ? want : lerp(fadeFrom_, want, fadeT_);
  applyTint(false);
}

void Button::onDisable() {
  pressed_ = false;
  over_ = false;
  hovered_ = false;
  // Clearing the flags first makes this also restore the resting scale of a button disabled in
  // mid-press.
  applyTint(true);
}

void Button::click() {
  if (!interactable_ || !isActiveAndEnabled()) return;
  clicked();
  onClickInternal.invoke();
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

void Button::onPointerClick(PointerEvent&) {
  click();
}

void Button::onHover(bool on) {
  hovered_ = on;
  applyTint(false);
}

bool Button::hitTest(Vec2 pixel) const {
  return containsScreenPoint(*gameObject(), pixel);
}

}  // namespace engine::ui
