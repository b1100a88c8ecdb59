/*
 * Drives scroll views, a scroll bar and paged views with scripted touch, mouse and wheel input,
 * and checks where their content comes to rest. One fixture builds a long list with a tile and a
 * scroll bar, another five pages with buttons to flip them. Input is queued and takes effect as
 * the loop steps, so a test acts, steps or settles, and only then reads positions. Points are in
 * canvas units; hand-fed touches are turned into pixels first.
 */
#include <gtest/gtest.h>

#include "UiFixture.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/PagedView.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Scrollbar.h"

using namespace uitest;
using namespace engine::ui;

namespace {
// A 1200 x 1000 window at the middle of the screen (x 120..1320, y 1060..2060)
// onto a 4000-unit-high list whose top starts at the window's top.
struct ListScreen : UiFixture {
  ScrollView* view = nullptr;
  RectTransform* content = nullptr;
  Scrollbar* bar = nullptr;
  Button* tile = nullptr;
  int tileClicks = 0;
  ListScreen() {
    RectTransform* v = box("scrollView", {720, 1560}, {1200, 1000});
    v->gameObject()->addComponent<Image>()->color = Color::rgb255(40, 30, 70);
    view = v->gameObject()->addComponent<ScrollView>();
    content = box("contentLayout", {0, 0}, {1200, 4000}, v->gameObject());
    // Anchor and pivot both go to the top edge, and the offset is then cleared. From here on
    // anchoredPosition.y is the distance scrolled: 0 at the top, 4000 - 1000 = 3000 at the end.
    content->setAnchors({0.5f, 1});
    content->pivot = {0.5f, 1};
    content->anchoredPosition = {0, 0};
    view->content = content;
    // A tile near the top of the list: canvas y 1860..2060 while at rest.
    RectTransform* t = box("Stage_1", {600, 3900}, {300, 200}, content->gameObject());
    // The tile is placed from the content's lower left corner, which lies at y 2060 - 4000 =
    // -1940. Its middle is therefore at 3900 - 1940 = 1960 on the canvas.
    t->gameObject()->addComponent<Image>();
    tile = t->gameObject()->addComponent<Button>();
    // The handler keeps `this`, so the screen must stay where it was built and not be copied or
    // moved.
    tile->onClick = [this] { ++tileClicks; };
    RectTransform* b = box("scrollbar", {1400, 1560}, {40, 1000});
    bar = b->gameObject()->addComponent<Scrollbar>();
    bar->handleRect = box("handle", {0, 0}, {0, 0}, b->gameObject());
    view->verticalScrollbar = bar;
    // One step lets the view and the bar take up their sizes before a test sends input.
    loop.step();
  }
  float y() const { return content->anchoredPosition.y; }
  // Six simulated seconds outlast the coasting and the spring back in these tests.
  void settle() { loop.seconds(6); }
};
}  // namespace

TEST(ScrollView, FollowsTheFingerOneToOne) {
  ListScreen s;
  s.drag({700, 1300}, {700, 1600}, 10, 30);  // held still before lifting: no fling
  EXPECT_NEAR(s.y(), 300, 0.5f);
  s.settle();
  EXPECT_NEAR(s.y(), 300, 0.5f);
  EXPECT_EQ(s.tileClicks, 0);
}

