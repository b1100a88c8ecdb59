/*
 * Checks made-up touches from both ends: the finger events SyntheticTouches gives out frame by
 * frame, and what the real recognisers make of them. A gesture is queued on it, then nextFrame()
 * is called while busy() holds. play() turns those events into the list of fingers that are down,
 * which is what processTouches expects.
 */
#include <gtest/gtest.h>

#include <map>

#include "engine/input/PanRecognizer.h"
#include "engine/input/PinchRecognizer.h"
#include "engine/input/SyntheticTouches.h"

using engine::FingerEvent;
using engine::SyntheticTouches;

namespace {
// Plays every frame of `s`, keeping the fingers down, and hands them to `each`.
template <class F>
int play(SyntheticTouches& s, F each) {
  // Kept across frames, so a finger without an event in some frame stays where it last was.
  std::map<int, engine::GestureTouch> down;
  int frames = 0;
  while (s.busy()) {
    for (const FingerEvent& e : s.nextFrame()) {
      if (e.kind == FingerEvent::Kind::Up)
        down.erase(e.id);
      else
        down[e.id] = {e.id, e.x, e.y};
    }
    std::vector<engine::GestureTouch> v;
    for (auto& [id, t] : down) v.push_back(t);
    each(v);
    ++frames;
  }
  // busy() may turn false only once the last Up is out. The final call of `each` then gets an
  // empty list, which lets a running gesture end.
  EXPECT_TRUE(down.empty()) << "every made-up finger lifts again";
  return frames;
}
}  // namespace

TEST(SyntheticTouches, TapIsDownThenUpOnTheNextFrame) {
  SyntheticTouches s;
  s.tap(10, 20);
  auto f1 = s.nextFrame();
  auto f2 = s.nextFrame();
  ASSERT_EQ(f1.size(), 1u);
  ASSERT_EQ(f2.size(), 1u);
  EXPECT_EQ(f1[0].kind, FingerEvent::Kind::Down);
  EXPECT_EQ(f2[0].kind, FingerEvent::Kind::Up);
  EXPECT_EQ(f1[0].id, f2[0].id);
  EXPECT_FLOAT_EQ(f2[0].x, 10);
  EXPECT_FLOAT_EQ(f2[0].y, 20);
  EXPECT_FALSE(s.busy());
}

TEST(SyntheticTouches, DragEndsAtItsTargetAfterItsDuration) {
  SyntheticTouches s;
  // 0.1 s at 60 frames a second is 6 moves, and landing and lifting take a frame each.
  s.drag(100, 100, 250, 100, 0.1f);
  std::vector<FingerEvent> all;
  int frames = 0;
  while (s.busy()) {
    auto f = s.nextFrame();
    all.insert(all.end(), f.begin(), f.end());
    ++frames;
  }
  EXPECT_EQ(frames, 8);  // land, 6 moves of 1/60 s, lift
  EXPECT_EQ(all.front().kind, FingerEvent::Kind::Down);
  EXPECT_EQ(all.back().kind, FingerEvent::Kind::Up);
  // The Up event carries the target position too, not just the last move.
  EXPECT_FLOAT_EQ(all.back().x, 250);
}

TEST(SyntheticTouches, PinchAndPanAreRecognisedWithTheirAmounts) {
  SyntheticTouches s;
  s.pinch(540, 1170, 1.5f);
  engine::PinchRecognizer pinch;
  double product = 1;
  pinch.stateUpdated = [&](engine::GestureRecognizer&) {
    if (pinch.state() == engine::GestureState::Executing) product *= pinch.scaleMultiplier;
  };
  play(s, [&](auto& t) { pinch.processTouches(t); });
  EXPECT_NEAR(product, 1.5, 1e-4);

  // The same object is used again: play() ran it until it was no longer busy, so nothing of the
  // pinch is left in the queue.
  s.pan(540, 1170, 120, -80);
  engine::PanRecognizer pan;
  float sx = 0, sy = 0;
  bool ended = false;
  pan.stateUpdated = [&](engine::GestureRecognizer&) {
    if (pan.state() == engine::GestureState::Executing) sx += pan.deltaX, sy += pan.deltaY;
    if (pan.state() == engine::GestureState::Ended) ended = true;
  };
  play(s, [&](auto& t) { pan.processTouches(t); });
  EXPECT_NEAR(sx, 120, 1e-3);
  EXPECT_NEAR(sy, -80, 1e-3);
  EXPECT_TRUE(ended);
}
