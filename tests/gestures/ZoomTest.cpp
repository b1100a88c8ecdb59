// Pinch zoom: its limits, the point that stays put, and the overview camera.
#include <vector>

#include "GestureFixture.h"
#include "play/gestures/MinimapCard.h"

using namespace gesturetest;
using engine::Vec2;

using ZoomTest = GestureFixture;

TEST_F(ZoomTest, PinchStopsAtATenthAndAtTheFittedSize) {
  openLevel();
  const float fitted = def();
  EXPECT_FLOAT_EQ(size(), fitted);
  // Spreading far beyond what the board allows stops at a tenth.
  for (int i = 0; i < 4; ++i) pinch(12.0f);
  EXPECT_NEAR(size(), 0.1f * fitted, 1e-4f);
  EXPECT_NEAR(gestures()->lastCameraSize, 0.1f * fitted, 1e-4f);
  // Closing the fingers far stops at the fitted size.
  for (int i = 0; i < 6; ++i) pinch(0.08f);
  EXPECT_NEAR(size(), fitted, 1e-4f);
  EXPECT_NEAR(gestures()->lastCameraSize, fitted, 1e-4f);
  // At the fitted size a further closing pinch leaves the board where it is.
  const Vec2 before = camAt();
  pinch(0.3f, {200, 600});
  EXPECT_NEAR(size(), fitted, 1e-5f);
  EXPECT_NEAR(camAt().x, before.x, 1e-5f);
  EXPECT_NEAR(camAt().y, before.y, 1e-5f);
}

TEST_F(ZoomTest, ZoomKeepsThePointUnderTheFingersWithinTheLimits) {
  openLevel();
  GestureController* g = gestures();
  struct Case {
    Vec2 screen;   // where the point is on screen
    float amount;  // camera size change asked for, as a part of the fitted size
  };
  for (const Case& c : {Case{{540, 1170}, 0.3f}, Case{{100, 300}, 0.5f}, Case{{1000, 2200}, 0.2f},
                        Case{{300, 1900}, -0.1f}}) {
    SCOPED_TRACE(testing::Message() << c.screen.x << "," << c.screen.y << " by " << c.amount);
    cam().orthographicSize = 0.6f * def();
    cam().transform().setPosition({0.4f, -0.7f, -10});
    const Vec2 world = cam().screenToWorldPoint(c.screen);
    g->ZoomOrthoCamera(cam(), world, c.amount * def());
    EXPECT_NEAR(size(), (0.6f - c.amount) * def(), 1e-4f);
    const Vec2 after = cam().worldToScreenPoint(world);
    EXPECT_NEAR(after.x, c.screen.x, 0.05f);
    EXPECT_NEAR(after.y, c.screen.y, 0.05f);
    EXPECT_FLOAT_EQ(cam().transform().position().z, -10.0f);
  }
  // Asking for more than the limits allow: the size stops there and the point still stays.
  for (float amount : {5.0f, -5.0f}) {
    cam().orthographicSize = 0.5f * def();
    cam().transform().setPosition({0, 0, -10});
    const Vec2 world = cam().screenToWorldPoint({200, 500});
    g->ZoomOrthoCamera(cam(), world, amount * def());
    EXPECT_NEAR(size(), amount > 0 ? 0.1f * def() : def(), 1e-4f);
    const Vec2 after = cam().worldToScreenPoint(world);
    EXPECT_NEAR(after.x, 200, 0.05f);
    EXPECT_NEAR(after.y, 500, 0.05f);
  }
}

TEST_F(ZoomTest, TheOverviewShowsBelowEightyPercentOfTheFittedSize) {
  openLevel();
  EXPECT_FALSE(minimapOn());
  pinch(1.2f);
  ASSERT_LT(size(), def());
  ASSERT_GE(size(), 0.8f * def());
  EXPECT_FALSE(minimapOn()) << "zoomed in a little: no overview yet";
  zoomInBelow(0.8f);
  EXPECT_TRUE(minimapOn());
  // Back out past 80 %: it goes.
  for (int i = 0; i < 10 && size() < 0.8f * def(); ++i) pinch(0.7f);
  EXPECT_GE(size(), 0.8f * def());
  EXPECT_FALSE(minimapOn());
  // The centre button brings the whole board back and hides it too.
  zoomInBelow(0.8f);
  ASSERT_TRUE(minimapOn());
  gc()->moveCenterButton->onClick();
  frames(60);
  EXPECT_FALSE(minimapOn());
  EXPECT_NEAR(size(), def(), 1e-4f);
  EXPECT_NEAR(gestures()->lastCameraSize, def(), 1e-4f);
}

