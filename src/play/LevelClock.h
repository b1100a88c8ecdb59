#pragma once
// The level clock: ticks, clock seconds, the time bar's fill and the three
// stars, with the time bar, the clock label and the star images it shows them
// on.
//
// It counts 60 ticks per second of game time, however many frames show them:
// a frame of dt seconds brings dt x 60 ticks (two a frame at 30 frames per
// second, one every other frame at 120), the part of a tick left over waits
// for the next frame, and time spent paused never counts. A clock second is
// 100 ticks; stars go by LevelRules::StarsAt on the fill.
#include <cstdint>
#include <functional>

#include "engine/Math.h"
#include "engine/Tween.h"

namespace engine {
class Object;
namespace ui {
class Image;
class Label;
}  // namespace ui
}  // namespace engine

class LevelClock {
 public:
  static constexpr int kTicksPerGameSecond = 60;

  // Where the clock shows itself (any may be absent).
  struct View {
    const engine::Object* owner = nullptr;  // the star fades end with it
    engine::ui::Image* bar = nullptr;
    engine::ui::Label* text = nullptr;
    engine::ui::Image* stars[3] = {nullptr, nullptr, nullptr};
    engine::Color starColor{};
    engine::Color unstarColor{};
  };

  // ---- what the level reads and its tests set ----
  std::int32_t _tick = 0;
  std::int32_t _sec = 0;
  std::int32_t _score = 3;
  std::int32_t targetSec = 0;
  bool isWarningSoundPlaying = false;

  // Called once per attempt, on the first whole clock second in the one-star zone.
  std::function<void()> onWarning;

  void show(const View& view) { view_ = view; }

  // A new attempt: no ticks, 00:00, a full bar and three bright stars.
  void restart();
  // The bar full and the stars bright again, the label on the seconds counted
  // (a level left half-way shows nothing of it next time).
  void showRested();

  // Runs the clock on by dt seconds of game time; returns the ticks counted.
  int advance(double dt);

  void pause() { paused_ = true; }
  void resume() { paused_ = false; }
  bool isPaused() const { return paused_; }
  float fill() const { return fill_; }

 private:
  void Tick();
  void FadeStar(int i);
  void BrightStars();

  View view_;
  bool paused_ = true;
  double due_ = 0.0;  // ticks owed to the time measured so far, below one
  float fill_ = 1.0f;
  bool starLost_[3] = {false, false, false};
  engine::Tween starFade_[3];
};
