// Timers on game time: the frame rules the level clock relies on.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <map>

#include "engine/Engine.h"
#include "engine/FrameLoop.h"

using engine::GameObject;
using engine::Timers;

namespace {

struct TimerTest : ::testing::Test {
  engine::Engine eng;
  engine::FrameLoop loop{eng};
  GameObject* owner = GameObject::create("Owner");
  std::vector<std::uint64_t> firedOn;  // frame numbers
  std::function<void()> record() {
    return [this] { firedOn.push_back(eng.frameCount()); };
  }
};

TEST_F(TimerTest, OneShotFiresOnTheFirstFrameItsTimeHasPassed) {
  struct Case {
    float period, dt;
    std::uint64_t frame;
  };
  for (Case c : {Case{0.1f, 1 / 60.f, 6}, Case{0.05f, 1 / 60.f, 3}, Case{0.01f, 1 / 60.f, 1},
                 Case{0.0f, 1 / 60.f, 1}, Case{0.02f, 1 / 60.f, 2}, Case{0.5f, 0.2f, 3},
                 Case{0.1f, 1.0f, 1}}) {
    engine::Engine e;
    engine::FrameLoop l(e, c.dt);
    std::vector<std::uint64_t> got;
    Timers::after(nullptr, c.period, [&] { got.push_back(e.frameCount()); });
    l.frames(10);
    EXPECT_THAT(got, ::testing::ElementsAre(c.frame)) << "period " << c.period << " dt " << c.dt;
  }
}

TEST_F(TimerTest, RepeatingTimerFiresAtMostOncePerFrameAndMeasuresFromItsFiring) {
  // 0.025 s at 60 fps: due at 0.0333 (frame 2), measured again from there, so
  // every second frame; carrying the overshoot would fire on frame 3 too.
  Timers::every(owner, 0.025f, record());
  loop.frames(8);
  EXPECT_THAT(firedOn, ::testing::ElementsAre(2, 4, 6, 8));

  // A long frame (a hitch of 0.5 s) fires a 0.01 s timer once, not 50 times.
  firedOn.clear();
  auto t = Timers::every(owner, 0.01f, record());
  loop.setDt(0.5f);
  loop.frames(1);
  t.cancel();
  EXPECT_EQ(std::count(firedOn.begin(), firedOn.end(), eng.frameCount()), 2);  // one per timer
}

TEST_F(TimerTest, PausedTimeDoesNotCount) {
  auto t = Timers::after(owner, 0.1f, record());
  loop.frames(3);  // 0.05 s measured
  t.pause();
  EXPECT_TRUE(t.isPaused());
  loop.frames(100);
  EXPECT_TRUE(firedOn.empty());
  EXPECT_NEAR(t.remaining(), 0.05f, 1e-5f);
  t.resume();
  loop.frames(2);
  EXPECT_TRUE(firedOn.empty());
  loop.frames(1);  // 6 running frames in all
  EXPECT_THAT(firedOn, ::testing::ElementsAre(106));
  EXPECT_FALSE(t.isAlive());
}

TEST_F(TimerTest, CancelRestartAndDeadHandles) {
  auto t = Timers::every(owner, 0.05f, record());
  loop.frames(2);
  t.restart();  // measured from here again
  loop.frames(3);
  EXPECT_THAT(firedOn, ::testing::ElementsAre(5));
  t.cancel();
  loop.frames(10);
  EXPECT_THAT(firedOn, ::testing::ElementsAre(5));
  // Every call on a gone timer is a no-op.
  t.pause();
  t.resume();
  t.cancel();
  EXPECT_FALSE(t.isAlive());
  engine::Timer none;
  none.cancel();
  EXPECT_EQ(none.elapsed(), 0.0f);
}

TEST_F(TimerTest, CallbacksMayCancelThemselvesAndAddTimers) {
  int ticks = 0;
  engine::Timer self;
  self = Timers::every(owner, 0.0f, [&] {
    if (++ticks == 3) self.cancel();
    Timers::after(owner, 0.0f, record());  // fires in the next frame's phase
  });
  loop.frames(6);
  EXPECT_EQ(ticks, 3);
  EXPECT_THAT(firedOn, ::testing::ElementsAre(2, 3, 4));
}

TEST_F(TimerTest, OwnerDestructionEndsItsTimersSilently) {
  struct Clock : engine::Component {
    int* ticks;
    void awake() override {
      every(0.01f, [this] { ++*ticks; });
    }
  };
  int ticks = 0;
  auto* go = GameObject::create("Clock");
  go->addComponent<Clock>()->ticks = &ticks;
  auto* other = GameObject::create("Other");
  Timers::after(other, 0.1f, record());
  Timers::after(nullptr, 0.1f, record());  // unowned: unaffected
  loop.frames(2);
  go->destroy();
  other->destroy();
  loop.frames(1);  // destroyed at the end of frame 3, after its timers fired
  EXPECT_EQ(ticks, 3);
  loop.frames(10);
  EXPECT_EQ(ticks, 3);
  EXPECT_THAT(firedOn, ::testing::ElementsAre(6));
  EXPECT_EQ(eng.timers().count(), 0u);
}

TEST_F(TimerTest, CancelAllByOwner) {
  auto* a = GameObject::create("A");
  Timers::after(a, 0.01f, record());
  Timers::every(a, 0.01f, record());
  Timers::after(owner, 0.01f, record());
  Timers::cancelAll(a);
  loop.frames(1);
  EXPECT_THAT(firedOn, ::testing::ElementsAre(1));
}

// The level clock: a 0.01 s repeating timer ticking a 32-bit counter, the time
// bar's fill computed in single precision, stars lost at or below 0.667,
// 0.333 and 0.001 (compared in double), a warning at the first whole clock
// second in the one-star zone. With targetSec 18 at 60 frames per second:
// third star at tick 600, second at 1201, first at 1799, warning at 1300.
class LevelClock : public engine::Component {
 public:
  int targetSec = 18;
  int tick = 0, sec = 0, score = 3;
  float fill = 1;
  std::map<int, int> scoreFromTick;  // tick -> score, on changes
  int warningTick = -1;
  engine::Timer timer;

