#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <utility>

#include "engine/Engine.h"
#include "engine/gfx/Camera.h"
#include "engine/gfx/Canvas.h"
#include "engine/gfx/LineRenderer.h"
#include "engine/gfx/RecordingRenderer.h"
#include "engine/gfx/RectTransform.h"
#include "engine/gfx/RenderPass.h"
#include "engine/gfx/ShapeRenderer.h"
#include "engine/gfx/Shapes.h"
#include "engine/gfx/SpriteRenderer.h"
#include "engine/gfx/TextRenderer.h"

using namespace engine;

namespace {

struct Fixture {
  Engine eng;
  RecordingRenderer rec{1080, 2340};
  RenderPass pass{rec};
  Camera* cam;

  Fixture() {
    auto* go = GameObject::create("Main Camera");
    go->transform().setLocalPosition({0, 0, -10});
    cam = go->addComponent<Camera>();
    cam->orthographicSize = 5;
  }
  void frame() {
    rec.beginFrame();
    pass.render(eng.scenes());
  }
  ShapeRenderer* square(const char* name, Vec2 at, Color c, GameObject* parent = nullptr) {
    auto* go = GameObject::create(name, parent);
    go->transform().setLocalPosition({at.x, at.y, 0});
    auto* s = go->addComponent<ShapeRenderer>();
    s->antialias = false;  // plain quads: these tests count and read vertices
    shapes::addRect(s->editMesh(), -0.5f, -0.5f, 1, 1, c);
    return s;
  }
  std::vector<const RecordingRenderer::Call*> geometry() const {
    std::vector<const RecordingRenderer::Call*> out;
    for (const auto& c : rec.calls)
      if (c.kind == RecordingRenderer::Call::Geometry) out.push_back(&c);
    return out;
  }
};

const Color kRed{1, 0, 0, 1}, kGreen{0, 1, 0, 1}, kBlue{0, 0, 1, 1};

}  // namespace

TEST(RenderPass, ShapesOfOneTextureMergeIntoOneCall) {
  Fixture f;
  auto* board = GameObject::create("Maze");
  for (int i = 0; i < 300; ++i) {
    const int column = i % 20, row = i / 20;
    f.square("cell", {column * 0.2f - 2, row * 0.2f - 2}, kRed, board);
  }
  f.frame();
  ASSERT_EQ(f.rec.calls.size(), 2u);
  EXPECT_EQ(f.rec.calls[0].kind, RecordingRenderer::Call::Clear);
  EXPECT_EQ(f.rec.calls[0].color, f.cam->backgroundColor);
  EXPECT_EQ(f.rec.geometryCalls(), 1);
  EXPECT_EQ(f.rec.calls[1].vertexCount, 1200);
  // The first cell is the square around (-2, -2): 234 pixels per unit, y down.
  const auto& v = f.rec.calls[1].vertices;
  EXPECT_NEAR(v[0].x, 540 - 2.5f * 234, 0.01f);
  EXPECT_NEAR(v[0].y, 1170 + 2.5f * 234, 0.01f);
}

TEST(RenderPass, OrderIsLayerThenOrderThenTree) {
  Fixture f;
  auto* a = f.square("a", {0, 0}, kRed);
  f.square("b", {0, 0}, kGreen);
  auto* c = f.square("c", {0, 0}, kBlue);
  auto* sprite = GameObject::create("sprite")->addComponent<SpriteRenderer>();
  sprite->setTexture(f.rec.createTexture(4, 4, nullptr));
  a->sortingOrder = 5;  // after b and c
  c->sortingLayer = 1;  // after everything of layer 0
  sprite->sortingOrder = 1;
  f.frame();
  auto g = f.geometry();
  // b (order 0), sprite (order 1), a (order 5) on layer 0, then c: the texture
  // change splits the untextured run.
  ASSERT_EQ(g.size(), 3u);
  EXPECT_EQ(g[0]->vertices[0].color, toRGBA8(kGreen));
  EXPECT_EQ(g[1]->texture, sprite->texture());
  EXPECT_EQ(g[2]->vertices[0].color, toRGBA8(kRed));
  EXPECT_EQ(g[2]->vertices[4].color, toRGBA8(kBlue));
}

