/*
 * Feeds fingers and mouse to buttons, toggles and sliders and checks clicks, looks and which
 * widget gets the touch. Input is queued in the fixture's script, one function per frame, and
 * takes effect only when the loop steps; run() plays the queue out, while loop.frames() also gives
 * tints time to fade. Points are written in canvas units and must go through px() before they are
 * fed by hand, whereas tap() and drag() convert them themselves.
 */
#include <gtest/gtest.h>

#include "UiFixture.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/ToggleButton.h"

using namespace uitest;
using engine::ui::Button;
using engine::ui::Image;

namespace {
struct ButtonScreen : UiFixture {
  Button* button = nullptr;
  Image* image = nullptr;
  int clicks = 0;
  ButtonScreen() {
    // 400 x 200 units around (720, 1560): pixels 390..690 x 1095..1245.
    RectTransform* rt = box("okButton", {720, 1560}, {400, 200});
    image = rt->gameObject()->addComponent<Image>();
    button = rt->gameObject()->addComponent<Button>();
    button->onClick = [this] { ++clicks; };
  }
};
}  // namespace

TEST(Button, ClicksOnlyWhenReleasedOverItself) {
  struct Case {
    const char* what;
    std::vector<Vec2> path;  // canvas points: down at the first, up at the last
    int clicks;
  };
  // The button covers x 520..920 and y 1460..1660. A click needs both the press and the release on
  // it; where the finger went in between does not matter, so leaving and coming back still counts.
  const Case cases[] = {
      {"tap in the middle", {{720, 1560}}, 1},
      {"tap near the corner", {{525, 1465}}, 1},
      {"tap beside it", {{1000, 1560}}, 0},
      {"press inside, release outside", {{720, 1560}, {720, 2200}}, 0},
      {"press inside, out and back in", {{720, 1560}, {720, 2200}, {700, 1550}}, 1},
      {"press outside, release inside", {{720, 2200}, {720, 1560}}, 0},
  };
  for (const Case& c : cases) {
    ButtonScreen s;
    s.loop.step();
    const int id = 7;
    // The queued functions may refer to c and id because run() plays them within this turn of the
    // loop. The point p below lives for one inner turn only, so it is copied.
    s.script.push_back([&](Input& in) { in.feedTouchBegin(id, UiFixture::px(c.path.front())); });
    for (std::size_t i = 1; i < c.path.size(); ++i) {
      const Vec2 p = UiFixture::px(c.path[i]);
      s.script.push_back([=](Input& in) { in.feedTouchMove(id, p); });
    }
    s.script.push_back([&](Input& in) { in.feedTouchEnd(id, UiFixture::px(c.path.back())); });
    s.run();
    EXPECT_EQ(s.clicks, c.clicks) << c.what;
    EXPECT_FALSE(s.button->isPressed()) << c.what;
  }
}

TEST(Button, MouseClicksLikeAFinger) {
  ButtonScreen s;
  s.loop.step();
  const Vec2 at = UiFixture::px({720, 1560});
  // The move comes first so that the press lands on the button; the release needs no move because
  // the pointer has not left.
  s.script.push_back([=](Input& in) {
    in.feedMouseMove(at);
    in.feedMouseButton(MouseButton::Left, true);
  });
  s.script.push_back([=](Input& in) { in.feedMouseButton(MouseButton::Left, false); });
  s.run();
  EXPECT_EQ(s.clicks, 1);
}

TEST(Button, PressedAndDisabledLooks) {
  ButtonScreen s;
  s.loop.step();
  s.script.push_back([](Input& in) { in.feedTouchBegin(1, UiFixture::px({720, 1560})); });
  s.loop.step();
  EXPECT_TRUE(s.button->isPressed());
  s.loop.frames(10);  // the tint fades over 0.1 s
  EXPECT_EQ(s.image->tint, s.button->pressedColor);
  s.script.push_back([](Input& in) { in.feedTouchEnd(1, UiFixture::px({720, 1560})); });
  s.loop.frames(10);
  EXPECT_EQ(s.image->tint, s.button->normalColor);
  EXPECT_EQ(s.clicks, 1);

  s.button->setInteractable(false);
  s.loop.frames(10);
  EXPECT_EQ(s.image->tint, s.button->disabledColor);
  s.tap({720, 1560});
  EXPECT_EQ(s.clicks, 1) << "a disabled button does not click";
  // Made usable again first, so that only the hiding can explain the missing click.
  s.button->setInteractable(true);
  s.button->gameObject()->setActive(false);
  s.tap({720, 1560});
  EXPECT_EQ(s.clicks, 1) << "a hidden button does not click";
}