TEST(ScrollView, FlingCoastsAndStopsInsideTheEnds) {
  ListScreen s;
  s.drag({700, 1200}, {700, 1800}, 5);
  const float released = s.y();
  EXPECT_GT(released, 600);  // the frame after the lift already coasts
  s.loop.frames(10);
  EXPECT_GT(s.y(), released + 50) << "inertia carries it on";
  s.settle();
  EXPECT_FALSE(s.view->verticalAxis().moving());
  const float rest = s.y();
  EXPECT_GT(rest, 700);
  EXPECT_LE(rest, 3000);
  // Flung hard past the end it comes to rest at the end (4000 - 1000).
  for (int i = 0; i < 4; ++i) s.drag({700, 1100}, {700, 2000}, 3);
  s.settle();
  EXPECT_NEAR(s.y(), 3000, 0.01f);
  // The bar runs the other way from the offset: 1 at the top of the list, 0 at its end.
  EXPECT_NEAR(s.bar->value(), 0, 1e-4f);
  // Pulled down past the start it stretches, then springs back to the top.
  s.content->anchoredPosition = {0, 0};
  s.loop.step();
  // The touches are queued by hand because the finger has to stay down while the stretched
  // position is read. It moves 200 units down, so the content must lie between 0 and -200 until
  // the touch ends.
  s.script.push_back([](Input& in) { in.feedTouchBegin(3, UiFixture::px({700, 1200})); });
  s.script.push_back([](Input& in) { in.feedTouchMove(3, UiFixture::px({700, 1100})); });
  s.script.push_back([](Input& in) { in.feedTouchMove(3, UiFixture::px({700, 1000})); });
  s.loop.frames(3);
  EXPECT_LT(s.y(), 0);
  EXPECT_GT(s.y(), -200) << "the rubber band gives way less than the finger";
  s.script.push_back([](Input& in) { in.feedTouchEnd(3, UiFixture::px({700, 1000})); });
  s.settle();
  EXPECT_NEAR(s.y(), 0, 0.01f);
  EXPECT_NEAR(s.bar->value(), 1, 1e-4f);
}

TEST(ScrollView, TilesClickOnTapsButNotOnDrags) {
  ListScreen s;
  s.tap({600, 1950});
  EXPECT_EQ(s.tileClicks, 1);
  // The list is already at its top, so this downward drag only stretches it, and it has to spring
  // back to 0.
  s.drag({600, 1950}, {600, 1700}, 8, 20);  // a drag that starts on the tile scrolls
  EXPECT_EQ(s.tileClicks, 1);
  s.settle();
  EXPECT_NEAR(s.y(), 0, 0.01f);
  // Scrolled so the tile (2360..2560) lies above the window: nothing clicks there.
  s.content->anchoredPosition = {0, 500};
  s.loop.step();
  s.tap({600, 2450});
  EXPECT_EQ(s.tileClicks, 1) << "parts outside the window take no taps";
  // Half out of the window (2010..2210): only the part in view clicks.
  s.content->anchoredPosition = {0, 150};
  s.loop.step();
  // This point is on the tile but above the window's top edge at 2060; the next tap, at 2030, is
  // inside both.
  s.tap({600, 2150});
  EXPECT_EQ(s.tileClicks, 1);
  s.tap({600, 2030});
  EXPECT_EQ(s.tileClicks, 2);
}

TEST(ScrollView, CodeWheelAndScrollbar) {
  ListScreen s;
  // The handle's size is the share in view: 1000 / 4000.
  EXPECT_NEAR(s.bar->size(), 0.25f, 1e-4f);
  EXPECT_NEAR(s.view->verticalNormalizedPosition(), 1, 1e-4f);
  s.view->setVerticalNormalizedPosition(0.5f);
  EXPECT_NEAR(s.y(), 1500, 0.01f);
  // Set from outside (a screen scrolling its list back): taken as it is.
  s.content->anchoredPosition = {0, 0};
  s.loop.frames(3);
  EXPECT_NEAR(s.y(), 0, 0.01f);
  const Vec2 over = UiFixture::px({700, 1500});
  // The entry runs later, inside the loop, so it captures the point by value. The pointer has to
  // be over the view before the wheel turns, or the view would not be the one scrolled.
  s.script.push_back([=](Input& in) {
    in.feedMouseMove(over);
    in.feedWheel({0, -2});
  });
  s.loop.frames(2);
  EXPECT_NEAR(s.y(), 2 * s.view->scrollSensitivity, 0.01f);
  // The link works in both directions: setting the bar to 0 moves the list to its end.
  s.bar->setValue(0);
  s.loop.step();
  EXPECT_NEAR(s.y(), 3000, 0.01f);
}