TEST(RenderPass, CamerasDrawTheirLayersInTheirViewportsByDepth) {
  Fixture f;
  f.cam->cullingMask = 1u << 0;
  auto* front = GameObject::create("front camera")->addComponent<Camera>();
  front->cullingMask = 1u << 8;
  front->depth = 1;
  front->clearFlags = Camera::ClearFlags::Nothing;
  auto* mini = GameObject::create("minimap")->addComponent<Camera>();
  mini->depth = 2;
  mini->viewport = {0.75f, 0.75f, 0.25f, 0.25f};
  mini->cullingMask = 1u << 0;
  mini->backgroundColor = kBlue;

  f.square("board", {0, 0}, kRed);
  auto* token = f.square("token", {0, 0}, kGreen);
  token->gameObject()->layer = 8;
  f.frame();

  // main: clear + board; front: token (no clear); minimap: clear + board.
  using K = RecordingRenderer::Call;
  ASSERT_EQ(f.rec.calls.size(), 5u);
  EXPECT_EQ(f.rec.calls[0].kind, K::Clear);
  EXPECT_EQ(f.rec.calls[1].vertices[0].color, toRGBA8(kRed));
  EXPECT_EQ(f.rec.calls[2].vertices[0].color, toRGBA8(kGreen));
  EXPECT_EQ(f.rec.calls[3].kind, K::Clear);
  EXPECT_EQ(f.rec.calls[3].color, kBlue);
  // The minimap's corner, in y-down pixels.
  const PixelRect corner{810, 0, 270, 585};
  EXPECT_EQ(f.rec.calls[3].area, corner);
  EXPECT_EQ(f.rec.calls[4].clip, corner);

  front->setEnabled(false);
  mini->gameObject()->setActive(false);
  f.frame();
  EXPECT_EQ(f.rec.geometryCalls(), 1);
}

TEST(RenderPass, SkipsWhatCannotBeSeenOrIsSwitchedOff) {
  Fixture f;
  f.square("visible", {0, 0}, kRed);
  f.square("far away", {100, 0}, kGreen);
  f.square("off", {0, 0}, kBlue)->gameObject()->setActive(false);
  auto* disabled = f.square("disabled", {0, 0}, kBlue);
  disabled->setEnabled(false);
  auto* parent = GameObject::create("hidden parent");
  f.square("child", {0, 0}, kBlue, parent);
  parent->setActive(false);
  f.frame();
  EXPECT_EQ(f.rec.geometryCalls(), 1);
  EXPECT_EQ(f.rec.calls[1].vertexCount, 4);
  EXPECT_EQ(f.pass.stats().culled, 1);

  // Moving the camera brings the far square into view.
  f.cam->gameObject()->transform().setLocalPosition({100, 0, -10});
  f.frame();
  EXPECT_EQ(f.rec.calls[1].vertices[0].color, toRGBA8(kGreen));

  // No camera at all: the frame is cleared to the empty colour.
  f.cam->setEnabled(false);
  f.frame();
  ASSERT_EQ(f.rec.calls.size(), 1u);
  EXPECT_EQ(f.rec.calls[0].kind, RecordingRenderer::Call::Clear);
}

TEST(RenderPass, ParentTransformsApplyToChildren) {
  Fixture f;
  auto* parent = GameObject::create("cell");
  parent->transform().setLocalPosition({1, 0, 0});
  parent->transform().setLocalRotation(-90);  // turned clockwise
  parent->transform().setLocalScale(2);
  auto* wall = f.square("wall", {1, 0}, kRed, parent);
  (void)wall;
  f.frame();
  // Child at local (1, 0): scaled to 2, turned clockwise to (0, -2), moved to (1, -2).
  const auto& v = f.rec.calls[1].vertices;
  float cx = 0, cy = 0;
  for (const auto& p : v) {
    cx += p.x / 4;
    cy += p.y / 4;
  }
  EXPECT_NEAR(cx, 540 + 234, 0.01f);
  EXPECT_NEAR(cy, 1170 + 2 * 234, 0.01f);
}

TEST(RenderPass, LinesInWorldOrLocalPoints) {
  Fixture f;
  auto* go = GameObject::create("hint");
  go->transform().setLocalPosition({1, 0, 0});
  auto* line = go->addComponent<LineRenderer>();
  line->setWidth(0.2f);
  line->setPositions({{0, 0}, {1, 0}});
  f.frame();
  float x0 = f.rec.calls[1].vertices[0].x;
  EXPECT_NEAR(x0, 540, 0.01f);  // world points: the object's place does not count
  line->useWorldSpace = false;
  f.frame();
  EXPECT_NEAR(f.rec.calls[1].vertices[0].x, 540 + 234, 0.01f);

  // Simplify drops the middle of a straight run.
  line->setPositions({{0, 0}, {0.5f, 0.001f}, {1, 0}, {1, 1}});
  line->simplify(0.01f);
  EXPECT_EQ(line->positionCount(), 3);
  // A transparent line with no points draws nothing.
  line->clearPositions();
  line->setColor({1, 1, 1, 0});
  f.frame();
  EXPECT_EQ(f.rec.geometryCalls(), 0);
}