TEST(Button, TopMostWidgetTakesTheTap) {
  ButtonScreen s;
  int under = 0;
  // A later sibling is drawn on top: a panel over the button's left half.
  RectTransform* cover = s.box("cover", {620, 1560}, {200, 300});
  cover->gameObject()->addComponent<Image>();
  s.loop.step();
  // The cover spans x 520..720, so 600 lands on it and 850 on the bare button.
  s.tap({600, 1560});
  EXPECT_EQ(s.clicks, 0) << "the panel on top swallows the tap";
  s.tap({850, 1560});
  EXPECT_EQ(s.clicks, 1);
  // A disabled button on top still blocks what is under it.
  cover->gameObject()->addComponent<Button>()->setInteractable(false);
  s.tap({600, 1560});
  EXPECT_EQ(s.clicks, 1);
  // A second canvas drawn later is on top of the first.
  GameObject* top = GameObject::create("Overlay");
  top->addComponent<Canvas>()->sortingOrder = 5;
  top->addComponent<RectTransform>();
  RectTransform* over = s.box("overButton", {900, 1560}, {200, 200}, top);
  over->gameObject()->addComponent<Image>();
  over->gameObject()->addComponent<Button>()->onClick = [&] { ++under; };
  // 900 lies on both okButton (520..920) and overButton (800..1000), and the canvas with the
  // higher sortingOrder wins.
  s.tap({900, 1560});
  EXPECT_EQ(under, 1);
  EXPECT_EQ(s.clicks, 1);
  // Handlers may be added to as well as replaced.
  s.button->onClick += [&] { under += 10; };
  // 760 lies right of the cover and left of overButton, so okButton takes it. Both its handlers
  // run: clicks goes from 1 to 2 and under from 1 to 11.
  s.tap({760, 1560});
  EXPECT_EQ(s.clicks, 2);
  EXPECT_EQ(under, 11);
}

TEST(Button, GestureCaptureRuleAsksTheGameByElement) {
  ButtonScreen s;
  s.loop.step();
  auto* es = engine::ui::EventSystem::current();
  ASSERT_NE(es, nullptr);
  Gestures& g = Gestures::instance();
  const Vec2 onButton = UiFixture::px({720, 1560});
  const Vec2 onNothing = UiFixture::px({720, 400});
  EXPECT_EQ(es->raycast(onButton), s.button->gameObject());
  EXPECT_EQ(es->raycast(onNothing), nullptr);
  EXPECT_TRUE(g.capturesAt(onButton)) << "by default a widget captures";
  EXPECT_FALSE(g.capturesAt(onNothing));
  // rfind with position 0 is a prefix test. An empty answer leaves the default in force, which is
  // why okButton still captures on the next check.
  g.captureRule = [](GameObject& e) -> std::optional<bool> {
    if (e.name().rfind("PassThrough", 0) == 0) return false;
    if (e.name().rfind("NoPass", 0) == 0) return true;
    return std::nullopt;
  };
  EXPECT_TRUE(g.capturesAt(onButton));
  s.button->gameObject()->setName("PassThroughButton");
  EXPECT_FALSE(g.capturesAt(onButton));
  s.button->gameObject()->setName("NoPassButton");
  EXPECT_TRUE(g.capturesAt(onButton));
}

TEST(ToggleButton, FlipsAndShowsItsTwoPictures) {
  UiFixture s;
  RectTransform* rt = s.box("soundButton", {720, 1560}, {200, 200});
  auto* img = rt->gameObject()->addComponent<Image>();
  auto* t = rt->gameObject()->addComponent<engine::ui::ToggleButton>();
  t->onPicture = "on.svg";
  t->offPicture = "off.svg";
  std::vector<bool> seen;
  t->onValueChanged = [&](bool on) { seen.push_back(on); };
  // The picture changes at once, before any frame has run.
  t->setIsOn(true);
  EXPECT_EQ(img->picture(), "on.svg");
  EXPECT_TRUE(seen.empty()) << "setting from code tells nobody unless asked";
  s.loop.step();
  s.tap({720, 1560});
  EXPECT_FALSE(t->isOn());
  EXPECT_EQ(img->picture(), "off.svg");
  s.tap({720, 1560});
  EXPECT_EQ(seen, (std::vector<bool>{false, true}));
}

