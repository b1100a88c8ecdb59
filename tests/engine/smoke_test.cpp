/*
 * Drives an engine frame by frame and checks that timers, tweens and coroutine routines advance
 * together, and that destroying their owner leaves no timer behind.
 */
#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/FrameLoop.h"

TEST(EngineSmoke, FrameRuns) {
  engine::Engine e;
  auto* go = engine::GameObject::create("A");
  EXPECT_EQ(go->name(), "A");
  engine::FrameLoop loop(e);
  loop.frames(3);
  EXPECT_EQ(e.frameCount(), 3u);
}

namespace {
engine::Routine waitTwice(int& n) {
  ++n;
  co_await engine::nextFrame();
  ++n;
  co_await engine::seconds(0.1f);
  ++n;
}
}  // namespace

TEST(EngineSmoke, TimerTweenRoutine) {
  engine::Engine e;
  engine::FrameLoop loop(e);
  auto* go = engine::GameObject::create("A");
  int ticks = 0;
  engine::Timers::every(go, 0.01f, [&] { ++ticks; });
  float v = 0;
  bool done = false;
  engine::Tween::to(go, v, 1.0f, 0.1f).ease(engine::Ease::OutCubic).onComplete([&] { done = true; });
  int n = 0;
  engine::Routines::start(go, waitTwice(n));
  // start runs the routine up to its first co_await before returning, so n is 1 before a frame has
  // run.
  EXPECT_EQ(n, 1);
  loop.frames(10);
  EXPECT_EQ(ticks, 10);
  EXPECT_TRUE(done);
  EXPECT_FLOAT_EQ(v, 1.0f);
  EXPECT_EQ(n, 3);
  go->destroy();
  loop.frames(1);
  EXPECT_EQ(e.timers().count(), 0u);
}
