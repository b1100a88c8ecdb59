#pragma once
// Developer screens: a button that generates a new random maze on the object
// named "MazeGenerator".
#include "engine/Component.h"

class StartButton : public engine::Component {
 public:
  // Hooks the button of the same object (if any) to OnClick.
  void awake() override;
  void OnClick();
};