namespace {
// Five pages in a 1200 x 1000 view, with previous and next buttons below.
struct PagesScreen : UiFixture {
  PagedView* pages = nullptr;
  Button* prev = nullptr;
  Button* next = nullptr;
  // Every reported page change in order, so a test can tell both a missing notice and one too
  // many.
  std::vector<int> notices;
  std::vector<RectTransform*> page;
  PagesScreen() {
    RectTransform* v = box("swipe", {720, 1560}, {1200, 1000});
    pages = v->gameObject()->addComponent<PagedView>();
    RectTransform* content = box("content", {0, 0}, {0, 0}, v->gameObject());
    for (int i = 0; i < 5; ++i) {
      // The pages get a size of 10 × 10 on purpose: the tests expect the paged view to fit them to
      // its 1200-unit window.
      page.push_back(box("page", {0, 0}, {10, 10}, content->gameObject()));
      page.back()->gameObject()->addComponent<Image>();
    }
    pages->content = content;
    RectTransform* p = box("prevButton", {300, 800}, {200, 200});
    p->gameObject()->addComponent<Image>();
    prev = p->gameObject()->addComponent<Button>();
    RectTransform* n = box("nextButton", {1140, 800}, {200, 200});
    n->gameObject()->addComponent<Image>();
    next = n->gameObject()->addComponent<Button>();
    pages->previousButton = prev;
    pages->nextButton = next;
    pages->onPageChanged = [this](int i) { notices.push_back(i); };
    loop.step();
  }
  // The left edge of a page in canvas units, converted back from screen pixels. A page in view
  // gives 720 - 600 = 120, the window's own left edge.
  float pageLeft(int i) {
    Rect r;
    page[i]->screenRect(r);
    return r.x / kPx;
  }
};
}  // namespace

TEST(PagedView, SwipesFlipOnePageAndShortDragsSpringBack) {
  struct Case {
    const char* what;
    float dx;
    int frames, hold;
    int page;
  };
  // The last two rows drag the same 150 units, too short to flip by distance. Over 20 frames and a
  // rest the page springs back; over 2 frames, at 4500 units/s, the speed alone flips it.
  const Case cases[] = {
      {"long swipe left", -500, 6, 0, 1},
      {"long swipe right on the first page", 500, 6, 0, 0},
      {"short slow drag", -150, 20, 20, 0},
      {"short quick flick", -150, 2, 0, 1},
  };
  for (const Case& c : cases) {
    PagesScreen s;
    s.drag({720, 1560}, {720 + c.dx, 1560}, c.frames, c.hold);
    s.loop.seconds(0.5);
    EXPECT_EQ(s.pages->currentPage(), c.page) << c.what;
    // A swipe that ends on the page it began with must give no notice.
    EXPECT_EQ(s.notices.size(), c.page == 0 ? 0u : 1u) << c.what;
    EXPECT_FALSE(s.pages->isMoving()) << c.what;
    // The page in view fills the window exactly.
    EXPECT_NEAR(s.pageLeft(c.page), 120, 0.1f) << c.what;
    EXPECT_NEAR(s.pageLeft(c.page) - s.pageLeft(0), 1200.0f * c.page, 0.1f) << c.what;
  }
}

