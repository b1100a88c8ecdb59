#include "play/LevelClock.h"

#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "foundation/DateHelper.h"
#include "play/LevelRules.h"

namespace {
// A real display's frames come a little early or late around 1/60 s; a tick
// that is all but due counts now, and the time it was short of is owed back,
// so such a display shows one tick a frame rather than none and then two.
constexpr double kNearlyDue = 0.05;
}  // namespace

void LevelClock::restart() {
  _tick = 0;
  _sec = 0;
  _score = 3;
  isWarningSoundPlaying = false;
  due_ = 0.0;
  fill_ = 1.0f;
  if (view_.text) view_.text->setText(DateHelper::SecToDigitalClock(0));
  if (view_.bar) view_.bar->fillAmount = 1.0f;
  BrightStars();
}

void LevelClock::showRested() {
  fill_ = 1.0f;
  if (view_.bar) view_.bar->fillAmount = 1.0f;
  BrightStars();
  if (view_.text) view_.text->setText(DateHelper::SecToDigitalClock(_sec));
}

int LevelClock::advance(double dt) {
  if (paused_ || !(dt > 0.0)) return 0;
  due_ += dt * kTicksPerGameSecond;
  int ticks = 0;
  while (due_ >= 1.0 - kNearlyDue) {
    due_ -= 1.0;
    Tick();
    ++ticks;
  }
  return ticks;
}

void LevelClock::Tick() {
  ++_tick;
  fill_ = LevelRules::Fill(_tick, targetSec, fill_);
  if (view_.bar) view_.bar->fillAmount = fill_;
  const std::int32_t stars = LevelRules::StarsAt(fill_);
  if (stars < 3) {
    // Stars only ever go within an attempt; the score follows the bar.
    for (int i = stars; i < 3; ++i) FadeStar(i);
    _score = stars;
  }
  if (_tick % LevelRules::kTicksPerSecond == 0) {
    if (_score == 1 && !isWarningSoundPlaying) {
      isWarningSoundPlaying = true;
      if (onWarning) onWarning();
    }
    ++_sec;
    if (view_.text) view_.text->setText(DateHelper::SecToDigitalClock(_sec));
  }
}

void LevelClock::FadeStar(int i) {
  // Each star fades once per attempt; later ticks below its threshold find it lost.
  if (starLost_[i]) return;
  starLost_[i] = true;
  if (engine::ui::Image* star = view_.stars[i])
    starFade_[i] = engine::Tween::to(view_.owner, star->color, view_.unstarColor, 0.1f);
}

void LevelClock::BrightStars() {
  for (int i = 0; i < 3; ++i) {
    starFade_[i].kill();
    starLost_[i] = false;
    if (view_.stars[i]) view_.stars[i]->color = view_.starColor;
  }
}
