#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "engine/Engine.h"
#include "engine/gfx/Camera.h"
#include "engine/gfx/Canvas.h"
#include "engine/gfx/RecordingRenderer.h"
#include "engine/gfx/RectTransform.h"
#include "engine/gfx/RenderPass.h"
#include "engine/gfx/ShapeRenderer.h"
#include "engine/gfx/Shapes.h"
#include "engine/gfx/TextRenderer.h"
#include "engine/ui/Image.h"

using namespace engine;

namespace {

// A 1080 x 2340 screen: the canvas is 3120 high, 1440 wide, 0.75 px per unit.
struct Ui {
  Engine eng;
  RecordingRenderer rec{1080, 2340};
  RenderPass pass{rec};
  GameObject* root;
  Canvas* canvas;
  Ui() {
    eng.screen().width = 1080;
    eng.screen().height = 2340;
    root = GameObject::create("Canvas");
    canvas = root->addComponent<Canvas>();
    root->addComponent<RectTransform>();
  }
  RectTransform* box(const char* name, GameObject* parent = nullptr) {
    auto* go = GameObject::create(name, parent ? parent : root);
    return go->addComponent<RectTransform>();
  }
  void frame() {
    rec.beginFrame();
    pass.render(eng.scenes());
  }
};

void expectRect(const Rect& r, const Rect& want, const char* what) {
  EXPECT_NEAR(r.x, want.x, 0.01f) << what;
  EXPECT_NEAR(r.y, want.y, 0.01f) << what;
  EXPECT_NEAR(r.width, want.width, 0.01f) << what;
  EXPECT_NEAR(r.height, want.height, 0.01f) << what;
}

}  // namespace

TEST(Canvas, ReferenceHeightFollowsTheWindow) {
  Ui ui;
  EXPECT_FLOAT_EQ(ui.canvas->scaleFor(1080, 2340), 0.75f);
  EXPECT_NEAR(ui.canvas->sizeFor(1080, 2340).x, 1440, 1e-3f);
  EXPECT_NEAR(ui.canvas->sizeFor(540, 1170).y, 3120, 1e-3f);
  EXPECT_NEAR(ui.canvas->sizeFor(1170, 540).x, 3120 * 1170.f / 540, 1e-2f);  // landscape works too
}

TEST(Canvas, AnchorsPivotsAndOffsetsPlaceRectangles) {
  Ui ui;
  struct Case {
    const char* what;
    Vec2 anchorMin, anchorMax, pivot, pos, sizeDelta;
    Rect screen;  // pixels, y up
  };
  const Case cases[] = {
      {"centred",
       {0.5f, 0.5f},
       {0.5f, 0.5f},
       {0.5f, 0.5f},
       {0, 0},
       {400, 200},
       {540 - 150, 1170 - 75, 300, 150}},
      {"hanging from the top",
       {0.5f, 1},
       {0.5f, 1},
       {0.5f, 1},
       {0, -200},
       {800, 300},
       {540 - 300, 2340 - 150 - 225, 600, 225}},
      {"lower left corner", {0, 0}, {0, 0}, {0, 0}, {100, 100}, {200, 200}, {75, 75, 150, 150}},
      {"stretched across the bottom",
       {0, 0},
       {1, 0},
       {0.5f, 0},
       {0, 0},
       {0, 400},
       {0, 0, 1080, 300}},
      {"stretched with margins",
       {0, 0},
       {1, 1},
       {0.5f, 0.5f},
       {0, 0},
       {-200, -400},
       {75, 150, 930, 2040}},
  };
  auto* rt = ui.box("panel");
  for (const auto& c : cases) {
    rt->anchorMin = c.anchorMin;
    rt->anchorMax = c.anchorMax;
    rt->pivot = c.pivot;
    rt->anchoredPosition = c.pos;
    rt->sizeDelta = c.sizeDelta;
    Rect r;
    ASSERT_TRUE(rt->screenRect(r)) << c.what;
    expectRect(r, c.screen, c.what);
  }
  // Offsets are the edges seen from the anchors.
  rt->stretch(100, 200, 300, 400);
  Rect r;
  rt->screenRect(r);
  expectRect(r, {75, 150, 1080 - 75 - 225, 2340 - 150 - 300}, "stretch");
  EXPECT_NEAR(rt->offsetMin().x, 100, 1e-3f);
  EXPECT_NEAR(rt->offsetMax().y, -400, 1e-3f);
}

