// The level clock alone: its pace in game time at any frame rate, the stars
// and the warning at their ticks, and paused time left out.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "play/LevelClock.h"

namespace {

// Runs `clock` for `seconds` of game time at `fps` frames per second.
void RunFor(LevelClock& clock, int fps, double seconds) {
  const float dt = 1.0f / static_cast<float>(fps);
  const long frames = std::lround(seconds * fps);
  for (long i = 0; i < frames; ++i) clock.advance(dt);
}

}  // namespace

TEST(LevelClock, KeepsSixtyTicksAGameSecondAtAnyFrameRate) {
  struct Case {
    int fps;
    int ticksPerFrame[4];  // the first four frames
  };
  const Case cases[] = {{30, {2, 2, 2, 2}},
                        {60, {1, 1, 1, 1}},
                        {120, {0, 1, 0, 1}},
                        {144, {0, 0, 1, 0}},
                        {24, {2, 3, 2, 3}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.fps);
    LevelClock clock;
    clock.targetSec = 18;
    clock.restart();
    clock.resume();
    for (int expected : c.ticksPerFrame)
      EXPECT_EQ(clock.advance(1.0f / static_cast<float>(c.fps)), expected);
    clock.restart();
    // Ten seconds of game time: 600 ticks, six clock seconds, the third star
    // just gone, whatever the frame rate.
    RunFor(clock, c.fps, 10.0);
    EXPECT_EQ(clock._tick, 600);
    EXPECT_EQ(clock._sec, 6);
    EXPECT_EQ(clock._score, 2);
    // Thirty seconds: 1800 ticks, the bar empty and every star gone.
    RunFor(clock, c.fps, 20.0);
    EXPECT_EQ(clock._tick, 1800);
    EXPECT_EQ(clock._sec, 18);
    EXPECT_EQ(clock._score, 0);
    EXPECT_FLOAT_EQ(clock.fill(), 0.0f);
  }
}

TEST(LevelClock, FramesAroundASixtiethShowOneTickEach) {
  // A real display's frames come a little early or late; the clock neither
  // skips a frame nor counts two, and keeps its pace over the minute.
  LevelClock clock;
  clock.targetSec = 100;
  clock.restart();
  clock.resume();
  const double jitter[] = {0.0163, 0.0171, 0.0166, 0.0168, 0.0162, 0.0170};
  double total = 0.0;
  for (int i = 0; i < 3600; ++i) {
    const double dt = jitter[i % 6];
    total += dt;
    ASSERT_EQ(clock.advance(dt), 1) << "frame " << i;
  }
  EXPECT_NEAR(clock._tick, total * 60.0, 1.0);
}

TEST(LevelClock, StarsAndWarningFollowTheBarAndPausedTimeDoesNotCount) {
  engine::Engine eng;
  engine::GameObject* ui = engine::GameObject::create("Clock");
  auto* bar = ui->addComponent<engine::ui::Image>();
  auto* text = ui->addComponent<engine::ui::Label>();
  engine::GameObject* s[3] = {engine::GameObject::create("s0"), engine::GameObject::create("s1"),
                              engine::GameObject::create("s2")};
  const engine::Color lit{1, 1, 0, 1}, dim{0.5f, 0.4f, 0.6f, 1};
  LevelClock::View view;
  view.owner = ui;
  view.bar = bar;
  view.text = text;
  for (int i = 0; i < 3; ++i) view.stars[i] = s[i]->addComponent<engine::ui::Image>();
  view.starColor = lit;
  view.unstarColor = dim;

  LevelClock clock;
  int warnings = 0;
  clock.onWarning = [&] { ++warnings; };
  clock.show(view);
  clock.targetSec = 18;
  clock.restart();
  EXPECT_EQ(clock.advance(1.0), 0);  // a new clock waits to be started
  clock.resume();

  auto toTick = [&](int tick) {
    while (clock._tick < tick) clock.advance(1.0 / 60.0);
    ASSERT_EQ(clock._tick, tick);
  };
  toTick(599);
  EXPECT_EQ(clock._score, 3);
  toTick(600);
  EXPECT_EQ(clock._score, 2);
  EXPECT_FLOAT_EQ(bar->fillAmount, clock.fill());
  EXPECT_EQ(text->text(), "00:06");

  clock.pause();
  EXPECT_EQ(clock.advance(5.0), 0);
  clock.resume();
  EXPECT_EQ(clock._tick, 600);

  toTick(1200);
  EXPECT_EQ(clock._score, 2);
  toTick(1201);
  EXPECT_EQ(clock._score, 1);
  toTick(1299);
  EXPECT_EQ(warnings, 0);
  toTick(1300);
  EXPECT_EQ(warnings, 1);  // the first whole second in the one-star zone
  toTick(1799);
  EXPECT_EQ(clock._score, 0);
  toTick(2500);
  EXPECT_EQ(warnings, 1);
  for (int i = 0; i < 10; ++i) eng.step(1.0f / 60.0f);  // the fades are over
  for (int i = 0; i < 3; ++i) EXPECT_EQ(view.stars[i]->color.r, dim.r) << i;

  // A new attempt starts bright and warns again.
  clock.restart();
  EXPECT_EQ(text->text(), "00:00");
  EXPECT_FLOAT_EQ(bar->fillAmount, 1.0f);
  for (int i = 0; i < 3; ++i) EXPECT_EQ(view.stars[i]->color.r, lit.r) << i;
  toTick(1300);
  EXPECT_EQ(warnings, 2);
}
