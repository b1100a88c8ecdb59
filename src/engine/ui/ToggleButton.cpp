/*
 * Flips a flag on each click and shows the picture that belongs to the new state.
 */
#include "engine/ui/ToggleButton.h"

#include "engine/ui/Image.h"

namespace engine::ui {

void ToggleButton::awake() {
  Button::awake();
  showPicture();
}

void ToggleButton::setIsOn(bool on, bool notify) {
  const bool changed = on != on_;
  on_ = on;
  // The picture changes before listeners run, so they find state and display in agreement.
  showPicture();
  if (changed && notify) onValueChanged.invoke(on_);
}

void ToggleButton::clicked() {
  // Unlike setIsOn() by default, a click notifies.
  setIsOn(!on_, true);
}

void ToggleButton::showPicture() {
  Image* img = targetGraphic.get();
  if (!img) return;
  const std::string& p = on_ ? onPicture : offPicture;
  // A state without a picture keeps what is shown.
  if (!p.empty() && p != img->picture()) img->setPicture(p);
}

}  // namespace engine::ui