TEST(PagedView, ButtonsFlipAndStopAtTheEnds) {
  PagesScreen s;
  // The screen binds its own handler the usual way; the flip still happens.
  int taps = 0;
  s.next->onClick = [&] { ++taps; };
  s.tap({300, 800});
  EXPECT_EQ(s.pages->currentPage(), 0);
  // Only four pages are left to flip to, so the last two taps reach the screen's handler but
  // neither change the page nor add a notice.
  for (int i = 0; i < 6; ++i) s.tap({1140, 800});
  EXPECT_EQ(s.pages->currentPage(), 4);
  EXPECT_EQ(s.notices, (std::vector<int>{1, 2, 3, 4}));
  EXPECT_EQ(taps, 6);
  s.loop.seconds(0.5);
  EXPECT_NEAR(s.pageLeft(4), 120, 0.1f);
  s.tap({300, 800});
  s.loop.seconds(0.1);
  // 0.1 s falls within the animation, and another 0.5 s is enough to finish it.
  EXPECT_TRUE(s.pages->isMoving()) << "a flip is animated";
  s.loop.seconds(0.5);
  EXPECT_EQ(s.pages->currentPage(), 3);
  EXPECT_NEAR(s.pageLeft(3), 120, 0.1f);
  // Without animation the offset is right at once, with no step of the loop in between.
  s.pages->goToPage(0, false);
  EXPECT_NEAR(s.pages->offset(), 0, 1e-3f);
  EXPECT_EQ(s.notices.back(), 0);
}

TEST(ScrollView, Sideways) {
  UiFixture s;
  RectTransform* v = s.box("strip", {720, 1560}, {1000, 400});
  auto* view = v->gameObject()->addComponent<ScrollView>();
  view->horizontal = true;
  view->vertical = false;
  view->movementType = ScrollAxis::Movement::Clamped;
  RectTransform* content = s.box("row", {0, 0}, {3000, 400}, v->gameObject());
  // Anchored at the left edge, the row moves from 0 down to -(3000 - 1000) = -2000 as it scrolls
  // to the right end.
  content->setAnchors({0, 0.5f});
  content->pivot = {0, 0.5f};
  content->anchoredPosition = {0, 0};
  view->content = content;
  s.loop.step();
  s.drag({1000, 1560}, {600, 1560}, 8, 20);
  EXPECT_NEAR(content->anchoredPosition.x, -400, 0.5f) << "dragged left, the content moves left";
  // 400 of 2000 units; sideways, 0 is the left end.
  EXPECT_NEAR(view->horizontalNormalizedPosition(), 0.2f, 1e-3f);
  // Two drags of 1000 from -400 would reach -2400, so the clamp has to hold the row at -2000.
  s.drag({1200, 1560}, {200, 1560}, 2);
  s.drag({1200, 1560}, {200, 1560}, 2);
  s.loop.seconds(6);
  EXPECT_NEAR(content->anchoredPosition.x, -2000, 0.01f) << "held at the right end";
  // The finger leaves the window, whose right edge is at 1220, and the drag must still follow it
  // all the way: -2000 + 1100 = -900.
  s.drag({250, 1560}, {1350, 1560}, 10, 20);
  EXPECT_NEAR(content->anchoredPosition.x, -900, 0.5f);
  EXPECT_FLOAT_EQ(content->anchoredPosition.y, 0);
}

TEST(PagedView, SidewaysSwipesOnAListInsideAPageFlipThePage) {
  PagesScreen s;
  // A list that scrolls up and down on the first page.
  RectTransform* v = s.box("list", {600, 500}, {1000, 800}, s.page[0]->gameObject());
  v->setAnchors({0, 0});
  auto* list = v->gameObject()->addComponent<ScrollView>();
  RectTransform* content = s.box("content", {0, 0}, {1000, 3000}, v->gameObject());
  content->setAnchors({0.5f, 1});
  content->pivot = {0.5f, 1};
  content->anchoredPosition = {0, 0};
  list->content = content;
  s.loop.step();
  s.drag({720, 1560}, {720, 1860}, 10, 20);
  EXPECT_NEAR(content->anchoredPosition.y, 300, 0.5f) << "up and down scrolls the list";
  EXPECT_EQ(s.pages->currentPage(), 0);
  // The drag goes 500 sideways and 20 up. The larger direction decides who gets it, so the page
  // flips and the list must not take even the 20 units.
  s.drag({900, 1560}, {400, 1580}, 6);
  s.loop.seconds(0.5);
  EXPECT_EQ(s.pages->currentPage(), 1) << "sideways flips the page";
  EXPECT_NEAR(content->anchoredPosition.y, 300, 0.5f);
}
