// The maze-type screen: percentages and bars from the save, the layout by
// screen shape, and taps on the kind cards.
#include <gtest/gtest.h>

#include "SelectFixture.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "menus/MazeTypeSelectViewController.h"
#include "menus/select/SelectScreens.h"

namespace selecttest {
namespace {

// The text is rounded but the fill is not: 1/16 is 6.25 %, shown as 6.3%, while the bar gets
// 0.0625. A total of 0 must give 0 even with a count of 5, so the division has to be guarded.
TEST(MazeTypePercent, OneDecimalWithHalvesRoundedUp) {
  struct Case {
    int c, t;
    const char* text;
    float fill;
  };
  const Case cases[] = {{0, 200, "0.0%", 0},      {3, 200, "1.5%", 0.015f},
                        {200, 200, "100.0%", 1},  {1, 3, "33.3%", 1 / 3.0f},
                        {1, 16, "6.3%", 0.0625f}, {199, 200, "99.5%", 0.995f},
                        {0, 0, "0.0%", 0},        {5, 0, "0.0%", 0}};
  for (const Case& k : cases) {
    EXPECT_EQ(MazeTypeSelectViewController::PercentText(k.c, k.t), k.text) << k.c << "/" << k.t;
    EXPECT_FLOAT_EQ(MazeTypeSelectViewController::Fraction(k.c, k.t), k.fill) << k.c << "/" << k.t;
  }
}

struct MazeTypeTest : SelectFixture {
  engine::GameObject* root = nullptr;
  MazeTypeSelectViewController* screen = nullptr;
  void Build() {
    root = Root("MazeTypeSelectViewController");
    screen = SelectScreens::BuildMazeTypeSelect(*root);
    Frames(2);
  }
  // The lookups are chained without a null check, so kind must name a card under the root: grid,
  // hex or circular.
  std::string Text(const char* kind) {
    return root->find(kind)->find("progressText")->getComponent<engine::ui::Label>()->text();
  }
  float Fill(const char* kind) {
    return root->find(kind)->find("progress")->getComponent<engine::ui::Image>()->fillAmount;
  }
};

TEST_F(MazeTypeTest, FreshSaveShowsNothingDone) {
  Build();
  for (const char* kind : {"grid", "hex", "circular"}) {
    EXPECT_EQ(Text(kind), "0.0%") << kind;
    EXPECT_EQ(Fill(kind), 0) << kind;
  }
}

// The save is changed after Build, so the new numbers appear only through RefreshState. Completed
// entries are counted whatever their stars or numbers: circular has the single entry 9 against a
// total of 8, which gives 1/8, or 12.5%.
TEST_F(MazeTypeTest, RefreshStateReadsEachKind) {
  Build();
  for (int n = 1; n <= 3; ++n) Complete("grid", n, 1);
  for (int n = 1; n <= 200; ++n) Complete("hex", n, 2);
  Complete("circular", 9, 3);
  Stage("circular").TotalStageCount = 8;  // a shorter kind
  screen->RefreshState();
  EXPECT_EQ(Text("grid"), "1.5%");
  EXPECT_FLOAT_EQ(Fill("grid"), 0.015f);
  EXPECT_EQ(Text("hex"), "100.0%");
  EXPECT_FLOAT_EQ(Fill("hex"), 1);
  EXPECT_EQ(Text("circular"), "12.5%");
  EXPECT_FLOAT_EQ(Fill("circular"), 0.125f);
  EXPECT_EQ(root->find("grid")->find("countText")->getComponent<engine::ui::Label>()->text(),
            "3 / 200");
}

TEST_F(MazeTypeTest, CardsChooseTheirKindEvenAtTheirEdges) {
  Build();
  for (const char* kind : {"circular", "grid", "hex"}) {
    SCOPED_TRACE(kind);
    events.seen.clear();
    // Emptied before each tap so that a kind left over from the previous round cannot satisfy the
    // check.
    GameHelper::currentCategory = "";
    Tap(root->find(kind));
    EXPECT_EQ(GameHelper::currentCategory, kind);
    EXPECT_EQ(events.seen, std::vector<Mode>{Mode::StageSelect});
  }
  // The layout cells overlap (negative spacing); just inside the lower edge
  // of the grid card is still the grid card, not the hex cell over it.
  engine::Rect card;
  ASSERT_TRUE(
      root->find("grid")->find("card")->getComponent<engine::RectTransform>()->screenRect(card));
  GameHelper::currentCategory = "";
  // With y pointing up, card.y is the lower edge: 6 pixels above it is still on the card, and 20
  // pixels below it, in the later tap, is in the gap.
  TapAt({card.x + card.width / 2, card.y + 6});
  EXPECT_EQ(GameHelper::currentCategory, "grid");
  // Between two cards nothing is chosen.
  events.seen.clear();
  TapAt({card.x + card.width / 2, card.y - 20});
  EXPECT_TRUE(events.seen.empty());
}

TEST_F(MazeTypeTest, LayoutFollowsTheScreenShape) {
  struct Shape {
    int w, h;
    float ribbonY, padTop, spacing;
  };
  // The first two shapes, 1.6 and 2.1666667 high per unit of width, give the end values. The
  // third, 1.8833334, lies halfway: the top padding is (950 + 700) / 2 = 825.
  const Shape shapes[] = {{1000, 1600, -750, 950, -475},
                          {1080, 2340, -450, 700, -400},
                          {600, 1130, -600, 825, -437.5f}};
  for (const Shape& s : shapes) {
    SCOPED_TRACE(s.h);
    SetScreen(s.w, s.h);
    Build();
    EXPECT_NEAR(screen->ribon->anchoredPosition.y, s.ribbonY, 0.5f);
    // The tolerance is a whole unit because truncation may turn a value just under 825 into 824.
    EXPECT_NEAR(screen->layoutGroup->padding.top, s.padTop, 1.0f);
    EXPECT_EQ(screen->layoutGroup->padding.top, std::trunc(screen->layoutGroup->padding.top))
        << "a whole number";
    EXPECT_NEAR(screen->layoutGroup->spacing, s.spacing, 0.5f);
    // The old root goes, and a frame passes, before the next round builds another of the same
    // name.
    root->destroy();
    Frames(1);
  }
  // Truncated toward zero, not rounded: 824.99... gives 824.
  screen = nullptr;
  Build();
  // The factor 0.50004 gives 950 - 250 * 0.50004 = 824.99, where rounding would give 825.
  screen->ApplyScreenLayout(1.6f + (2.1666667f - 1.6f) * 0.50004f);
  EXPECT_EQ(screen->layoutGroup->padding.top, 824);
}

}  // namespace
}  // namespace selecttest
