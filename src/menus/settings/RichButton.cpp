/*
 * Keeps a button's picture in step with its flag, looking up in awake whichever of its two
 * components was not set beforehand.
 */
#include "menus/settings/RichButton.h"

#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

void RichButton::awake() {
  if (button == nullptr) button = getComponent<engine::ui::Button>();
  if (image == nullptr) image = getComponent<engine::ui::Image>();
}

void RichButton::setIsClicked(bool on) {
  _isClicked = on;
  const std::string& picture = on ? selectedImage : unselectedImage;
  if (image != nullptr && !picture.empty() && image->picture() != picture)
    image->setPicture(picture);
  // Runs on each call, even when the flag stayed the same.
  onShown(on);
}
