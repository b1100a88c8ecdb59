// From the page's CSS pixels, keys and history to the game's input.
#include <gtest/gtest.h>

#include "engine/web/BackHistory.h"
#include "engine/web/DomKeys.h"
#include "engine/web/PagePixels.h"

using namespace engine;
using namespace engine::web;

TEST(PagePixels, DrawableFollowsPixelRatioAndRounds) {
  struct Case {
    double w, h, ratio;
    DrawableSize want;
  } cases[] = {
      {390, 844, 3, {1170, 2532}},          // a phone
      {412.5, 915.3, 2.625, {1083, 2403}},  // fractional CSS size and ratio
      {800, 600, 1, {800, 600}},
      {0, 0, 2, {1, 1}},        // a canvas not laid out yet still has a pixel
      {100, 50, 0, {100, 50}},  // no ratio reported: one
  };
  for (const Case& c : cases) {
    EXPECT_EQ(drawableFor(c.w, c.h, c.ratio), c.want) << c.w << "x" << c.h << "@" << c.ratio;
  }
}

TEST(PagePixels, PointsGoToTheFrameWithYUp) {
  PagePixels p;
  // 390 x 844 CSS at ratio 3: the whole drawable is the frame.
  p.setCanvas(390, 844, drawableFor(390, 844, 3));
  EXPECT_EQ(p.toFrame(0, 0), Vec2(0, 2532));
  EXPECT_EQ(p.toFrame(195, 422), Vec2(585, 1266));
  EXPECT_EQ(p.toFrame(390, 844), Vec2(1170, 0));

  // A desktop window wider than a phone: bars at the sides. The frame's
  // corners are the frame's (0, 0) and (w, h).
  p.setCanvas(1000, 800, drawableFor(1000, 800, 2));
  const PixelRect frame{600, 0, 800, 1600};
  p.setFrame(&frame);
  EXPECT_EQ(p.toFrame(300, 800), Vec2(0, 0));
  EXPECT_EQ(p.toFrame(700, 0), Vec2(800, 1600));
  const Vec2 bar = p.toFrame(100, 400);  // on the left bar: outside
  EXPECT_LT(bar.x, 0);

  // Bars above and below.
  const PixelRect tall{0, 100, 800, 1400};
  p.setFrame(&tall);
  EXPECT_EQ(p.toFrame(0, 750), Vec2(0, 0));
  EXPECT_EQ(p.toFrame(0, 50), Vec2(0, 1400));

  p.setFrame(nullptr);
  EXPECT_EQ(p.toFrame(0, 800), Vec2(0, 0));
}

TEST(PagePixels, DpiOfTouchAndDesktopScreens) {
  EXPECT_FLOAT_EQ(pageDpi(3, true), 480);
  EXPECT_FLOAT_EQ(pageDpi(1, false), 96);
  EXPECT_FLOAT_EQ(pageDpi(2, false), 192);
}

TEST(DomKeys, KeysTheGameUses) {
  struct Case {
    const char* key;
    const char* code;
    Key want;
  } cases[] = {
      {"ArrowUp", "ArrowUp", Key::Up},
      {"ArrowDown", "ArrowDown", Key::Down},
      {"ArrowLeft", "ArrowLeft", Key::Left},
      {"ArrowRight", "ArrowRight", Key::Right},
      {"Left", "", Key::Left},  // an older browser's name
      {"Escape", "Escape", Key::Back},
      {"Esc", "", Key::Back},
      {"BrowserBack", "BrowserBack", Key::Back},
      {"Enter", "NumpadEnter", Key::Enter},
      {" ", "Space", Key::Space},
      {"Tab", "Tab", Key::Tab},
      {"Backspace", "Backspace", Key::Backspace},
      {"a", "KeyA", Key::A},
      {"Q", "KeyQ", Key::Q},  // with Shift
      {"й", "KeyQ", Key::Q},  // another layout: the physical key counts
      {"!", "Digit1", Key::Num1},
      {"z", "", Key::Z},  // an on-screen keyboard with no code
      {"F1", "F1", Key::F1},
      {"F12", "F12", Key::F12},
      {"F13", "F13", Key::Unknown},
      {"Shift", "ShiftLeft", Key::Unknown},
      {"Unidentified", "", Key::Unknown},
      {"", "", Key::Unknown},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(keyFromDom(c.key, c.code), c.want) << "key '" << c.key << "' code '" << c.code << "'";
  }
}

TEST(DomKeys, BrowserShortcutsStayWithTheBrowser) {
  EXPECT_TRUE(keepsFromPage(Key::Up));
  EXPECT_TRUE(keepsFromPage(Key::Back));
  EXPECT_TRUE(keepsFromPage(Key::Space));
  EXPECT_FALSE(keepsFromPage(Key::R));  // Ctrl+R reloads
  EXPECT_FALSE(keepsFromPage(Key::F5));
  EXPECT_FALSE(keepsFromPage(Key::Unknown));
}

TEST(BackHistory, BackStepsThroughTheGameAndNeverLeavesWhilePlaying) {
  using Step = BackHistory::Step;
  BackHistory h;
  EXPECT_EQ(h.started(false), std::vector<Step>{Step::PushGuard});
  // Each back reaches the page's entry: a back key, and the guard stands again.
  for (int i = 0; i < 3; ++i)
    EXPECT_EQ(h.popped(false), (std::vector<Step>{Step::SendBack, Step::PushGuard}));
  // The game ends: the guard goes, and a later back leaves as usual.
  EXPECT_EQ(h.ended(), std::vector<Step>{Step::GoBack});
  EXPECT_TRUE(h.popped(false).empty());
  EXPECT_TRUE(h.ended().empty());  // ending twice takes nothing more away
}

TEST(BackHistory, AReloadOnTheGuardDoesNotStackAnother) {
  using Step = BackHistory::Step;
  BackHistory h;
  EXPECT_TRUE(h.started(true).empty());
  EXPECT_TRUE(h.guarded());
  EXPECT_EQ(h.popped(false), (std::vector<Step>{Step::SendBack, Step::PushGuard}));
  // Forward onto a guard is no back key.
  EXPECT_TRUE(h.popped(true).empty());
}

TEST(BackHistory, EventsBeforeTheGameStartsAreLeftAlone) {
  BackHistory h;
  EXPECT_TRUE(h.popped(false).empty());
  EXPECT_TRUE(h.ended().empty());
}
