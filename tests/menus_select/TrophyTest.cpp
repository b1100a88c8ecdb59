// The trophy screen: which trophies are white for a progress, the page
// buttons and indicator, flips by button and by swipe.
#include <gtest/gtest.h>

#include "SelectFixture.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/PagedView.h"
#include "menus/TrophyViewController.h"
#include "menus/select/SelectLook.h"
#include "menus/select/SelectScreens.h"

namespace selecttest {
namespace {

const engine::Color kWhite{1, 1, 1, 1};
const engine::Color kOff = engine::Color::rgb255(68, 49, 99);
const engine::Color kOn = engine::Color::rgb255(221, 204, 250);

// Holds one trophy screen at a time. Build fills root and screen, so the helpers below it may be
// called only after it.
struct TrophyTest : SelectFixture {
  engine::GameObject* root = nullptr;
  TrophyViewController* screen = nullptr;
  // The save has to be set up before this call: the two frames let the screen start, and the saved
  // progress is taken then without a further call.
  void Build() {
    root = Root("TrophyViewController");
    screen = SelectScreens::BuildTrophy(*root);
    Frames(2);
  }
  int White() {
    // Counts exact matches with kWhite, so a trophy that is only partly brightened would not
    // count.
    int n = 0;
    for (auto& t : screen->trophyImages) n += t->color == kWhite;
    return n;
  }
  // The first `n` are white and the others are not.
  bool FirstWhite(int n) {
    for (int i = 0; i < static_cast<int>(screen->trophyImages.size()); ++i)
      if ((screen->trophyImages[i]->color == kWhite) != (i < n)) return false;
    return true;
  }
  engine::ui::Button* Prev() { return screen->swipe->previousButton.get(); }
  engine::ui::Button* Next() { return screen->swipe->nextButton.get(); }
  // Takes a page counted from zero while the indicator counts from one: page 0 reads "1 / 5" and
  // disables the previous button, page 4 reads "5 / 5" and disables the next one.
  void ExpectControls(int page) {
    SCOPED_TRACE(page);
    EXPECT_EQ(screen->paginationText->text(), std::to_string(page + 1) + " / 5");
    EXPECT_EQ(Prev()->interactable(), page != 0);
    EXPECT_EQ(Prev()->targetGraphic->color, page != 0 ? kOn : kOff);
    EXPECT_EQ(Next()->interactable(), page != 4);
    EXPECT_EQ(Next()->targetGraphic->color, page != 4 ? kOn : kOff);
  }
};

TEST_F(TrophyTest, SixtyTrophiesOnFivePagesNoneEarnedOnAFreshSave) {
  Build();
  ASSERT_EQ(screen->trophyImages.size(), 60u);
  EXPECT_EQ(screen->swipe->pageCount(), 5);
  // Twelve to a page, in order.
  auto* page2 = root->find("page_1");
  // page_1 is the second page, so it holds trophies 13 to 24; 25 must already lie on the third.
  EXPECT_TRUE(page2->find("trophy_13") && page2->find("trophy_24") && !page2->find("trophy_25"));
  EXPECT_EQ(White(), 0);
  EXPECT_EQ(screen->trophyImages[0]->color, SelectLook::kTrophyUnearned);
}

TEST_F(TrophyTest, ProgressWhitensItsShareAndNeverTakesItBack) {
  Build();
  struct Step {
    float process;
    int white;
  };
  // The share is of 60 trophies: 0.5 gives 30. The following 0.25 would give 15, but the 30
  // already white stay. 0.5166667 gives 31.
  const Step steps[] = {{0.5f, 30}, {0.25f, 30}, {0.5166667f, 31}, {1.0f, 60}};
  for (const Step& s : steps) {
    screen->RefreshTrophy(s.process);
    EXPECT_TRUE(FirstWhite(s.white)) << s.process;
  }
}

TEST_F(TrophyTest, StartTakesTheSavedProgress) {
  // 600 levels in all: 9 cleared earn nothing, 10 the first trophy, 599 the 59th.
  struct Case {
    int grid, hex, circular, white;
  };
  // The three kinds are added up before the share is taken, and fractions are dropped: 4 + 3 + 3 =
  // 10 of 600 gives one trophy, while 599 of 600 gives 59.9 and so 59.
  const Case cases[] = {{9, 0, 0, 0}, {4, 3, 3, 1}, {200, 200, 199, 59}, {200, 200, 200, 60}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.white);
    // Each case starts from no cleared levels, otherwise the counts of the case before would add
    // to its own.
    for (const char* k : {"grid", "hex", "circular"}) Stage(k).CompletedStage.clear();
    for (int n = 1; n <= c.grid; ++n) Complete("grid", n, 1);
    for (int n = 1; n <= c.hex; ++n) Complete("hex", n, 1);
    for (int n = 1; n <= c.circular; ++n) Complete("circular", n, 1);
    Build();
    EXPECT_TRUE(FirstWhite(c.white)) << White();
    root->destroy();
    Frames(1);
  }
}

TEST_F(TrophyTest, PageControlsForEveryPage) {
  Build();
  ExpectControls(0);  // as built
  // The jumps visit both ends and leave them again, so a button disabled at page 4 must come back
  // at page 1.
  for (int page : {2, 4, 1, 3, 0}) {
    screen->RefreshButton(page);
    ExpectControls(page);
  }
  // Leaves the controls on the last page, so that Init has something to put back.
  screen->RefreshButton(4);
  screen->Init();
  EXPECT_EQ(screen->swipe->currentPage(), 0);
  ExpectControls(0);
}

TEST_F(TrophyTest, ButtonsAndSwipesFlipAndTheControlsFollow) {
  Build();
  screen->Init();
  Tap(Next()->gameObject());
  Frames(30);
  EXPECT_EQ(screen->swipe->currentPage(), 1);
  ExpectControls(1);
  // From page 1, three more taps reach page 4, the last.
  for (int i = 0; i < 3; ++i) {
    Tap(Next()->gameObject());
    Frames(30);
  }
  EXPECT_EQ(screen->swipe->currentPage(), 4);
  ExpectControls(4);
  // The disabled next button does not flip past the last page.
  Tap(Next()->gameObject());
  Frames(30);
  EXPECT_EQ(screen->swipe->currentPage(), 4);
  Tap(Prev()->gameObject());
  Frames(30);
  ExpectControls(3);

  // A swipe to the right brings the page before.
  const engine::Vec2 c = CentreOf(screen->swipe->gameObject());
  // Starts from page 3, where the previous button led, so the drag must end on page 2.
  Drag(c, {c.x + 500, c.y}, 0.15f);
  Frames(30);
  EXPECT_EQ(screen->swipe->currentPage(), 2);
  ExpectControls(2);

  // Going back to the launch screen starts again at the first page.
  screen->Init();
  Frames(2);
  ExpectControls(0);
}

TEST_F(TrophyTest, LayoutFollowsTheScreenShape) {
  struct Shape {
    int w, h;
    float ribbonY, pagesY;
  };
  // The third shape has a height to width ratio of 1.8833, halfway between 1.6 and 2.1667, and its
  // positions are halfway too: -610 between -800 and -420, -60 between -120 and 0.
  const Shape shapes[] = {{1000, 1600, -800, -120}, {1080, 2340, -420, 0}, {600, 1130, -610, -60}};
  for (const Shape& s : shapes) {
    SCOPED_TRACE(s.h);
    SetScreen(s.w, s.h);
    Build();
    EXPECT_NEAR(screen->ribon->anchoredPosition.y, s.ribbonY, 0.5f);
    EXPECT_NEAR(
        screen->swipe->gameObject()->getComponent<engine::RectTransform>()->anchoredPosition.y,
        s.pagesY, 0.5f);
    root->destroy();
    Frames(1);
  }
}

}  // namespace
}  // namespace selecttest