  void begin() {
    timer = every(0.01f, [this] { onTick(); });
  }

 private:
  void onTick() {
    ++tick;
    fill =
        engine::clamp01(1.0f - static_cast<float>(tick) / (static_cast<float>(targetSec) * 100.0f));
    int s = score;
    if (static_cast<double>(fill) <= 0.667) s = 2;
    if (static_cast<double>(fill) <= 0.333) s = 1;
    if (static_cast<double>(fill) <= 0.001) s = 0;
    if (s != score) scoreFromTick[tick] = s;
    score = s;
    if (tick % 100 == 0) {
      if (score == 1 && warningTick < 0) warningTick = tick;
      ++sec;
    }
  }
};

TEST_F(TimerTest, LevelClockWithTargetOf18Seconds) {
  auto* clock = GameObject::create("GameController")->addComponent<LevelClock>();
  clock->begin();
  loop.frames(1);
  EXPECT_EQ(clock->tick, 1);  // one tick per displayed frame
  loop.frames(599);
  EXPECT_EQ(clock->tick, 600);
  EXPECT_FLOAT_EQ(clock->fill, 0.6666666f);
  loop.frames(1300);
  EXPECT_EQ(clock->tick, 1900);
  EXPECT_THAT(clock->scoreFromTick,
              ::testing::ElementsAre(std::pair{600, 2}, std::pair{1201, 1}, std::pair{1799, 0}));
  EXPECT_EQ(clock->warningTick, 1300);
  EXPECT_EQ(clock->sec, 19);
}

TEST_F(TimerTest, LevelClockStopsWhilePausedAndAtThirtyFramesStillTicksOncePerFrame) {
  auto* clock = GameObject::create("GameController")->addComponent<LevelClock>();
  clock->begin();
  loop.frames(300);
  clock->timer.pause();  // a layer is up
  loop.frames(240);
  EXPECT_EQ(clock->tick, 300);
  clock->timer.resume();
  loop.frames(300);
  EXPECT_EQ(clock->tick, 600);
  EXPECT_EQ(clock->score, 2);

  loop.setDt(1.0f / 30.0f);
  loop.frames(30);
  EXPECT_EQ(clock->tick, 630);  // at most once per frame: the clock runs slow
}

}  // namespace
