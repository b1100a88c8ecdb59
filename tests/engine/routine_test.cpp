// Step-wise routines: waits, nesting, ownership, stopping, errors.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/Engine.h"
#include "engine/FrameLoop.h"

using engine::GameObject;
using engine::Routine;
using engine::Routines;
using ::testing::ElementsAre;

namespace {

struct RoutineTest : ::testing::Test {
  std::vector<std::string> log;
  engine::Engine eng;
  engine::FrameLoop loop{eng};
  // Must stay below eng, since members are built in order and create needs a live engine.
  GameObject* owner = GameObject::create("Owner");
  void mark(const std::string& what) {
    // The frame count is part of each entry, so the tests check when a step ran as well as its
    // order.
    log.push_back(what + "@" + std::to_string(eng.frameCount()));
  }
};

Routine child(RoutineTest& t) {
  t.mark("child in");
  co_await engine::nextFrame();
  t.mark("child out");
}

Routine steps(RoutineTest& t) {
  t.mark("begin");
  co_await engine::nextFrame();
  t.mark("next frame");
  // With steps of 1/60 s this takes six frames, from frame 1 to frame 7.
  co_await engine::seconds(0.1f);
  t.mark("0.1 s");
  // The child starts at once, and the parent goes on in the very frame the child ends: in at 7,
  // out at 8, after it at 8.
  co_await child(t);
  t.mark("after child");
  co_await engine::frames(3);
  t.mark("3 frames");
  // Even a zero wait gives up the current frame, so it resumes at 12, not 11.
  co_await engine::seconds(0);
  t.mark("seconds(0)");
}

TEST_F(RoutineTest, WaitsResumeOnTheRightFrames) {
  auto h = Routines::start(owner, steps(*this));
  EXPECT_THAT(log, ElementsAre("begin@0"));  // runs at once up to its first wait
  loop.frames(20);
  EXPECT_THAT(log, ElementsAre("begin@0", "next frame@1", "0.1 s@7", "child in@7", "child out@8",
                               "after child@8", "3 frames@11", "seconds(0)@12"));
  EXPECT_FALSE(h.isRunning());
  EXPECT_EQ(eng.routines().count(), 0u);
}

Routine waitFlag(RoutineTest& t, bool& flag) {
  // The condition is called again in later frames, so the flag it refers to must outlive the
  // routine.
  co_await engine::waitUntil([&] { return flag; });
  t.mark("flag");
}

TEST_F(RoutineTest, WaitUntilChecksEveryFrame) {
  bool flag = true;  // already true: still waits for the next frame
  Routines::start(owner, waitFlag(*this, flag));
  loop.frames(1);
  flag = false;
  Routines::start(owner, waitFlag(*this, flag));
  loop.frames(5);
  flag = true;
  loop.frames(1);
  // The second routine starts after frame 1, sees false in frames 2 to 6 and resumes in frame 7.
  EXPECT_THAT(log, ElementsAre("flag@1", "flag@7"));
}

Routine forever(RoutineTest& t, std::string name) {
  for (;;) {
    t.mark(name);
    co_await engine::nextFrame();
  }
}

TEST_F(RoutineTest, OwnerDestructionAndStopEndRoutines) {
  struct Host : engine::Component {};
  auto* host = GameObject::create("Host")->addComponent<Host>();
  host->startRoutine(forever(*this, "host"));
  auto h = Routines::start(owner, forever(*this, "owner"));
  loop.frames(1);
  // Destruction waits for the end of the frame, so host still runs in frame 2. A stop works at
  // once, so owner does not.
  host->gameObject()->destroy();
  h.stop();
  h.stop();
  EXPECT_FALSE(h.isRunning());
  loop.frames(3);
  EXPECT_THAT(log, ElementsAre("host@0", "owner@0", "host@1", "owner@1", "host@2"));
}

Routine stopsItself(RoutineTest& t, engine::RoutineHandle& self) {
  t.mark("a");
  co_await engine::nextFrame();
  // Stopping does not cut short the step being run, so "b" is still logged; the next wait is where
  // the routine ends.
  self.stop();  // from inside: it is never resumed again
  t.mark("b");
  co_await engine::nextFrame();
  t.mark("never");
}

TEST_F(RoutineTest, StoppingFromInside) {
  engine::RoutineHandle self;
  // The handle is assigned only after the first step has run, so the routine takes it by reference
  // and must not use it before its first wait.
  self = Routines::start(owner, stopsItself(*this, self));
  loop.frames(4);
  EXPECT_THAT(log, ElementsAre("a@0", "b@1"));
  Routines::start(owner, forever(*this, "x"));
  Routines::stopAll(owner);
  loop.frames(2);
  EXPECT_THAT(log, ElementsAre("a@0", "b@1", "x@4"));
}

Routine fails(RoutineTest& t) {
  // The wait moves the throw out of start and into a later frame.
  co_await engine::nextFrame();
  throw std::runtime_error("broken step");
}

Routine failsInChild(RoutineTest& t) {
  try {
    // A child's exception is thrown again at the co_await, so an ordinary catch works.
    co_await fails(t);
  } catch (const std::runtime_error& e) {
    t.mark(std::string("caught ") + e.what());
  }
}

TEST_F(RoutineTest, ErrorsReachTheAwaitingRoutineOrTheFrame) {
  Routines::start(owner, failsInChild(*this));
  loop.frames(1);
  EXPECT_THAT(log, ElementsAre("caught broken step@1"));
  Routines::start(owner, fails(*this));
  // No routine awaits this one, so the error leaves through the frame call, and the failed routine
  // is removed.
  EXPECT_THROW(loop.frames(1), std::runtime_error);
  EXPECT_EQ(eng.routines().count(), 0u);
  loop.frames(1);  // the engine goes on
}

TEST(RoutineWaits, AwaitingOutsideARoutineIsAnError) {
  engine::Engine eng;
  EXPECT_THROW(engine::nextFrame().await_suspend({}), std::logic_error);
}

}  // namespace
