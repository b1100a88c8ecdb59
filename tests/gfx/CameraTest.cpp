/*
 * Checks a camera's conversion between world units and y-up screen pixels, then which cameras are
 * listed and in what order. The first test reuses one camera for a table of poses and viewports,
 * converting each point there and back, so the two directions must be inverses. The second changes
 * three cameras step by step, and each expectation builds on the state left by the earlier ones.
 */
#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/gfx/Camera.h"

using namespace engine;

namespace {
void expectNear(Vec2 a, Vec2 b, const char* what) {
  EXPECT_NEAR(a.x, b.x, 1e-3f) << what;
  EXPECT_NEAR(a.y, b.y, 1e-3f) << what;
}
}  // namespace

TEST(Camera, ScreenAndWorldPointsConvertBothWays) {
  Engine eng;
  auto* go = GameObject::create("Main Camera");
  auto* cam = go->addComponent<Camera>();
  // Half the visible height: 10 units over 2340 pixels gives 234 pixels per unit.
  cam->orthographicSize = 5;
  const int W = 1080, H = 2340;  // 234 pixels per world unit
  struct Case {
    const char* what;
    Vec3 position;
    float rotation;
    Rect viewport;
    Vec2 world, screen;
  };
  const Case cases[] = {
      {"centre", {0, 0, -10}, 0, {0, 0, 1, 1}, {0, 0}, {540, 1170}},
      {"top edge", {0, 0, -10}, 0, {0, 0, 1, 1}, {0, 5}, {540, 2340}},
      {"right, y up", {0, 0, -10}, 0, {0, 0, 1, 1}, {1, -2}, {540 + 234, 1170 - 468}},
      {"moved camera", {2, 3, -10}, 0, {0, 0, 1, 1}, {2, 3}, {540, 1170}},
      {"turned camera", {0, 0, -10}, 90, {0, 0, 1, 1}, {1, 0}, {540, 1170 - 234}},
      // Lower right quarter: 540 x 1170 pixels, 117 pixels per unit.
      {"viewport", {0, 0, -10}, 0, {0.5f, 0, 0.5f, 0.5f}, {1, 1}, {810 + 117, 585 + 117}},
  };
  for (const auto& c : cases) {
    go->transform().setLocalPosition(c.position);
    go->transform().setLocalRotation(c.rotation);
    cam->viewport = c.viewport;
    expectNear(cam->worldToScreenPoint(c.world, W, H), c.screen, c.what);
    expectNear(cam->screenToWorldPoint(c.screen, W, H), c.world, c.what);
  }
  go->transform().setLocalPosition({0, 0, -10});
  go->transform().setLocalRotation(0);
  // Undo the last case's quarter viewport, or the point (0, 5) below would land at (810, 1170)
  // instead of (540, 2340).
  cam->viewport = {0, 0, 1, 1};
  Rect view = cam->visibleWorldRect(W, H);
  EXPECT_NEAR(view.height, 10, 1e-4f);
  EXPECT_NEAR(view.width, 10.f * W / H, 1e-4f);
  EXPECT_NEAR(cam->worldUnitsPerPixel(H), 10.f / H, 1e-7f);

  // Without a size the engine's screen is used.
  eng.screen().width = W;
  eng.screen().height = H;
  expectNear(cam->worldToScreenPoint({0, 5}), {540, 2340}, "engine screen");
  EXPECT_TRUE(cam->containsScreenPoint({10, 10}));
}

TEST(Camera, RegistryFollowsActivityAndDepth) {
  Engine eng;
  auto* a = GameObject::create("bg")->addComponent<Camera>();
  auto* b = GameObject::create("board")->addComponent<Camera>();
  auto* c = GameObject::create("front")->addComponent<Camera>();
  a->depth = -1;
  b->depth = 0;
  c->depth = 1;
  EXPECT_EQ(Camera::allCameras(), (std::vector<Camera*>{a, b, c}));
  c->depth = -5;
  // Depth is a plain field, so the list must reflect its new value: -5, -1, 0.
  EXPECT_EQ(Camera::allCameras(), (std::vector<Camera*>{c, a, b}));
  b->gameObject()->setActive(false);
  a->setEnabled(false);
  EXPECT_EQ(Camera::allCameras(), (std::vector<Camera*>{c}));
  b->gameObject()->setActive(true);
  EXPECT_EQ(Camera::allCameras(), (std::vector<Camera*>{c, b}));
  b->gameObject()->tag = "MainCamera";
  // The tag decides here, although c comes first in the list.
  EXPECT_EQ(Camera::main(), b);
  c->gameObject()->destroy();
  EXPECT_EQ(Camera::allCameras(), (std::vector<Camera*>{b}));

  EXPECT_TRUE(b->sees(0));
  b->cullingMask = 1u << 3;
  EXPECT_FALSE(b->sees(0));
  EXPECT_TRUE(b->sees(3));
  // Shifting 1u by 40 is undefined where unsigned int has 32 bits, so a layer past the mask must
  // simply count as unseen.
  EXPECT_FALSE(b->sees(40));
}