TEST(Canvas, ChildrenFollowParentsAndScaleAboutThePivot) {
  Ui ui;
  auto* panel = ui.box("panel");
  panel->sizeDelta = {1000, 1000};
  auto* button = ui.box("closeButton", panel->gameObject());
  button->setAnchors({1, 1});
  button->pivot = {1, 1};
  button->sizeDelta = {200, 100};
  button->anchoredPosition = {-20, -20};
  Rect r;
  ASSERT_TRUE(button->screenRect(r));
  // Panel: canvas centre (720, 1560) +- 500 -> upper right corner (1220, 2060).
  expectRect(r, {(1220 - 20 - 200) * 0.75f, (2060 - 20 - 100) * 0.75f, 150, 75}, "child");
  EXPECT_TRUE(button->containsScreenPoint(r.center()));
  EXPECT_FALSE(button->containsScreenPoint({r.x - 1, r.y}));

  // Scaling the panel shrinks it about its centre; the button moves with it.
  panel->gameObject()->transform().setLocalScale(0.5f);
  button->screenRect(r);
  expectRect(r, {(720 + 250 - 10 - 100) * 0.75f, (1560 + 250 - 10 - 50) * 0.75f, 75, 37.5f},
             "scaled");

  // setSize keeps the anchors' share.
  auto* bar = ui.box("bar");
  bar->anchorMin = {0, 0};
  bar->anchorMax = {1, 0};
  bar->refreshLayout();
  bar->setSize({1440, 300});
  EXPECT_NEAR(bar->sizeDelta.x, 0, 1e-3f);
  EXPECT_NEAR(bar->sizeDelta.y, 300, 1e-3f);

  // Not under a canvas: no rectangle.
  auto* loose = GameObject::create("loose")->addComponent<RectTransform>();
  EXPECT_FALSE(loose->screenRect(r));
}

TEST(Canvas, DrawsOverCamerasWithGroupsMasksAndTree) {
  Ui ui;
  auto* cam = GameObject::create("camera")->addComponent<Camera>();
  cam->depth = 10;
  auto* world = GameObject::create("world")->addComponent<ShapeRenderer>();
  shapes::addRect(world->editMesh(), -1, -1, 2, 2, {1, 0, 0, 1});

  auto* panel = ui.box("panel");
  panel->sizeDelta = {400, 400};
  auto* fill = panel->gameObject()->addComponent<ShapeRenderer>();
  shapes::addRect(fill->editMesh(), -200, -200, 400, 400, {0, 1, 0, 1});
  auto* group = panel->gameObject()->addComponent<CanvasGroup>();
  group->alpha = 0.5f;
  auto* view = ui.box("scroll", panel->gameObject());
  view->sizeDelta = {200, 200};
  view->gameObject()->addComponent<RectMask>();
  auto* content = ui.box("content", view->gameObject());
  auto* item = content->gameObject()->addComponent<ShapeRenderer>();
  shapes::addRect(item->editMesh(), -50, -50, 100, 100, {0, 0, 1, 1});

  ui.frame();
  using K = RecordingRenderer::Call;
  ASSERT_EQ(ui.rec.calls.size(), 4u);
  EXPECT_EQ(ui.rec.calls[0].kind, K::Clear);
  EXPECT_EQ(ui.rec.calls[1].vertices[0].color,
            (RGBA8{255, 0, 0, 255}));  // the camera's picture first
  EXPECT_EQ(ui.rec.calls[2].vertices[0].color, (RGBA8{0, 255, 0, 128}));  // faded panel
  EXPECT_FALSE(ui.rec.calls[2].clip.has_value());
  EXPECT_EQ(ui.rec.calls[3].vertices[0].color.a, 128);
  // The mask: 200 units = 150 pixels around the screen centre, y down.
  const PixelRect mask{540 - 75, 1170 - 75, 150, 150};
  EXPECT_EQ(ui.rec.calls[3].clip, mask);
  // The panel's left edge is at 720 - 200 canvas units = 390 pixels.
  EXPECT_NEAR(ui.rec.calls[2].vertices[0].x, 390, 0.01f);

  // Below the bottom edge of the screen: skipped.
  auto* below = ui.box("below");
  below->anchoredPosition = {0, -3000};
  auto* hidden = below->gameObject()->addComponent<ShapeRenderer>();
  shapes::addRect(hidden->editMesh(), -50, -50, 100, 100, {1, 1, 1, 1});
  auto* caption = GameObject::create("caption", below->gameObject());
  caption->addComponent<RectTransform>()->stretch();
  caption->addComponent<TextRenderer>()->setText("far away");
  ui.frame();
  EXPECT_EQ(ui.pass.stats().culled, 2);
  EXPECT_EQ(ui.rec.geometryCalls(), 3);

  group->alpha = 0;
  ui.frame();
  EXPECT_EQ(ui.rec.geometryCalls(), 1);
}