TEST(RenderPass, SpriteLoadsItsPictureOnceAndReportsAMissingOne) {
  Fixture f;
  auto* s = GameObject::create("logo")->addComponent<SpriteRenderer>();
  s->setPicture("assets/logo.svg", 256, 256);
  s->size = {2, 1};
  s->opacity = 0.5f;
  f.frame();
  f.frame();
  EXPECT_EQ(f.rec.picturesLoaded, std::vector<std::string>{"assets/logo.svg"});
  ASSERT_EQ(f.rec.geometryCalls(), 1);
  EXPECT_EQ(f.rec.calls[1].vertices[0].color.a, 128);
  EXPECT_NEAR(f.rec.calls[1].vertices[1].x - f.rec.calls[1].vertices[0].x, 2 * 234, 0.01f);

  f.rec.missingPictures.push_back("assets/none.png");
  s->setPicture("assets/none.png");
  f.frame();
  EXPECT_EQ(f.rec.geometryCalls(), 0);
  EXPECT_NE(f.rec.lastError().find("assets/none.png"), std::string::npos);
}

// Pictures shown one after another by the same sprite (a board picture per
// level) are given back; shared ones stay in the renderer's cache.
TEST(RenderPass, ASpriteThatReleasesItsPictureGivesEachOneBack) {
  Fixture f;
  auto* board = GameObject::create("board")->addComponent<SpriteRenderer>();
  board->releasesPicture = true;
  auto* icon = GameObject::create("icon")->addComponent<SpriteRenderer>();
  icon->setPicture("assets/icon.svg", 64, 64);
  for (int level = 0; level < 3; ++level) {
    board->setPicture("assets/maze_" + std::to_string(level) + ".svg", 512, 512);
    f.frame();
    const TextureId shown = board->texture();
    ASSERT_NE(shown, kNoTexture);
    board->setPicture("assets/maze_" + std::to_string(level) + ".svg", 512, 512);  // the same: kept
    f.frame();
    EXPECT_EQ(board->texture(), shown);
    board->setPicture("assets/maze_" + std::to_string(level) + ".svg", 1024,
                      1024);  // larger: made again
    f.frame();
    EXPECT_EQ(f.rec.textureInfo(shown).width, 0) << "level " << level;
  }
  const TextureId last = board->texture();
  board->clearPicture();
  EXPECT_EQ(f.rec.textureInfo(last).width, 0);
  EXPECT_EQ(f.rec.textureInfo(icon->texture()).width, 64);
  // Shown again, a released picture is loaded again.
  board->setPicture("assets/maze_0.svg", 512, 512);
  f.frame();
  EXPECT_EQ(
      std::count(f.rec.picturesLoaded.begin(), f.rec.picturesLoaded.end(), "assets/maze_0.svg"), 3);
}

#include "CircularBoardFixture.h"

TEST(RenderPass, ACircularBoardOfThousandsOfSectorsGoesInOneCall) {
  Fixture f;
  f.cam->orthographicSize = 0.3f * 33 * 2340.f / 1080.f;
  int cells = boardfixture::buildCircularBoard(GameObject::create("Maze"), 33);
  ASSERT_GE(cells, 2300);
  // A token and a hint line over the board, a picture on top.
  auto* token = f.square("token", {0, 0}, kGreen);
  token->sortingOrder = 10;
  auto* hint = GameObject::create("hint")->addComponent<LineRenderer>();
  hint->setPositions({{0, 0}, {3, 3}, {3, 6}});
  hint->sortingOrder = 5;
  auto* shine = GameObject::create("shine")->addComponent<SpriteRenderer>();
  shine->setTexture(f.rec.createTexture(8, 8, nullptr));
  shine->sortingOrder = 20;
  f.rec.keepGeometry = false;
  f.frame();
  EXPECT_EQ(f.rec.geometryCalls(), 2);  // board, line and token in one; the picture
  EXPECT_LE(f.rec.stats().drawCalls, 20);
  EXPECT_GT(f.rec.stats().vertices, 30000);
  EXPECT_EQ(f.pass.stats().culled, 0);

  // Zoomed in on one corner, most of the board is skipped, still in one call.
  f.cam->orthographicSize = 1;
  f.cam->gameObject()->transform().setLocalPosition({5, 5, -10});
  f.frame();
  EXPECT_GT(f.pass.stats().culled, 6000);
  EXPECT_LE(f.rec.stats().drawCalls, 2);
}

