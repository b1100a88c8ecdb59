/*
 * Compares computed rectangles with values worked out by hand, first for the plain functions
 * layoutLine() and layoutGrid(), then for the layout groups on a canvas. Y grows upwards and a
 * rectangle is given by its lower left corner, so places under a top edge are found by
 * subtracting. The groups place their children when the loop steps or layoutNow() is called, so a
 * test does one of these after changing a setting and before reading positions.
 */
#include <gtest/gtest.h>

#include "UiFixture.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/LayoutMath.h"
#include "engine/ui/VerticalLayoutGroup.h"

using namespace uitest;
using namespace engine::ui;

namespace {
// Where a child's rectangle lies in canvas units (lower left, size).
Rect canvasRect(RectTransform* rt) {
  Rect r;
  rt->screenRect(r);
  // screenRect() gives pixels; dividing by 0.75 pixels per unit returns to the units the tests are
  // written in.
  return {r.x / kPx, r.y / kPx, r.width / kPx, r.height / kPx};
}

void expectRect(const Rect& got, const Rect& want, const char* what) {
  EXPECT_NEAR(got.x, want.x, 0.05f) << what;
  EXPECT_NEAR(got.y, want.y, 0.05f) << what;
  EXPECT_NEAR(got.width, want.width, 0.05f) << what;
  EXPECT_NEAR(got.height, want.height, 0.05f) << what;
}
}  // namespace

TEST(LayoutMath, LinesAndGrids) {
  const Rect box{0, 0, 1000, 600};
  struct Case {
    const char* what;
    bool horizontal;
    Padding pad;
    float spacing;
    TextAnchor align;
    std::vector<Rect> want;
  };
  const std::vector<Vec2> sizes{{200, 100}, {300, 200}};
  // Padding is left, right, top, bottom. Centred row: the run is 200 + 100 + 300 = 600, leaving
  // 400, so it starts at 200. With left padding -250 the inner width is 1250; the run of 500
  // leaves 750, and -250 + 375 = 125. The overlapping column runs on below the box to y -150, as
  // items are not held inside it.
  const Case cases[] = {
      {"row from the upper left",
       true,
       {10, 0, 20, 0},
       50,
       TextAnchor::UpperLeft,
       {{10, 480, 200, 100}, {260, 380, 300, 200}}},
      {"row centred both ways",
       true,
       {},
       100,
       TextAnchor::MiddleCenter,
       {{200, 250, 200, 100}, {500, 200, 300, 200}}},
      {"row with a negative left padding",
       true,
       {-250, 0, 0, 0},
       0,
       TextAnchor::MiddleCenter,
       {{125, 250, 200, 100}, {325, 200, 300, 200}}},
      {"column with top padding and overlap",
       false,
       {0, 0, 500, 0},
       -50,
       TextAnchor::UpperCenter,
       {{400, 0, 200, 100}, {350, -150, 300, 200}}},
      {"column at the lower right",
       false,
       {0, 10, 0, 20},
       0,
       TextAnchor::LowerRight,
       {{790, 220, 200, 100}, {690, 20, 300, 200}}},
  };
  for (const Case& c : cases) {
    auto got = layoutLine(box, sizes, c.horizontal, c.pad, c.spacing, c.align);
    ASSERT_EQ(got.size(), c.want.size()) << c.what;
    for (std::size_t i = 0; i < got.size(); ++i) expectRect(got[i], c.want[i], c.what);
  }
  // Four to a row, upper left first.
  auto grid =
      layoutGrid({0, 0, 1200, 1000}, 6, {100, 100}, {200, 50}, {}, TextAnchor::UpperLeft, 4);
  // Columns step by 100 + 200 = 300 and rows by 100 + 50 = 150, so the fourth cell starts at 900
  // and the fifth drops to y 750.
  ASSERT_EQ(grid.size(), 6u);
  expectRect(grid[0], {0, 900, 100, 100}, "first cell");
  expectRect(grid[3], {900, 900, 100, 100}, "end of the first row");
  expectRect(grid[4], {0, 750, 100, 100}, "second row");
  // Four columns need 4 × 100 + 3 × 200 = 1000 and five would need 1300. A width too small for one
  // cell still gives 1.
  EXPECT_EQ(gridColumnsFor(1200, 100, 200, {}), 4);
  EXPECT_EQ(gridColumnsFor(50, 100, 200, {}), 1);
}