TEST(TextRenderer, LinesWrapAndAlignInTheirBox) {
  Ui ui;
  auto* label = ui.box("label");
  label->sizeDelta = {400, 400};
  auto* text = label->gameObject()->addComponent<TextRenderer>();
  // 40 units = 30 pixels; the recording renderer makes each letter 15 pixels wide.
  text->fontSize = 40;
  text->wrap = true;
  text->setText("aaaa bbbb cccc dddddddddddddddddddddd\nee");
  text->hAlign = TextRenderer::HAlign::Left;
  text->vAlign = TextRenderer::VAlign::Top;
  ui.frame();
  // 400 units = 300 pixels = 20 letters a line.
  EXPECT_EQ(text->lines(),
            (std::vector<std::string>{"aaaa bbbb cccc", "dddddddddddddddddddd", "dd", "ee"}));
  auto geo = ui.rec.geometryCalls();
  EXPECT_EQ(geo, 4);
  // First line: left edge of the box, top of the box (y down pixels).
  ASSERT_EQ(ui.rec.calls[0].kind, RecordingRenderer::Call::Clear);  // no camera
  const auto& v = ui.rec.calls[1].vertices;
  EXPECT_NEAR(v[3].x, 540 - 150, 0.5f);
  EXPECT_NEAR(v[3].y, 1170 - 150, 2.f);

  text->hAlign = TextRenderer::HAlign::Right;
  text->wrap = false;
  text->setText("ab");
  ui.frame();
  EXPECT_NEAR(ui.rec.calls[1].vertices[1].x, 540 + 150, 0.5f);

  // Korean text wraps anywhere.
  text->wrap = true;
  text->setText("가나다라마바사아자차카타파하가나다라마바사아자차카타파하");
  ui.frame();
  EXPECT_EQ(text->lines().size(), 2u);

  // Rendered sizes stay close to the asked ones, never go down as the asked
  // size grows, and an animation from 1 to 400 pixels meets few of them.
  std::set<int> sizes;
  int last = 0;
  for (float px = 1; px <= 400; px += 0.25f) {
    int q = TextRenderer::quantizePixelSize(px);
    EXPECT_LE(std::abs(q - px), px * 0.02f + 0.5f) << px;
    EXPECT_GE(q, last);
    last = q;
    sizes.insert(q);
  }
  // Above 48 pixels (where every pixel would be a new texture) sizes thin out.
  EXPECT_LT(std::count_if(sizes.begin(), sizes.end(), [](int q) { return q > 48; }), 60);
  EXPECT_EQ(TextRenderer::quantizePixelSize(30.4f), 30);
}

// Text asked for at an exact size is made at that size, above 48 pixels too.
TEST(TextRenderer, ExactSizeSkipsTheLadder) {
  Ui ui;
  auto* text = ui.box("label")->gameObject()->addComponent<TextRenderer>();
  text->setText("ab");
  text->fontSize = 65 / 0.75f;  // 65 pixels
  auto madeAt = [&] {
    ui.frame();
    // The recording renderer makes each letter half the pixel size wide.
    return ui.rec.textureInfo(ui.rec.calls.back().texture).width;
  };
  EXPECT_EQ(madeAt(), TextRenderer::quantizePixelSize(65));
  EXPECT_NE(madeAt(), 65);
  text->exactPixelSize = true;
  EXPECT_EQ(madeAt(), 65);
}

#include "engine/gfx/ScreenRect.h"

TEST(ScreenRect, InterfaceAndWorldObjects) {
  Ui ui;
  auto* button = ui.box("startButton");
  button->sizeDelta = {400, 200};
  Rect r;
  ASSERT_TRUE(screenRectOf(*button->gameObject(), r));
  EXPECT_NEAR(r.center().x, 540, 0.01f);
  EXPECT_NEAR(r.width, 300, 0.01f);

  // A world object: the bounds of its shapes and its children's, through the
  // topmost camera that sees its layer.
  auto* board = GameObject::create("board")->addComponent<Camera>();
  board->orthographicSize = 5;  // 234 pixels per unit
  auto* overlay = GameObject::create("overlay")->addComponent<Camera>();
  overlay->depth = 5;
  overlay->cullingMask = 1u << 9;
  auto* cell = GameObject::create("(3,45)/45");
  cell->transform().setLocalPosition({1, 1, 0});
  auto* fill = GameObject::create("fill", cell)->addComponent<ShapeRenderer>();
  shapes::addRect(fill->editMesh(), -0.5f, -0.5f, 1, 1, {1, 1, 1, 1});
  ASSERT_TRUE(screenRectOf(*cell, r));
  EXPECT_NEAR(r.center().x, 540 + 234, 0.01f);
  EXPECT_NEAR(r.center().y, 1170 + 234, 0.01f);
  EXPECT_NEAR(r.width, 234, 0.01f);

  auto* empty = GameObject::create("target");
  empty->transform().setLocalPosition({-1, 0, 0});
  ASSERT_TRUE(screenRectOf(*empty, r));
  EXPECT_NEAR(r.x, 540 - 234, 0.01f);
  EXPECT_EQ(r.width, 0);

  board->cullingMask = 0;  // nobody sees layer 0 now
  EXPECT_FALSE(screenRectOf(*cell, r));
  cell->setActive(false);
  EXPECT_FALSE(screenRectOf(*cell, r));
}

