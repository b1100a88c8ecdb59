// A small widget screen drawn headless by the SDL back end: the picture a
// player would see, checked at a few pixels and written for a look.
#include <gtest/gtest.h>

#include <filesystem>

#include "UiFixture.h"
#include "engine/gfx/RenderPass.h"
#include "engine/sdl/SdlWindow.h"
#include "engine/services/Random.h"
#include "engine/ui/Button.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/PagedView.h"
#include "engine/ui/ParticleEmitter.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Scrollbar.h"
#include "engine/ui/Slider.h"
#include "engine/ui/ToggleButton.h"

using namespace engine;
using namespace engine::ui;
namespace fs = std::filesystem;

namespace {
const Color kNight = Color::rgb255(40, 30, 70);
const Color kPanel = Color::rgb255(62, 48, 104);
const Color kLavender = Color::rgb255(221, 204, 250);
const Color kPaleBlue = Color::rgb255(149, 186, 234);
const Color kGold = Color::rgb255(254, 192, 9);
const Color kDim = Color::rgb255(68, 49, 99);

// Picture rows run from the top down, so y is flipped: in a picture 1170 high, y 0 reads row 1169.
// The point must lie inside the picture, because the index is used as it is.
RGBA8 pixelAt(const std::vector<std::uint8_t>& px, int w, int h, Vec2 p) {  // p: y up
  const int x = static_cast<int>(p.x), y = h - 1 - static_cast<int>(p.y);
  const std::uint8_t* q = &px[(static_cast<std::size_t>(y) * w + x) * 4];
  return {q[0], q[1], q[2], q[3]};
}
// Compares channel by channel and leaves alpha out; the tolerance absorbs rounding and blending.
bool near(RGBA8 a, Color c, int tol = 6) {
  const RGBA8 b = toRGBA8(c);
  return std::abs(a.r - b.r) <= tol && std::abs(a.g - b.g) <= tol && std::abs(a.b - b.b) <= tol;
}
}  // namespace

