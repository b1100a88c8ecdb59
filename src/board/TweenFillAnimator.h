#pragma once
// Plays the cells' fill animations with the engine's tweens.
#include "board/CellScript.h"

class TweenFillAnimator : public FillAnimator {
 public:
  void Animate(CellScript& cell, float to, float duration, float delay, Easing easing,
               bool switchOffAtEnd) override;
  static TweenFillAnimator& Shared();
};