TEST(Canvas, SwitchedOffCanvasDrawsNothing) {
  Ui ui;
  GameObject::create("camera")->addComponent<Camera>();
  auto* panel = ui.box("panel");
  auto* fill = panel->gameObject()->addComponent<ShapeRenderer>();
  shapes::addRect(fill->editMesh(), -50, -50, 100, 100, {0, 1, 0, 1});
  ui.frame();
  EXPECT_EQ(ui.rec.geometryCalls(), 1);
  // Neither as an interface nor through the camera as a world object.
  ui.canvas->setEnabled(false);
  ui.frame();
  EXPECT_EQ(ui.rec.geometryCalls(), 0);
  ui.canvas->setEnabled(true);
  ui.frame();
  EXPECT_EQ(ui.rec.geometryCalls(), 1);
}

TEST(Canvas, ACanvasOnACameraDrawsRightAfterItInsideItsViewport) {
  Ui ui;
  auto* board = GameObject::create("board camera")->addComponent<Camera>();
  auto* front = GameObject::create("front camera")->addComponent<Camera>();
  front->depth = 1;
  front->clearFlags = Camera::ClearFlags::Nothing;
  front->cullingMask = 1u << 8;
  board->viewport = {0, 0.5f, 1, 0.5f};  // upper half
  board->cullingMask = ~(1u << 8);
  ui.canvas->camera = board;
  auto* panel = ui.box("panel");
  panel->stretch();
  auto* fill = panel->gameObject()->addComponent<ShapeRenderer>();
  fill->antialias = false;
  ui.frame();  // lays the panel out
  Rect r = panel->rect();
  shapes::addRect(fill->editMesh(), r.x, r.y, r.width, r.height, {0, 1, 0, 1});
  auto* token = GameObject::create("token")->addComponent<ShapeRenderer>();
  token->gameObject()->layer = 8;
  shapes::addRect(token->editMesh(), -0.5f, -0.5f, 1, 1, {1, 0, 0, 1});
  ui.frame();
  // Board camera clears, its canvas (the panel), then the front camera's token.
  ASSERT_EQ(ui.rec.calls.size(), 4u);  // empty-colour clear, board clear, panel, token
  const auto& panelCall = ui.rec.calls[2];
  EXPECT_EQ(panelCall.vertices[0].color, (RGBA8{0, 255, 0, 255}));
  const PixelRect upper{0, 0, 1080, 1170};
  EXPECT_EQ(panelCall.clip, upper);
  // The canvas is 3120 units high over the viewport's 1170 pixels.
  float top = 1e9f, bottom = -1e9f;
  for (const auto& v : panelCall.vertices) {
    top = std::min(top, v.y);
    bottom = std::max(bottom, v.y);
  }
  EXPECT_NEAR(top, 0, 0.01f);
  EXPECT_NEAR(bottom, 1170, 0.01f);
  EXPECT_EQ(ui.rec.calls[3].vertices[0].color, (RGBA8{255, 0, 0, 255}));
}

// A picture is made at the size it is drawn (in 16-pixel steps); a smooth
// one may be made smaller, one its object grows larger, and either still
// covers its box.
TEST(Canvas, APictureIsMadeAtItsDrawnSizeOrAFractionOfIt) {
  struct Case {
    float rasterScale;
    int width, height;  // pixels the picture is made at
  };
  // The box is 800 x 400 units: 600 x 300 pixels on the screen.
  const Case cases[] = {
      {1.0f, 608, 304}, {0.25f, 160, 80}, {0.0f, 608, 304}, {2.5f, 1504, 752}, {8.0f, 2400, 1200}};
  for (const Case& c : cases) {
    Ui ui;
    RectTransform* rt = ui.box("glow");
    rt->setAnchors({0.5f, 0.5f});
    rt->sizeDelta = {800, 400};
    auto* img = rt->gameObject()->addComponent<ui::Image>();
    img->setPicture("glow.svg");
    img->rasterScale = c.rasterScale;
    ui.frame();
    const TextureInfo info = ui.rec.textureInfo(img->texture());
    EXPECT_EQ(info.width, c.width) << "scale " << c.rasterScale;
    EXPECT_EQ(info.height, c.height) << "scale " << c.rasterScale;
    Bounds2 drawn;
    for (const auto& call : ui.rec.calls)
      for (const auto& v : call.vertices) drawn.add(v.x, v.y);
    EXPECT_NEAR(drawn.maxX - drawn.minX, 600, 0.5f) << "scale " << c.rasterScale;
    EXPECT_NEAR(drawn.maxY - drawn.minY, 300, 0.5f) << "scale " << c.rasterScale;
  }
}