TEST(WidgetScreen, HeadlessScreenshotShowsTheWidgets) {
  sdl::WindowOptions o;
  o.headless = true;
  o.width = 540;
  o.height = 1170;
  std::string err;
  auto window = sdl::SdlWindow::open(o, err);
  ASSERT_TRUE(window) << err;
  Engine eng;
  FrameLoop loop(eng);
  eng.screen().width = window->pixelWidth();
  eng.screen().height = window->pixelHeight();
  // Pixels per canvas unit, with the canvas taken as 3120 units high: 1170 / 3120 = 0.375.
  const float ppu = window->pixelHeight() / 3120.0f;

  GameObject* root = GameObject::create("Canvas");
  root->addComponent<Canvas>();
  root->addComponent<RectTransform>();
  // Makes a child pinned to one point of its parent, given as a fraction: {0.5, 1} is the middle
  // of the top edge. `pos` is the offset from there, so positions hung from the top have a
  // negative y.
  auto node = [&](const char* name, GameObject* parent, Vec2 anchor, Vec2 pos, Vec2 size) {
    GameObject* g = GameObject::create(name, parent);
    auto* rt = g->addComponent<RectTransform>();
    rt->setAnchors(anchor);
    rt->anchoredPosition = pos;
    rt->sizeDelta = size;
    return g;
  };
  auto panel = [&](GameObject* g, Color c, float radius) {
    auto* img = g->addComponent<Image>();
    img->color = c;
    img->cornerRadius = radius;
    return img;
  };
  auto label = [&](GameObject* g, const std::string& text, float size, Color c) {
    auto* l = g->addComponent<Label>();
    l->setText(text);
    l->fontSize = size;
    l->color = c;
    return l;
  };

  GameObject* bg = node("background", root, {0.5f, 0.5f}, {0, 0}, {0, 0});
  // Stretching replaces the zero size given to node(), so the background covers the whole canvas.
  bg->getComponent<RectTransform>()->stretch();
  panel(bg, kNight, 0);
  label(node("title", root, {0.5f, 1}, {0, -220}, {1300, 220}), "Trail Maze  미로  迷路", 150,
        kLavender);

  // A time bar filled to 60 % from the left.
  GameObject* barBack = node("barBack", root, {0.5f, 1}, {0, -480}, {1200, 90});
  panel(barBack, kDim, 45);
  GameObject* barFill = node("progress", barBack, {0.5f, 0.5f}, {0, 0}, {1200, 90});
  Image* fill = panel(barFill, kGold, 0);
  fill->type = Image::Type::Filled;
  // The bar is 1200 wide and centred, so 60 % is 720 units: gold from 600 left of the middle to
  // 120 right of it. The pixel checks at -500 and +400 fall on either side of that edge.
  fill->fillAmount = 0.6f;

  // Two buttons in a row, one pressed-looking (disabled), with labels.
  GameObject* row = node("bottomLayout", root, {0.5f, 1}, {0, -800}, {1300, 300});
  auto* h = row->addComponent<HorizontalLayoutGroup>();
  // Two buttons of 550 with a gap of 100 take 1200 of the row's 1300 units. Centred, their middles
  // lie 325 to the left and right of the canvas middle, which the pixel checks rely on.
  h->spacing = 100;
  h->childAlignment = TextAnchor::MiddleCenter;
  for (const char* n : {"listButton", "nextButton"}) {
    GameObject* b = node(n, row, {0.5f, 0.5f}, {0, 0}, {550, 240});
    panel(b, kPaleBlue, 60);
    auto* btn = b->addComponent<Button>();
    if (std::string(n) == "listButton") btn->setInteractable(false);
    GameObject* t = node("text", b, {0.5f, 0.5f}, {0, 0}, {550, 240});
    label(t, std::string(n) == "listButton" ? "List" : "Next", 100, kNight);
  }

  // A toggle and a slider.
  GameObject* tog = node("soundButton", root, {0, 1}, {260, -1150}, {220, 220});
  panel(tog, kLavender, 110);
  tog->addComponent<ToggleButton>()->setIsOn(true);
  GameObject* sl = node("volume", root, {0.5f, 1}, {150, -1150}, {900, 60});
  panel(sl, kDim, 30);
  auto* slider = sl->addComponent<Slider>();
  GameObject* slFill = node("fill", sl, {0, 0}, {0, 0}, {0, 0});
  panel(slFill, kPaleBlue, 30);
  slider->fillRect = slFill->getComponent<RectTransform>();
  slider->setValue(0.35f);

  // A scrolling grid of tiles with a scroll bar.
  GameObject* view = node("scrollView", root, {0.5f, 0}, {-40, 900}, {1250, 1100});
  panel(view, kPanel, 40);
  auto* sv = view->addComponent<ScrollView>();
  GameObject* content = node("contentLayout", view, {0.5f, 1}, {0, 0}, {1250, 2600});
  // The pivot at the top edge hangs the content from the top of the view, so all of its extra
  // height reaches downwards: 2600 - 1100 = 1500 units to scroll.
  content->getComponent<RectTransform>()->pivot = {0.5f, 1};
  auto* grid = content->addComponent<GridLayoutGroup>();
  grid->cellSize = {230, 230};
  grid->spacing = {70, 70};
  // Four tiles and three gaps are 4 × 230 + 3 × 70 = 1130 wide, inside 1250. The 32 tiles make 8
  // rows, 60 + 8 × 230 + 7 × 70 = 2390 high, inside the content's 2600. Changing the tile count or
  // size means checking both sums.
  grid->constraintCount = 4;
  grid->childAlignment = TextAnchor::UpperCenter;
  grid->padding.top = 60;
  for (int i = 1; i <= 32; ++i) {
    GameObject* tile =
        node(("Stage_" + std::to_string(i)).c_str(), content, {0.5f, 0.5f}, {0, 0}, {230, 230});
    panel(tile, i <= 5 ? kGold : kDim, 40);
    tile->addComponent<Button>();
    label(node("stageText", tile, {0.5f, 0.5f}, {0, 0}, {230, 230}), std::to_string(i), 90,
          i <= 5 ? kNight : kLavender);
  }
  sv->content = content->getComponent<RectTransform>();
  GameObject* sb = node("scrollbar", root, {0.5f, 0}, {640, 900}, {24, 1100});
  panel(sb, kDim, 12);
  auto* bar = sb->addComponent<Scrollbar>();
  GameObject* handle = node("handle", sb, {0, 0}, {0, 0}, {0, 0});
  panel(handle, kLavender, 12);
  bar->handleRect = handle->getComponent<RectTransform>();
  sv->verticalScrollbar = bar;

  // Five dots of a paged view underneath.
  GameObject* pagesGo = node("swipe", root, {0.5f, 0}, {0, 200}, {1000, 200});
  auto* pages = pagesGo->addComponent<PagedView>();
  GameObject* pc = node("content", pagesGo, {0, 0}, {0, 0}, {0, 0});
  // The pages are made without a size, because the paged view fits them to its own window.
  for (int i = 0; i < 5; ++i) {
    GameObject* pg = node("page", pc, {0, 0}, {0, 0}, {0, 0});
    label(pg, std::to_string(i + 1) + " / 5", 90, kLavender);
  }
  pages->content = pc->getComponent<RectTransform>();

  // A burst of confetti in the free band above the list, the same every run.
  seedRandom(5);
  // The emitter stands at x 1090, 370 units to the right of the background point checked at x 720
  // on the same height. Even at 700 units/s a particle needs about half a second to get there, so
  // keep the distance if the speed or the frame count grows.
  GameObject* fxGo = node("confetti", root, {1, 1}, {-350, -1500}, {10, 10});
  auto* fx = fxGo->addComponent<ParticleEmitter>();
  fx->main.duration = 0.1f;
  // With no steady rate, all 60 pieces come from the burst. A spread of 180 to either side sends
  // them in every direction.
  fx->main.burstCount = 60;
  fx->main.rateOverTime = 0;
  fx->main.startLifetime = {3, 3};
  fx->main.startSpeed = {300, 700};
  fx->main.spread = 180;
  fx->main.startSize = {30, 50};
  fx->main.shape = ParticleShape::Rectangle;
  fx->main.startRotation = {0, 360};
  fx->main.colors = {kGold, kPaleBlue, Color::rgb255(240, 120, 170)};
  fx->play();

  // The order matters from here: the first frames let the layouts and the scroll view take their
  // sizes, then the list is moved, and one more step brings the tiles and the bar along before
  // anything is drawn.
  RenderPass pass(window->renderer());
  loop.frames(12);
  // 1 is the top of the list and 0 its end, so 0.85 scrolls down by 0.15 × 1500 = 225 units.
  sv->setVerticalNormalizedPosition(0.85f);
  loop.step();
  window->renderer().beginFrame();
  pass.render(eng.scenes());
  std::vector<std::uint8_t> px;
  int w = 0, hgt = 0;
  // The pixels are read back after the scenes are drawn. An assertion stops the test here, since
  // the checks below would index an empty buffer.
  ASSERT_TRUE(window->renderer().readPixels(px, w, hgt));
  // Kept for a look, in the working folder (build/tests/ui under ctest).
  const fs::path out = "ui_widgets.png";
  ASSERT_TRUE(window->renderer().saveScreenshot(out.string()));
  ASSERT_EQ(w, 540);
  ASSERT_EQ(hgt, 1170);

  // Turns canvas units into pixels before the lookup: (720, 1620) becomes (270, 607.5), cut to
  // whole pixels by pixelAt.
  auto at = [&](Vec2 canvasPoint) { return pixelAt(px, w, hgt, canvasPoint * ppu); };
  // 3120 × 540 / 1170 = 1440 units.
  const float cw = 3120.0f * w / hgt;  // canvas width in units
  const float barY = 3120 - 480;
  EXPECT_TRUE(near(at({cw / 2 - 500, barY}), kGold)) << "the filled part of the bar";
  EXPECT_TRUE(near(at({cw / 2 + 400, barY}), kDim)) << "the empty part of the bar";
  EXPECT_TRUE(near(at({cw / 2, 3120 - 1500}), kNight)) << "the background between widgets";
  // The disabled button is dimmer than the enabled one.
  const RGBA8 off = at({cw / 2 - 325 - 200, 3120 - 800 + 90});
  // Both points lie 200 outwards and 90 up from their button's middle. That is within its half
  // size of 275 × 120, clear of the text in the middle and of the rounded corner, so only the
  // button's own colour is compared.
  const RGBA8 on = at({cw / 2 + 325 + 200, 3120 - 800 + 90});
  EXPECT_TRUE(near(on, kPaleBlue));
  EXPECT_LT(off.r + off.g + off.b, on.r + on.g + on.b);
  // The scroll view clips its tiles to its window: just below it is background.
  EXPECT_TRUE(near(at({cw / 2 - 40, 900 - 550 - 20}), kNight));
}