TEST_F(ZoomTest, TheOverviewSitsInTheUpperLeftCornerAtAThirdOfTheScale) {
  struct Ratio {
    float ratio, c;
  };
  for (const Ratio& r : {Ratio{1.4f, 0.22f}, Ratio{1.6f, 0.22f}, Ratio{2.0f, 0.1855f},
                         Ratio{2.18f, 0.17f}, Ratio{2.5f, 0.17f}})
    EXPECT_NEAR(GestureController::MinimapHeightFactor(r.ratio), r.c, 1e-3f) << r.ratio;

  openLevel();
  engine::Camera& mini = *gc()->minimapCamera;
  EXPECT_FLOAT_EQ(mini.orthographicSize, 3 * def());
  EXPECT_FLOAT_EQ(mini.transform().position().z, -10.0f);
  // The board's centre shows at 19 % of the width and c of the height below
  // the top of the overview, which starts under the top bar and time bar.
  const float c = GestureController::MinimapHeightFactor(2340.0f / 1080.0f);
  const float top = GestureController::kMinimapViewportTop;
  const Vec2 centre = mini.worldToScreenPoint({0, 0});
  EXPECT_NEAR(centre.x, 0.19f * 1080, 0.5f);
  EXPECT_NEAR(centre.y, (top - c) * 2340, 0.5f);
  // A third of the main camera's scale, over the overview's own height.
  EXPECT_NEAR(mini.worldUnitsPerPixel(2340), 3 * 2 * def() / (top * 2340), 1e-5f);

  // Zoomed in, its card covers the board and its frame is what the main camera shows.
  zoomInBelow(0.5f);
  frames(1);
  auto* card =
      engine::GameObject::findInLoadedScenes("MinimapCard", true)->getComponent<MinimapCard>();
  const engine::Bounds2& board = card->cardBounds();
  ASSERT_FALSE(board.empty());
  EXPECT_LT(board.minX, -1.9f);  // the 4 x 5 board is 4 wide, 5 high, around the origin
  EXPECT_GT(board.maxY, 2.4f);
  const engine::Rect seen = cam().visibleWorldRect(1080, 2340);
  const engine::Bounds2& frame = card->viewBounds();
  EXPECT_NEAR(frame.minX, std::max(seen.x, board.minX), 1e-4f);
  EXPECT_NEAR(frame.maxY, std::min(seen.y + seen.height, board.maxY), 1e-4f);
  EXPECT_FALSE(cam().sees(MinimapCard::kLayer)) << "the card is drawn by the overview camera only";
  EXPECT_TRUE(mini.sees(MinimapCard::kLayer));
}

TEST_F(ZoomTest, ANewBoardSetsTheLimitsAgain) {
  openLevel(MazeKind::Grid, 9);
  const float small = def();
  pinch(2.0f);
  pEventBus::EventBus<pEventBus::ScreenEvent>::Raise(
      {pEventBus::ScreenEvent::Mode::StageSelectFromMazeGame});
  frames(2);
  openLevel(MazeKind::Grid, 199);
  EXPECT_GT(def(), 3 * small);
  EXPECT_FLOAT_EQ(gestures()->lastCameraSize, def());
  EXPECT_FLOAT_EQ(gc()->minimapCamera->orthographicSize, 3 * def());
  for (int i = 0; i < 4; ++i) pinch(0.1f);
  EXPECT_NEAR(size(), def(), 1e-4f);
}

TEST_F(ZoomTest, APinchZoomsAsFarAsTheFingersSpreadAboutThePointBetweenThem) {
  // The same spread zooms a small and the largest board alike.
  std::vector<float> ratios;
  for (int idx : {9, 199}) {
    SCOPED_TRACE(idx + 1);
    openLevel(MazeKind::Grid, idx);
    const Vec2 between{380, 1300};
    const Vec2 world = cam().screenToWorldPoint(between);
    const float before = size();
    pinch(2.0f, between);
    ratios.push_back(before / size());
    EXPECT_GT(ratios.back(), 1.6f);
    const Vec2 still = cam().worldToScreenPoint(world);
    EXPECT_NEAR(still.x, between.x, 2.0f);
    EXPECT_NEAR(still.y, between.y, 2.0f);
    pEventBus::EventBus<pEventBus::ScreenEvent>::Raise(
        {pEventBus::ScreenEvent::Mode::StageSelectFromMazeGame});
    frames(2);
  }
  EXPECT_NEAR(ratios[0], ratios[1], 0.02f * ratios[0]);
}

TEST_F(ZoomTest, ZoomingAllTheWayOutComesBackToTheFittedView) {
  openLevel(MazeKind::Hex, 120);
  pinch(3.0f, {200, 700});
  pan(120, -90);
  ASSERT_LT(size(), 0.5f * def());
  // All the way out it is the fitted view, whichever point the fingers were about.
  for (int i = 0; i < 4; ++i) pinch(0.3f, {900, 1800});
  EXPECT_NEAR(size(), def(), 1e-4f);
  EXPECT_NEAR(camAt().x, home().x, 1e-4f);
  EXPECT_NEAR(camAt().y, home().y, 1e-4f);
}
