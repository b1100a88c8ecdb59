#pragma once

#include <string>

#include "engine/ui/Button.h"

namespace engine::ui {

// A button with two pictures, one for on and one for off, that flips its
// state when clicked.
//
//   auto* t = go->addComponent<ui::ToggleButton>();
//   t->onPicture = "pictures/sound_on.svg";
//   t->offPicture = "pictures/sound_off.svg";
//   t->onValueChanged = [](bool on) { ... };
class ToggleButton : public Button {
 public:
  std::string onPicture;
  std::string offPicture;
  Action<bool> onValueChanged;

  bool isOn() const { return on_; }
  // Sets the state and the picture; onValueChanged runs when `notify` is set
  // and the state changed.
  void setIsOn(bool on, bool notify = false);
  void awake() override;

 protected:
  void clicked() override;

 private:
  void showPicture();
  bool on_ = false;
};

}  // namespace engine::ui
