/*
 * Turns a fill request for a cell into an engine tween of its progress, optionally switching the
 * fill area off on completion.
 */
#include "board/TweenFillAnimator.h"

#include "engine/Tween.h"

void TweenFillAnimator::Animate(CellScript& cell, float to, float duration, float delay,
                                Easing easing, bool switchOffAtEnd) {
  // The completion callback keeps this address, so the cell must still exist when it runs.
  CellScript* c = &cell;
  // The start value is read when the delay is over.
  engine::Tween t =
      engine::Tween::to(&cell, cell.fill.progress, to, duration).delay(delay).ease(easing);
  if (switchOffAtEnd) t.onComplete([c] { c->SetFillAreaOn(false); });
}

TweenFillAnimator& TweenFillAnimator::Shared() {
  static TweenFillAnimator a;
  return a;
}
