// Tweens, easing curves and sequences.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/FrameLoop.h"

using engine::Ease;
using engine::GameObject;
using engine::LoopType;
using engine::Tween;
using ::testing::ElementsAre;

namespace {

TEST(EaseTest, EveryCurveRunsFromZeroToOne) {
  // Walks the enumerators by number, so a curve placed after InOutBounce would not be covered.
  for (int i = 0; i <= static_cast<int>(Ease::InOutBounce); ++i) {
    const auto e = static_cast<Ease>(i);
    EXPECT_NEAR(engine::evaluate(e, 0), 0, 1e-5) << engine::easeName(e);
    EXPECT_NEAR(engine::evaluate(e, 1), 1, 1e-5) << engine::easeName(e);
    EXPECT_EQ(engine::easeFromName(engine::easeName(e)), e);
  }
}

TEST(EaseTest, KnownMidpointsAndNames) {
  struct Case {
    Ease e;
    float t, v;
  };
  // The values follow from the usual formulas: InOutCubic at 0.25 is 4 * 0.25^3 = 0.0625, and
  // InExpo at 0.5 is 2^-5 = 0.03125. The last two cases go outside 0..1 and must be clamped to the
  // nearer end.
  for (Case c : {Case{Ease::Linear, 0.3f, 0.3f}, Case{Ease::InQuad, 0.5f, 0.25f},
                 Case{Ease::OutQuad, 0.5f, 0.75f}, Case{Ease::OutCubic, 0.5f, 0.875f},
                 Case{Ease::InCubic, 0.5f, 0.125f}, Case{Ease::InOutCubic, 0.25f, 0.0625f},
                 Case{Ease::InQuart, 0.5f, 0.0625f}, Case{Ease::InOutSine, 0.5f, 0.5f},
                 Case{Ease::OutSine, 1.0f / 3, 0.5f}, Case{Ease::InExpo, 0.5f, 0.03125f},
                 Case{Ease::OutExpo, 0.5f, 0.96875f}, Case{Ease::InOutElastic, 0.5f, 0.5f},
                 Case{Ease::OutBounce, 0.5f, 0.765625f}, Case{Ease::Linear, 2.0f, 1.0f},
                 Case{Ease::Linear, -1.0f, 0.0f}}) {
    EXPECT_NEAR(engine::evaluate(c.e, c.t), c.v, 1e-5) << engine::easeName(c.e) << " at " << c.t;
  }
  EXPECT_LT(engine::evaluate(Ease::InBack, 0.2f), 0);      // pulls back first
  EXPECT_GT(engine::evaluate(Ease::OutElastic, 0.2f), 1);  // overshoots
  // Lookup accepts a leading "ease" and ignores case; an unknown name gives nullopt rather than a
  // default curve.
  EXPECT_EQ(engine::easeFromName("easeInOutQuad"), Ease::InOutQuad);
  EXPECT_EQ(engine::easeFromName("outcubic"), Ease::OutCubic);
  EXPECT_EQ(engine::easeFromName("wobbly"), std::nullopt);
}

// With a step of 0.1 s the expected values can be counted in frames: a tween of 0.4 s takes four.
// Tweens made before the first frame have 0.1 s behind them once it has run.
struct TweenTest : ::testing::Test {
  engine::Engine eng;
  engine::FrameLoop loop{eng, 0.1f};  // round numbers
  GameObject* owner = GameObject::create("Owner");
  std::vector<std::string> log;
};

TEST_F(TweenTest, MovesOverItsDurationAfterItsDelayFromTheValueAtStart) {
  float v = 0;
  Tween::to(owner, v, 10.0f, 0.4f).delay(0.2f).onStart([&] {
    log.push_back("start@" + std::to_string(v));
  });
  loop.frames(1);
  // The start value is read when the delay ends, in frame 2, and not when the tween is made. From
  // 2 to 10 over four frames is 2 a frame, so the readings are 2, 4, 6, 8, 10, and then 10 is
  // held.
  v = 2;  // changed during the delay: the tween starts from here
  std::vector<float> seen;
  for (int i = 0; i < 6; ++i) {
    loop.frames(1);
    seen.push_back(v);
  }
  EXPECT_THAT(log, ElementsAre("start@2.000000"));
  EXPECT_THAT(seen, ElementsAre(::testing::FloatNear(2, 1e-4), ::testing::FloatNear(4, 1e-4),
                                ::testing::FloatNear(6, 1e-4), ::testing::FloatNear(8, 1e-4),
                                ::testing::FloatNear(10, 1e-4), ::testing::FloatNear(10, 1e-4)));
}

TEST_F(TweenTest, CountsTimeFromTheFrameItIsMadeIn) {
  // A second loop on the same engine with the default step of 1/60 s; the frame count belongs to
  // the engine. The tween is made before frame 1, so frame 6 is the first to reach 0.1 s.
  engine::FrameLoop sixty(eng);
  float v = 0;
  int doneOn = 0;
  Tween::to(owner, v, 1.0f, 0.1f).onComplete([&] { doneOn = static_cast<int>(eng.frameCount()); });
  sixty.frames(10);
  EXPECT_EQ(doneOn, 6);
}

TEST_F(TweenTest, EasedValuesOfEachKind) {
  engine::Vec2 p{0, 0};
  engine::Vec3 q{0, 0, 0};
  engine::Color c = engine::Color::black();
  engine::Color faded = engine::Color::rgb255(255, 0, 0, 0);
  float viaSetter = 0;
  float counted = -1;
  Tween::to(owner, p, {4, 8}, 1.0f).ease(Ease::InQuad);
  Tween::to(owner, q, {1, 2, 3}, 1.0f).ease(Ease::OutCubic);
  Tween::to(owner, c, engine::Color::white(), 1.0f);
  Tween::fade(owner, faded, 1.0f, 1.0f);
  // This form has no variable to point at: the getter supplies the start value and the setter
  // receives each new one.
  Tween::to(
      owner, [&] { return viaSetter; }, [&](float x) { viaSetter = x; }, 100.0f, 1.0f);
  Tween::value(owner, 100, 0, 1.0f, [&](float x) { counted = x; });
  loop.frames(5);  // made before frame 1: 0.5 s have passed
  // At half time InQuad gives 0.5^2 = 0.25, so x is 4 * 0.25 = 1 and y is 8 * 0.25 = 2. Tweens
  // without ease() run linearly and stand at one half.
  EXPECT_NEAR(p.x, 1, 1e-4);
  EXPECT_NEAR(p.y, 2, 1e-4);
  EXPECT_NEAR(q.z, 3 * 0.875f, 1e-4);
  EXPECT_NEAR(c.g, 0.5f, 1e-4);
  EXPECT_NEAR(faded.a, 0.5f, 1e-4);
  EXPECT_EQ(faded.r, 1.0f);  // only the opacity moves
  EXPECT_NEAR(viaSetter, 50, 1e-3);
  EXPECT_NEAR(counted, 50, 1e-3);
}

TEST_F(TweenTest, ZeroLengthSetsTheValueAtOnce) {
  float v = 0;
  Tween::to(owner, v, 5.0f, 0.0f).onComplete([&] { log.push_back("done"); });
  EXPECT_EQ(v, 5.0f);  // inside the creating call
  // The value arrives at once but the completion callback waits for the next frame, so code after
  // the creating statement runs before it.
  EXPECT_TRUE(log.empty());
  loop.frames(1);
  EXPECT_THAT(log, ElementsAre("done"));

  float w = 0;
  Tween::to(owner, w, 7.0f, 0.0f).delay(0.25f);  // delayed: set when the delay is over
  EXPECT_EQ(w, 0.0f);
  // The delay of 0.25 s ends between frame 2 (0.2 s) and frame 3 (0.3 s), so frame 3 is the first
  // that may write w.
  loop.frames(2);
  EXPECT_EQ(w, 0.0f);
  loop.frames(1);
  EXPECT_EQ(w, 7.0f);
}

TEST_F(TweenTest, LoopsRestartYoyoAndEndless) {
  float r = 0, y = 0, e = 0;
  int steps = 0;
  // A pass takes two frames. In frame 2 the first pass ends and r already shows the start of the
  // second, 0; in frame 4 no pass follows, so r stays at 1. The step callback counts both ends.
  Tween::to(owner, r, 1.0f, 0.2f).loops(2, LoopType::Restart).onStepComplete([&] { ++steps; });
  Tween::to(owner, y, 1.0f, 0.2f).loops(2, LoopType::Yoyo).onComplete([&] {
    log.push_back("yoyo done");
  });
  auto endless = Tween::to(owner, e, 1.0f, 0.2f).loops(-1, LoopType::Yoyo);
  std::vector<float> rs, ys;
  for (int i = 0; i < 6; ++i) {
    loop.frames(1);
    rs.push_back(r);
    ys.push_back(y);
  }
  using ::testing::FloatNear;
  // Restart jumps back to the start at a loop's end; yoyo turns around.
  EXPECT_THAT(rs, ElementsAre(FloatNear(0.5, 1e-4), FloatNear(0, 1e-4), FloatNear(0.5, 1e-4),
                              FloatNear(1, 1e-4), FloatNear(1, 1e-4), FloatNear(1, 1e-4)));
  // The second yoyo pass runs backwards, so a tween with an even number of loops finishes at its
  // start value, not at its target.
  EXPECT_THAT(ys, ElementsAre(FloatNear(0.5, 1e-4), FloatNear(1, 1e-4), FloatNear(0.5, 1e-4),
                              FloatNear(0, 1e-4), FloatNear(0, 1e-4), FloatNear(0, 1e-4)));
  EXPECT_EQ(steps, 2);
  EXPECT_THAT(log, ElementsAre("yoyo done"));
  EXPECT_TRUE(endless.isActive());
  // An endless tween has no total length and reports -1, so callers must not use the result as a
  // time without checking it.
  EXPECT_EQ(endless.fullDuration(), -1.0f);
  // With the six frames above this makes 108 frames, or 10.8 s. Passes of 0.2 s give 54, an even
  // number, so the last one ran backwards.
  loop.frames(102);
  EXPECT_TRUE(endless.isActive());
  EXPECT_NEAR(e, 0.0f, 1e-3);  // 54 passes: back at the start
}

TEST_F(TweenTest, KillCompletePauseAndOwner) {
  float a = 0, b = 0, c = 0, d = 0;
  auto ta = Tween::to(owner, a, 1.0f, 1.0f).onComplete([&] { log.push_back("a"); });
  auto tb = Tween::to(owner, b, 1.0f, 1.0f).onComplete([&] { log.push_back("b"); });
  auto tc = Tween::to(owner, c, 1.0f, 0.5f);
  auto* other = GameObject::create("Other");
  Tween::to(other, d, 1.0f, 1.0f).onComplete([&] { log.push_back("d"); });
  loop.frames(3);
  // A plain kill leaves the value where it is, here 0.3, and skips onComplete. kill(true) on the
  // next tween moves it to its end value and does run the callback.
  ta.kill();
  tb.kill(true);
  tc.pause();
  EXPECT_FALSE(tc.isPlaying());
  other->destroy();
  EXPECT_EQ(b, 1.0f);
  loop.frames(20);
  EXPECT_NEAR(a, 0.3f, 1e-4);
  EXPECT_NEAR(c, 0.6f, 1e-4);  // held while paused
  EXPECT_NEAR(d, 0.4f, 1e-4);  // its owner went at the end of frame 4
  EXPECT_THAT(log, ElementsAre("b"));
  // Playing on continues from the held 0.6: one frame is 0.1 of 0.5 s, which adds 0.2.
  tc.play();
  loop.frames(1);
  EXPECT_NEAR(c, 0.8f, 1e-4);
  ta.kill();  // dead handles are harmless
  EXPECT_FALSE(ta.isActive());
  // One more frame would bring c to 1, so a value still at 0.8 ten frames later shows that the
  // tween is gone.
  Tween::killAll(owner);
  loop.frames(10);
  EXPECT_NEAR(c, 0.8f, 1e-4);
  EXPECT_EQ(eng.tweens().count(), 0u);
}

TEST_F(TweenTest, DelayedStepsStartFromWhereThePreviousStepEnded) {
  // A token run: one tween per cell, all made in the same frame, each delayed
  // by the steps before it.
  engine::FrameLoop sixty(eng);
  auto* token = GameObject::create("Token");
  const float step = 0.075f;
  std::vector<std::pair<int, float>> starts;
  // All four tweens move the same property. Each must read its start when its own delay ends; if
  // they read it when made, every one would start from 0.
  for (int k = 0; k < 4; ++k)
    Tween::localMoveTo(token, {static_cast<float>(k + 1), 0, 0}, step)
        .delay(step * static_cast<float>(k))
        .ease(Ease::InSine)
        .onStart([&, k] { starts.emplace_back(k, token->transform().localPosition().x); });
  sixty.frames(30);
  ASSERT_EQ(starts.size(), 4u);
  // A step of 0.075 s is 4.5 frames, so a step can end between two frames. The earlier tween must
  // write its exact end value before the next one reads its start, or the token would drift off
  // the cell.
  for (int k = 0; k < 4; ++k)
    EXPECT_NEAR(starts[k].second, static_cast<float>(k), 1e-4) << "step " << k;
  EXPECT_EQ(token->transform().localPosition().x, 4.0f);
}

TEST_F(TweenTest, SequencesPlayInOrderWithDelayJoinAndCallbacks) {
  float x = 0, y = 0;
  auto seq = Tween::sequence(owner);
  // join starts y together with x, and the pair lasts as long as the longer one, 0.4 s. The
  // interval adds 0.1 s, which gives the 0.5 s checked below; the delay is not part of duration().
  seq.append(Tween::to(owner, x, 1.0f, 0.2f).onComplete([&] {
       log.push_back("x@" + std::to_string(eng.frameCount()));
     }))
      .join(Tween::to(owner, y, 1.0f, 0.4f))
      .appendInterval(0.1f)
      .appendCallback([&] { log.push_back("cb@" + std::to_string(eng.frameCount())); })
      .delay(0.3f)
      .onComplete([&] { log.push_back("seq@" + std::to_string(eng.frameCount())); });
  EXPECT_NEAR(seq.duration(), 0.5f, 1e-5);
  loop.frames(3);  // 0.3 s: the delay is just over
  EXPECT_EQ(x, 0.0f);
  loop.frames(1);
  EXPECT_NEAR(x, 0.5f, 1e-4);
  EXPECT_NEAR(y, 0.25f, 1e-4);
  loop.frames(10);
  // Counted from the end of the delay at 0.3 s, x ends at 0.5 s (frame 5) and the interval at 0.8
  // s (frame 8). The appended callback and the sequence's own completion share that frame, in this
  // order.
  EXPECT_THAT(log, ElementsAre("x@5", "cb@8", "seq@8"));
  EXPECT_EQ(y, 1.0f);
  EXPECT_FALSE(seq.isActive());
}

TEST_F(TweenTest, LoopingSequenceReplaysAndKillEndsItsMembers) {
  float v = 0;
  int calls = 0;
  auto seq = Tween::sequence(owner);
  // The callback is part of the pass, so it runs once in each of the three.
  seq.append(Tween::to(owner, v, 1.0f, 0.2f)).appendCallback([&] { ++calls; }).loops(3);
  std::vector<float> seen;
  for (int i = 0; i < 8; ++i) {
    loop.frames(1);
    seen.push_back(v);
  }
  using ::testing::FloatNear;
  EXPECT_THAT(seen, ElementsAre(FloatNear(0.5, 1e-4), FloatNear(0, 1e-4), FloatNear(0.5, 1e-4),
                                FloatNear(0, 1e-4), FloatNear(0.5, 1e-4), FloatNear(1, 1e-4),
                                FloatNear(1, 1e-4), FloatNear(1, 1e-4)))
      << "the second and third passes restart from the captured start value";
  EXPECT_EQ(calls, 3);
  EXPECT_FALSE(seq.isActive());

  float w = 0;
  auto endless = Tween::sequence(owner);
  auto member = Tween::to(owner, w, 1.0f, 0.2f);
  endless.append(member).loops(-1);
  // Stops at 0.3 s, halfway through the second pass. Killing the sequence there must end its
  // member too and leave w where it is, without a jump to either end.
  loop.frames(3);
  endless.kill();
  EXPECT_FALSE(member.isActive());
  const float held = w;
  loop.frames(3);
  EXPECT_EQ(w, held);
}

}  // namespace
