// What the controller sets up in the gesture facility.
#include "GestureFixture.h"
#include "engine/input/PanRecognizer.h"
#include "engine/input/PinchRecognizer.h"

using namespace gesturetest;

using SetupTest = GestureFixture;

TEST_F(SetupTest, InterfaceElementsCaptureGesturesByTheirNames) {
  openLevel();
  engine::Gestures& g = engine::Gestures::instance();
  ASSERT_TRUE(g.captureRule);
  engine::GameObject* e = engine::GameObject::create("PassThroughHint");
  struct Case {
    const char* name;
    // True captures the gesture, false lets it through, and nullopt means the rule gives no answer
    // for that name.
    std::optional<bool> captured;
  };
  // PassThrough counts at the start of the name: PassThroughHint gets through, while XPassThrough
  // gets no answer. One object is renamed for each case, so nothing but the name varies.
  for (const Case& c :
       {Case{"PassThroughHint", false}, Case{"PassThrough", false}, Case{"NoPassPanel", true},
        Case{"hintButton", std::nullopt}, Case{"XPassThrough", std::nullopt}}) {
    e->setName(c.name);
    EXPECT_EQ(g.captureRule(*e), c.captured) << c.name;
  }
  // Both recognisers run, and may run together.
  EXPECT_TRUE(g.contains(gestures()->panGesture.get()));
  EXPECT_TRUE(g.contains(gestures()->scaleGesture.get()));
}

TEST_F(SetupTest, TheFacilitysMouseStandInsRestWhileTheBoardReadsTheMouse) {
  engine::Gestures& g = engine::Gestures::instance();
  // The flag belongs to the shared Gestures instance, so it is checked before the level opens,
  // while it is open, and after leaving, when it must be on again.
  ASSERT_TRUE(g.mouseStandIns);
  openLevel();
  EXPECT_FALSE(g.mouseStandIns) << "the wheel and the right button would act twice";
  pEventBus::EventBus<pEventBus::ScreenEvent>::Raise(
      {pEventBus::ScreenEvent::Mode::StageSelectFromMazeGame});
  frames(2);
  EXPECT_TRUE(g.mouseStandIns);
}
