// The per-frame input state as the back ends feed it.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/FrameLoop.h"

using engine::Input;
using engine::Key;
using engine::MouseButton;
using engine::TouchPhase;

namespace {

TEST(InputTest, TouchPhasesAcrossFrames) {
  Input in;
  in.beginFrame();
  in.feedTouchBegin(7, {10, 20});
  ASSERT_EQ(in.touchCount(), 1);
  EXPECT_EQ(in.touch(0).phase, TouchPhase::Began);
  in.beginFrame();
  EXPECT_EQ(in.touch(0).phase, TouchPhase::Stationary);
  in.feedTouchMove(7, {15, 20});
  in.feedTouchMove(7, {18, 24});
  EXPECT_EQ(in.touch(0).phase, TouchPhase::Moved);
  // The delta covers the whole frame, not just the last move: (18, 24) minus (10, 20) is (8, 4).
  EXPECT_EQ(in.touch(0).deltaPosition, (engine::Vec2{8, 4}));
  EXPECT_EQ(in.touch(0).startPosition, (engine::Vec2{10, 20}));
  in.beginFrame();
  in.feedTouchEnd(7, {20, 24});
  // An ended touch can still be found for the rest of its frame; the next beginFrame drops it.
  EXPECT_EQ(in.findTouch(7)->phase, TouchPhase::Ended);
  in.beginFrame();
  EXPECT_EQ(in.touchCount(), 0);
  in.feedTouchMove(7, {0, 0});  // unknown touch: ignored
  EXPECT_EQ(in.touchCount(), 0);
}

TEST(InputTest, QuickTapWithinOneFrameKeepsItsEventsInOrder) {
  Input in;
  in.beginFrame();
  in.feedTouchBegin(1, {5, 5});
  in.feedTouchEnd(1, {6, 5});
  in.feedTouchBegin(2, {50, 50});
  ASSERT_EQ(in.touchCount(), 2);
  // The touch keeps only its latest phase, so began is what still shows the press once the phase
  // is Ended.
  EXPECT_TRUE(in.touch(0).began);
  EXPECT_EQ(in.touch(0).phase, TouchPhase::Ended);
  std::vector<TouchPhase> phases;
  for (auto& e : in.touchEvents()) phases.push_back(e.phase);
  EXPECT_THAT(phases,
              ::testing::ElementsAre(TouchPhase::Began, TouchPhase::Ended, TouchPhase::Began));
  in.beginFrame();
  EXPECT_TRUE(in.touchEvents().empty());
  // Touch 1 ended and is dropped, while touch 2 is still held and stays.
  EXPECT_EQ(in.touchCount(), 1);
}

TEST(InputTest, KeysAndButtonsHaveOneFrameEdges) {
  Input in;
  in.beginFrame();
  in.feedKey(Key::Back, true);
  in.feedKey(Key::Back, true);  // auto-repeat: no second press
  in.feedMouseButton(MouseButton::Left, true);
  in.feedWheel({0, 1});
  in.feedWheel({0, 2});
  EXPECT_TRUE(in.keyDown(Key::Back));
  EXPECT_TRUE(in.anyKeyDown());
  EXPECT_TRUE(in.mouseButtonDown(MouseButton::Left));
  // Wheel feeds add up within a frame, 1 + 2 = 3, and beginFrame sets the sum back to 0.
  EXPECT_EQ(in.wheelDelta().y, 3);
  in.beginFrame();
  EXPECT_FALSE(in.keyDown(Key::Back));
  // beginFrame clears only the edge; the held state lasts until a release is fed.
  EXPECT_TRUE(in.key(Key::Back));
  EXPECT_EQ(in.wheelDelta().y, 0);
  in.feedKey(Key::Back, false);
  in.feedMouseButton(MouseButton::Left, false);
  EXPECT_TRUE(in.keyUp(Key::Back));
  EXPECT_FALSE(in.key(Key::Back));
  EXPECT_TRUE(in.mouseButtonUp(MouseButton::Left));
  in.feedKey(Key::Left, true);
  // No release was fed for Left, so reset has to drop held keys as well as edges.
  in.reset();
  EXPECT_FALSE(in.key(Key::Left));
}

TEST(InputTest, TheEngineClearsEdgesBeforeTheInputHook) {
  engine::Engine eng;
  engine::FrameLoop loop(eng);
  int frame = 0;
  eng.setInputHook([&](Input& in) {
    // Pressed in frame 2 and not released, so in frame 3 the key is still held and only its edge
    // is gone.
    if (++frame == 2) in.feedKey(Key::Up, true);
  });
  std::vector<bool> downs;
  struct Probe : engine::Component {
    std::vector<bool>* out;
    void update(float) override {
      out->push_back(engine::Engine::instance().input().keyDown(Key::Up));
    }
  };
  engine::GameObject::create("Probe")->addComponent<Probe>()->out = &downs;
  loop.frames(3);
  // The true in frame 2 needs the hook to run before update. Were edges cleared after the hook,
  // the press would be lost before the probe saw it.
  EXPECT_THAT(downs, ::testing::ElementsAre(false, true, false));
}

}  // namespace