TEST(LayoutGroups, PlaceTheActiveChildrenOnTheCanvas) {
  UiFixture s;
  RectTransform* panel = s.box("panel", {720, 1560}, {1000, 1200});
  auto* column = panel->gameObject()->addComponent<VerticalLayoutGroup>();
  column->padding.top = 100;
  column->spacing = -40;
  column->childAlignment = TextAnchor::UpperCenter;
  RectTransform* a = s.box("restartButton", {0, 0}, {600, 300}, panel->gameObject());
  RectTransform* hidden = s.box("hidden", {0, 0}, {600, 300}, panel->gameObject());
  RectTransform* b = s.box("listButton", {0, 0}, {400, 200}, panel->gameObject());
  hidden->gameObject()->setActive(false);
  s.loop.step();
  // The panel spans x 220..1220, y 960..2160.
  expectRect(canvasRect(a), {420, 1760, 600, 300}, "first under the top padding");
  expectRect(canvasRect(b), {520, 1600, 400, 200},
             "second overlaps by the spacing, the hidden one is skipped");
  hidden->gameObject()->setActive(true);
  s.loop.step();
  // The child shown again lies between the two at y 1500, so this one moves to 1500 + 40 - 200 =
  // 1340.
  expectRect(canvasRect(b), {520, 1340, 400, 200}, "shown again, it takes its place");

  // A row whose left padding pulls it to the left, as the clear layer's buttons.
  RectTransform* bar = s.box("bottomLayout", {720, 400}, {1200, 300});
  auto* row = bar->gameObject()->addComponent<HorizontalLayoutGroup>();
  row->childAlignment = TextAnchor::MiddleCenter;
  row->padding.left = -250;
  row->spacing = 100;
  RectTransform* l = s.box("listButton", {0, 0}, {300, 300}, bar->gameObject());
  RectTransform* n = s.box("nextButton", {0, 0}, {300, 300}, bar->gameObject());
  s.loop.step();
  // Inner width 1450 from x = -130 (bar from 120), run 700 centred.
  expectRect(canvasRect(l), {-130 + 375, 250, 300, 300}, "list button");
  expectRect(canvasRect(n), {-130 + 775, 250, 300, 300}, "next button");
  n->gameObject()->setActive(false);
  row->padding.left = 0;
  row->layoutNow();
  expectRect(canvasRect(l), {570, 250, 300, 300}, "alone and centred");
}

TEST(LayoutGroups, GridOfStageTiles) {
  UiFixture s;
  RectTransform* content = s.box("contentLayout", {720, 1560}, {1300, 2000});
  auto* grid = content->gameObject()->addComponent<GridLayoutGroup>();
  grid->cellSize = {95, 95};
  grid->spacing = {245, 244};
  grid->constraintCount = 4;
  grid->childAlignment = TextAnchor::UpperCenter;
  std::vector<RectTransform*> tiles;
  for (int i = 0; i < 9; ++i)
    tiles.push_back(s.box("Stage", {0, 0}, {10, 10}, content->gameObject()));
  // The tiles were made 10 units square; the grid gives them the size of its cells.
  grid->layoutNow();
  // Block width 4 × 95 + 3 × 245 = 1115, centred in 1300 from x = 70.
  const float left = 70 + (1300 - 1115) / 2.0f, top = 2560;
  expectRect(canvasRect(tiles[0]), {left, top - 95, 95, 95}, "tile 1");
  expectRect(canvasRect(tiles[3]), {left + 3 * 340, top - 95, 95, 95}, "tile 4");
  expectRect(canvasRect(tiles[4]), {left, top - 95 - 339, 95, 95}, "tile 5");
  // The last row holds one tile, and it starts at the block's left edge although the grid is
  // centred.
  expectRect(canvasRect(tiles[8]), {left, top - 95 - 2 * 339, 95, 95}, "tile 9");
  // Switching kinds changes the cells; the same tiles move.
  grid->cellSize = {115, 98};
  grid->spacing = {220, 255};
  s.loop.step();
  // Index 5 is the second column of the second row: x = 70 + 90 + 335 = 495 and y = 2560 - 98 -
  // 353 = 2109.
  expectRect(canvasRect(tiles[5]),
             {70 + (1300 - (4 * 115 + 3 * 220)) / 2.0f + 335, top - 98 - 353, 115, 98},
             "hex tile 6");
}