TEST(Slider, PressAndDragSetTheValue) {
  UiFixture s;
  RectTransform* rt = s.box("volume", {720, 1560}, {800, 100});
  auto* slider = rt->gameObject()->addComponent<engine::ui::Slider>();
  RectTransform* fill = s.box("fill", {0, 0}, {0, 0}, rt->gameObject());
  slider->fillRect = fill;
  slider->minValue = 0;
  slider->maxValue = 10;
  std::vector<float> values;
  slider->onValueChanged = [&](float v) { values.push_back(v); };
  s.loop.step();
  // The slider spans x 320..1120, so 920 gives (920 - 320) / 800 = 0.75 of the range 0..10.
  s.tap({720 + 200, 1560});  // three quarters along
  EXPECT_NEAR(slider->value(), 7.5f, 1e-3f);
  EXPECT_NEAR(fill->anchorMax.x, 0.75f, 1e-4f);
  s.drag({720, 1560}, {2000, 1560}, 6);  // past the end
  EXPECT_FLOAT_EQ(slider->value(), 10.0f);
  slider->wholeNumbers = true;
  // Unlike the toggle's setIsOn(), setting the value from code does tell the handler, as the last
  // entry in values shows.
  slider->setValue(3.4f);
  EXPECT_FLOAT_EQ(slider->value(), 3.0f);
  ASSERT_FALSE(values.empty());
  EXPECT_FLOAT_EQ(values.back(), 3.0f);
}

TEST(Button, FingersLostOnTheWayToTheBackgroundLetGo) {
  ButtonScreen s;
  s.loop.step();
  s.script.push_back([](Input& in) { in.feedTouchBegin(1, UiFixture::px({720, 1560})); });
  s.loop.step();
  ASSERT_TRUE(s.button->isPressed());
  // Drops the touch without an end, so the button has to let go by itself and must not count a
  // click.
  s.script.push_back([](Input& in) { in.reset(); });  // what the back end does on minimising
  s.loop.frames(2);
  EXPECT_FALSE(s.button->isPressed());
  EXPECT_FALSE(engine::ui::EventSystem::current()->isPointerBusy(1));
  EXPECT_EQ(s.clicks, 0);
  s.tap({720, 1560});
  EXPECT_EQ(s.clicks, 1);
}

TEST(Button, MouseOverHighlightsOnlyWhileThere) {
  ButtonScreen s;
  s.loop.step();
  s.script.push_back([](Input& in) { in.feedMouseMove(UiFixture::px({720, 1560})); });
  s.loop.frames(10);
  EXPECT_EQ(s.image->tint, s.button->highlightedColor);
  // The mouse stays here for the rest of the test, so a highlight after the tap below could only
  // come from the finger.
  s.script.push_back([](Input& in) { in.feedMouseMove(UiFixture::px({100, 100})); });
  s.loop.frames(10);
  EXPECT_EQ(s.image->tint, s.button->normalColor);
  // Fingers never hover.
  s.tap({720, 1560});
  s.loop.frames(10);
  EXPECT_EQ(s.image->tint, s.button->normalColor);
}

TEST(Button, ASwitchedOffInterfaceLayerTakesNoTaps) {
  ButtonScreen s;
  s.loop.step();
  s.canvas->setEnabled(false);  // the layer is not drawn
  s.tap({720, 1560});
  EXPECT_EQ(s.clicks, 0);
  // Gesture capture follows the same switch: a layer that takes no taps does not hold fingers back
  // from gestures either.
  EXPECT_FALSE(Gestures::instance().capturesAt(UiFixture::px({720, 1560})));
  s.canvas->setEnabled(true);
  s.tap({720, 1560});
  EXPECT_EQ(s.clicks, 1);
}