// A big board picture is made at the size it is drawn; zooming in past it
// makes it again with room to zoom on, zooming out far makes it smaller after
// a while, and a small overview camera drawing it too changes nothing.
TEST(RenderPass, ABoardPictureIsRasterisedAtTheSizeItIsDrawn) {
  Fixture f;  // 234 pixels a unit
  auto* board = GameObject::create("board")->addComponent<SpriteRenderer>();
  board->releasesPicture = true;
  board->rasterAtDrawnSize = true;
  board->size = {4, 2};  // 936 x 468 pixels on the screen
  board->setPicture("assets/maze.svg", 4096, 2048);
  auto raster = [&] { return std::pair{board->rasterWidth(), board->rasterHeight()}; };
  f.frame();
  const TextureId fitted = board->texture();
  EXPECT_EQ(raster(), std::pair(936, 468));
  EXPECT_EQ(f.rec.textureInfo(fitted).width, 936);

  auto* overviewGo = GameObject::create("Overview");
  overviewGo->transform().setLocalPosition({0, 0, -10});
  auto* overview = overviewGo->addComponent<Camera>();
  overview->orthographicSize = 20;
  overview->depth = 5;
  overview->viewport = {0, 0, 0.25f, 0.25f};
  f.cam->orthographicSize = 4;  // 1170 pixels: half as large again
  f.frame();
  EXPECT_EQ(raster(), std::pair(1755, 878));
  EXPECT_EQ(f.rec.textureInfo(fitted).width, 0) << "the smaller raster is given back";
  const TextureId zoomed = board->texture();
  const auto loads = f.rec.picturesLoaded.size();
  for (float size : {3.8f, 3.6f, 3.4f, 5.f})  // within its room, then back out
    for (int i = 0; i < 100; ++i) {
      f.cam->orthographicSize = size;
      f.frame();
    }
  EXPECT_EQ(board->texture(), zoomed) << "a pinch within the room and back makes nothing new";
  EXPECT_EQ(f.rec.picturesLoaded.size(), loads);

  f.cam->orthographicSize = 8;  // 585 pixels: under half the raster
  f.frame();
  EXPECT_EQ(board->texture(), zoomed) << "not at once: zooming out and in again stays smooth";
  for (int i = 0; i < 200; ++i) f.frame();
  EXPECT_EQ(raster(), std::pair(585, 293)) << "the overview camera must not shrink it further";
  EXPECT_EQ(f.rec.textureInfo(zoomed).width, 0);

  f.cam->orthographicSize = 2000;  // a speck: the smallest raster
  for (int i = 0; i < 200; ++i) f.frame();
  overviewGo->destroy();
  for (int i = 0; i < 200; ++i) f.frame();
  EXPECT_EQ(raster(), std::pair(128, 64));

  // Drawn larger than the largest raster: the largest, made once.
  const auto before = f.rec.picturesLoaded.size();
  f.cam->orthographicSize = 0.2f;
  for (int i = 0; i < 5; ++i) f.frame();
  EXPECT_EQ(raster(), std::pair(4096, 2048));
  EXPECT_EQ(f.rec.picturesLoaded.size(), before + 1);
}

// A smoothed shape sends the vertices it kept from the last frame only while
// its place, tint and mesh stay the same.
TEST(RenderPass, SmoothedShapeFollowsEveryChangeAfterAStillFrame) {
  Fixture f;
  ShapeRenderer* s = f.square("sq", {0, 0}, kRed);
  s->antialias = true;
  auto first = [&] {
    f.frame();
    const auto calls = f.geometry();
    EXPECT_EQ(calls.size(), 1u);
    return calls.empty() ? Vertex{} : calls[0]->vertices.at(0);
  };
  const Vertex still = first();
  EXPECT_EQ(first().x, still.x);  // the same again
  s->gameObject()->transform().setLocalPosition({1, 0, 0});
  const Vertex moved = first();
  EXPECT_GT(moved.x, still.x + 50);
  s->color = kGreen;
  const Vertex tinted = first();
  EXPECT_EQ(tinted.x, moved.x);
  EXPECT_EQ(tinted.color, (RGBA8{0, 0, 0, 255}));  // red times green
  s->color = {1, 1, 1, 1};
  s->editMesh().setColor(toRGBA8(kBlue));
  EXPECT_EQ(first().color, (RGBA8{0, 0, 255, 255}));
}

