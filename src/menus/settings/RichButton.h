#pragma once
// A button that shows one of two pictures: selectedImage while it is
// clicked (chosen, switched on), unselectedImage otherwise. The settings
// screen's toggles and choices are made of these; the button itself decides
// nothing, its owner sets isClicked.
#include <string>

#include "engine/Component.h"
#include "engine/ui/Action.h"

namespace engine::ui {
class Button;
class Image;
}  // namespace engine::ui

class RichButton : public engine::Component {
 public:
  engine::ui::Button* button = nullptr;  // on the same object, found when created
  engine::ui::Image* image = nullptr;    // on the same object, found when created
  std::string unselectedImage;           // picture paths
  std::string selectedImage;
  // Runs after isClicked changed the state (labels that follow the look).
  engine::ui::Action<bool> onShown;

  bool isClicked() const { return _isClicked; }
  // Stores the flag and shows the picture of the new state; with no picture
  // set for that state the shown picture stays as it is.
  void setIsClicked(bool on);

  void awake() override;

 private:
  bool _isClicked = false;
};