// Where the back end prefers pictures of big meshes, a shape drawn as a
// picture sends one textured rectangle, and its picture is made again only
// when what it shows changes or the old one no longer serves.
TEST(RenderPass, AShapeDrawnAsAPictureIsMadeAgainOnlyWhenItMust) {
  Fixture f;
  f.rec.meshPictures = true;
  ShapeRenderer* s = f.square("walls", {0, 0}, kRed);
  s->antialias = true;
  s->asPicture = true;
  auto made = [&] { return f.rec.meshPicturesMade.size(); };
  auto frames = [&](int n) {
    for (int i = 0; i < n; ++i) f.frame();
  };
  auto quad = [&] {
    const auto calls = f.geometry();
    EXPECT_EQ(calls.size(), 1u);
    if (calls.empty()) return RecordingRenderer::Call{};
    EXPECT_NE(calls[0]->texture, kNoTexture);
    EXPECT_EQ(calls[0]->indexCount, 6);
    return *calls[0];
  };

  frames(1);
  ASSERT_EQ(made(), 1u);
  // 234 pixels a unit; the picture holds the square and its edge band, on
  // the square's own colour made transparent.
  EXPECT_NEAR(f.rec.meshPicturesMade[0].width, 237, 1);
  EXPECT_EQ(f.rec.meshPicturesMade[0].background, (RGBA8{255, 0, 0, 0}));
  EXPECT_GT(f.rec.meshPicturesMade[0].indexCount, 6) << "the band goes into the picture";
  const float x0 = quad().vertices[0].x;

  const struct Step {
    const char* what;
    std::function<void()> change;
    int frames;
    size_t madeAfter;
  } steps[] = {
      {"standing still", [] {}, 30, 1},
      {"fading", [&] { s->opacity = 0.5f; }, 20, 1},
      {"moved, while moving",
       [&] {
         s->gameObject()->transform().setLocalPosition({0.2f, 0, 0});
       },
       1, 1},
      {"moved, then at rest", [] {}, 12, 2},
      {"zoomed a tenth, at once", [&] { f.cam->orthographicSize = 5 / 1.1f; }, 1, 2},
      {"zoomed a tenth, at rest", [] {}, 12, 3},
      {"zoomed a half", [&] { f.cam->orthographicSize = 5 / 1.65f; }, 1, 4},
      {"tinted", [&] { s->color = kGreen; }, 1, 5},
      {"mesh changed", [&] { shapes::addRect(s->editMesh(), 0.5f, 0.5f, 1, 1, kRed); }, 1, 6},
  };
  for (const Step& st : steps) {
    st.change();
    frames(st.frames);
    EXPECT_EQ(made(), st.madeAfter) << st.what;
    if (std::string(st.what) == "fading") {
      EXPECT_EQ(quad().vertices[0].color.a, 128) << "the picture is faded, not made again";
    }
    if (std::string(st.what) == "moved, while moving") {
      EXPECT_NEAR(quad().vertices[0].x, x0 + 0.2f * 234, 0.5f) << "the old picture moved";
    }
  }

  // Zoomed in until the shape is far larger than the screen: the picture
  // holds what shows and an eighth of the screen around it, and a pan past
  // that makes it again at once.
  f.cam->orthographicSize = 0.2f;
  frames(1);
  const auto big = f.rec.meshPicturesMade.back();
  EXPECT_LE(big.width, 1080 + 2 * 135 + 1);
  EXPECT_LE(big.height, 2340 + 2 * 293 + 1);
  const size_t beforePan = made();
  f.cam->transform().setLocalPosition({0.05f, 0, -10});  // 292 pixels
  frames(1);
  EXPECT_EQ(made(), beforePan + 1);

  // A second camera showing the shape keeps a picture of its own.
  f.cam->orthographicSize = 5;
  f.cam->transform().setLocalPosition({0, 0, -10});
  auto* mini = GameObject::create("minimap")->addComponent<Camera>();
  mini->depth = 2;
  mini->viewport = {0.75f, 0.75f, 0.25f, 0.25f};
  mini->orthographicSize = 5;
  frames(2);
  const size_t twoCameras = made();
  frames(20);
  EXPECT_EQ(made(), twoCameras) << "no picture made again while both cameras stand still";
  mini->gameObject()->setActive(false);

  // A back end that makes no picture gets the mesh itself.
  f.rec.failMeshPictures = true;
  s->color = kBlue;
  frames(1);
  const auto calls = f.geometry();
  ASSERT_EQ(calls.size(), 1u);
  EXPECT_EQ(calls[0]->texture, kNoTexture);
  EXPECT_GT(calls[0]->indexCount, 12);
}
