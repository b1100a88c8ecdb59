// The stage list: tile states from the save, re-labelling per kind, the
// content height, the screen-shape layout, and what taps do.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <set>

#include "SelectFixture.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/ScrollView.h"
#include "menus/StageObject.h"
#include "menus/StageSelectViewController.h"
#include "menus/select/SelectLook.h"
#include "menus/select/SelectScreens.h"

namespace selecttest {
namespace {

using State = StageObject::StageState;

// The stage list alone on a canvas, with no scenes loaded. Tests change the save in memory or set
// GameHelper's category, call list->Refresh(), then read the tiles back, because nothing they
// change shows on a tile until that call.
struct StageListTest : SelectFixture {
  engine::GameObject* root = nullptr;
  StageSelectViewController* list = nullptr;

  // Overwrites root and list without destroying an earlier list, so a test that builds repeatedly
  // has to destroy the old root itself before the next call.
  void Build(int tiles = 200) {
    root = Root("StageSelectViewController");
    list = SelectScreens::BuildStageSelect(*root, tiles);
  }
  // Numbers are 1-based as in the object names, and the search starts at the current root. The
  // result is null for a number that was not built, and the tests dereference it unchecked.
  StageObject* Tile(int number) {
    engine::GameObject* go = root->find("Stage_" + std::to_string(number));
    return go ? go->getComponent<StageObject>() : nullptr;
  }
  // Stars drawn filled on a tile (0 when they are hidden).
  int FilledStars(StageObject* t) {
    int n = 0;
    // Visibility is tested along with the picture, because a hidden star may still hold the filled
    // picture from an earlier state.
    for (auto* s : {t->_star_0.get(), t->_star_1.get(), t->_star_2.get()})
      if (s->gameObject()->activeInHierarchy() && s->picture() == t->starImage) ++n;
    return n;
  }
  // Looks at the first star only and lets it stand for the three.
  bool StarsShown(StageObject* t) { return t->_star_0->gameObject()->activeInHierarchy(); }
  // A hidden label reads as "", so a locked tile compares as having no number whatever text its
  // label still holds.
  std::string Number(StageObject* t) {
    return t->stageText->gameObject()->activeInHierarchy() ? t->stageText->text() : "";
  }
};

TEST_F(StageListTest, FreshSaveHasOnlyTheFirstLevelReady) {
  Build();
  // The category has to be set before Refresh, which picks the save entry, frames and title from
  // it.
  GameHelper::currentCategory = "grid";
  list->Refresh();
  EXPECT_EQ(Tile(1)->stageState(), State::Ready);
  EXPECT_EQ(Number(Tile(1)), "1");
  EXPECT_EQ(Tile(1)->stageText->alignment(), engine::ui::TextAnchor::LowerCenter);
  for (int n = 2; n <= 200; ++n) {
    // ASSERT rather than EXPECT, so that a broken rule stops at the first wrong tile instead of
    // reporting up to 199 of them.
    ASSERT_EQ(Tile(n)->stageState(), State::Lock) << n;
    EXPECT_EQ(Number(Tile(n)), "") << "a locked tile shows no number";
    EXPECT_TRUE(Tile(n)->lockImage->gameObject()->activeInHierarchy());
  }
  for (int n = 1; n <= 200; ++n) EXPECT_FALSE(StarsShown(Tile(n))) << n;
  EXPECT_FALSE(Tile(1)->lockImage->gameObject()->activeInHierarchy());
  // A ready tile wears the same frame as a locked one; the plain rectBorderImage is kept for
  // completed tiles.
  EXPECT_EQ(Tile(1)->borderImage->picture(), Tile(1)->rectLockBorderImage);
}

// Completed levels (number -> stars) and what the first tiles must show.
struct Progress {
  const char* name;
  std::map<int, int> completed;
  // Lists only the tiles worth checking, usually those around the edge of the progress; tiles left
  // out are not looked at.
  std::map<int, State> states;  // tile number -> state
};

TEST_F(StageListTest, CompletedLevelsOpenTheNextOneAndGapsStayOpen) {
  // The rule behind the tables: a completed level is Completed, otherwise level 1 or a level whose
  // predecessor is completed is Ready, and the rest are Lock. With only level 3 done, 1 is Ready,
  // 2 is Lock because 1 is not done, and 4 is Ready because 3 is. Level 200 has no next tile to
  // open.
  const Progress cases[] = {
      {"three in a row",
       {{1, 3}, {2, 1}, {3, 2}},
       {{1, State::Completed},
        {2, State::Completed},
        {3, State::Completed},
        {4, State::Ready},
        {5, State::Lock}}},
      {"level 4 skipped",
       {{1, 3}, {2, 3}, {3, 3}, {5, 2}},
       {{3, State::Completed},
        {4, State::Ready},
        {5, State::Completed},
        {6, State::Ready},
        {7, State::Lock}}},
      {"only level 3",
       {{3, 1}},
       {{1, State::Ready},
        {2, State::Lock},
        {3, State::Completed},
        {4, State::Ready},
        {5, State::Lock}}},
      {"the last level",
       {{200, 2}},
       {{1, State::Ready}, {199, State::Lock}, {200, State::Completed}}},
  };
  Build();
  GameHelper::currentCategory = "hex";
  for (const Progress& c : cases) {
    SCOPED_TRACE(c.name);
    // The cases share one save and one set of tiles, so completions left from the previous case
    // would open extra levels.
    Stage("hex").CompletedStage.clear();
    for (auto [n, s] : c.completed) Complete("hex", n, s);
    list->Refresh();
    for (auto [n, want] : c.states) {
      StageObject* t = Tile(n);
      EXPECT_EQ(t->stageState(), want) << "tile " << n;
      // idx is zero-based while names and labels start at 1, so tile 4 carries idx 3.
      EXPECT_EQ(t->idx, n - 1);
      EXPECT_EQ(t->stageType, "hex");
      if (want == State::Completed) {
        // at() throws if a table expects Completed for a level missing from its completed map,
        // which exposes a mistake in the table itself.
        EXPECT_EQ(t->starScore(), c.completed.at(n));
        EXPECT_EQ(FilledStars(t), c.completed.at(n)) << "tile " << n;
        EXPECT_EQ(Number(t), std::to_string(n));
        EXPECT_EQ(t->stageText->alignment(), engine::ui::TextAnchor::MiddleCenter);
        EXPECT_EQ(t->borderImage->picture(), t->hexBorderImage);
      } else {
        // Ready and Lock share this branch: neither shows stars, and both use the lock frame.
        EXPECT_FALSE(StarsShown(t));
        EXPECT_EQ(t->borderImage->picture(), t->hexLockBorderImage);
      }
    }
  }
}

TEST_F(StageListTest, ScoresFillTheStarsInOrder) {
  // No category is set here, so the test relies on "grid" being the one in force after SetUp.
  Build(4);
  Complete("grid", 1, 3);
  Complete("grid", 2, 1);
  Complete("grid", 3, 2);
  list->Refresh();
  // Unlike FilledStars this keeps the position of each star, so a score of 1 drawn on the second
  // star would fail. It does not check visibility.
  auto filled = [&](int n) {
    StageObject* t = Tile(n);
    return std::vector<bool>{t->_star_0->picture() == t->starImage,
                             t->_star_1->picture() == t->starImage,
                             t->_star_2->picture() == t->starImage};
  };
  EXPECT_EQ(filled(1), (std::vector<bool>{true, true, true}));
  EXPECT_EQ(filled(2), (std::vector<bool>{true, false, false}));
  EXPECT_EQ(filled(3), (std::vector<bool>{true, true, false}));
  // A tile that was completed and is relabelled as ready loses its stars.
  Stage("grid").CompletedStage.clear();
  list->Refresh();
  EXPECT_EQ(FilledStars(Tile(1)), 0);
  EXPECT_EQ(Tile(1)->starScore(), 0);
}

TEST_F(StageListTest, SwitchingKindsRelabelsTheSameTiles) {
  Build();
  Complete("grid", 1, 2);
  Complete("circular", 1, 1);
  Complete("circular", 2, 3);
  // The addresses are kept in child order, so the comparison at the end catches reordered tiles as
  // well as replaced ones.
  std::vector<engine::GameObject*> before;
  for (auto& ch : list->contentLayout->gameObject()->children()) before.push_back(ch.get());

  struct Want {
    const char* kind;
    engine::Vec2 cell, spacing;
    const char* title;
    const char* picture;
    engine::Vec2 pictureSize;
  };
  const Want wants[] = {
      {"hex", {115, 98}, {220, 255}, "HEXAGON MAZE", "hex_type_mask", {768, 787}},
      {"grid", {95, 95}, {245, 244}, "GRID MAZE", "grid_type_mask", {810, 810}},
      {"circular", {106, 106}, {240, 256}, "CIRCULAR MAZE", "circular_type_mask", {885, 885}},
  };
  // Order matters: circular comes last, and the checks after the loop read the tiles as that kind
  // left them.
  for (const Want& w : wants) {
    SCOPED_TRACE(w.kind);
    GameHelper::currentCategory = w.kind;
    list->Refresh();
    Frames(1);
    EXPECT_EQ(list->contentLayout->cellSize, w.cell);
    EXPECT_EQ(list->contentLayout->spacing, w.spacing);
    EXPECT_EQ(list->typeText->text(), w.title);
    EXPECT_EQ(list->background->picture(), SelectLook::PicturePath(w.picture));
    EXPECT_EQ(SizeOf(list->background->gameObject()), w.pictureSize);
    // The tiles are laid out at the kind's cell size.
    EXPECT_EQ(SizeOf(Tile(7)->gameObject()), w.cell);
    // Tile 1 is completed in grid and circular but not in hex. Tile 9 is locked in all three,
    // since the furthest progress, circular level 2, opens only tile 3.
    StageObject* first = Tile(1);
    StageObject* locked = Tile(9);
    const std::string& plain = w.kind == std::string("grid")  ? first->rectBorderImage
                               : w.kind == std::string("hex") ? first->hexBorderImage
                                                              : first->circularBorderImage;
    const std::string& lockFrame = w.kind == std::string("grid")  ? locked->rectLockBorderImage
                                   : w.kind == std::string("hex") ? locked->hexLockBorderImage
                                                                  : locked->circularLockBorderImage;
    EXPECT_EQ(locked->borderImage->picture(), lockFrame);
    // In hex nothing is completed, so tile 1 is merely ready and does not have the plain frame.
    if (w.kind != std::string("hex")) {
      EXPECT_EQ(first->borderImage->picture(), plain);
    }
  }
  // In grid this same tile was only Ready, so Completed proves that the state came from the
  // circular entry of the save.
  EXPECT_EQ(Tile(2)->stageState(), State::Completed) << "circular level 2 was completed";
  std::vector<engine::GameObject*> after;
  for (auto& ch : list->contentLayout->gameObject()->children()) after.push_back(ch.get());
  EXPECT_EQ(before, after) << "nothing is made or destroyed";

  // Another kind text changes nothing.
  GameHelper::currentCategory = "spiral";
  // These are still the circular values, a 106 x 106 cell and "CIRCULAR MAZE", and an unknown kind
  // has to leave them standing.
  const engine::Vec2 cell = list->contentLayout->cellSize;
  const std::string title = list->typeText->text();
  list->Refresh();
  EXPECT_EQ(list->contentLayout->cellSize, cell);
  EXPECT_EQ(list->typeText->text(), title);
}

TEST_F(StageListTest, TitleIsInTheDevicesLanguage) {
  engine::Services::instance().setLanguageOverride(engine::Language::Japanese);
  Build(4);
  GameHelper::currentCategory = "circular";
  list->Refresh();
  EXPECT_EQ(list->typeText->text(), "円形迷路");
}

TEST_F(StageListTest, ContentHeightCountsWholeRowsOfFour) {
  // 200 tiles make 50 rows. 202 also make 50, as the two left over add no height, and 3 make none,
  // so the content is 0 high.
  for (int tiles : {200, 202, 3}) {
    SCOPED_TRACE(tiles);
    Build(tiles);
    for (const char* kind : {"grid", "hex"}) {
      GameHelper::currentCategory = kind;
      list->Refresh();
      Frames(1);
      const auto* grid = list->contentLayout.get();
      const float rows = std::floor(tiles / 4.0f);
      // For 200 grid tiles this is (95 + 244) * 50 * 1.035 = 17543.25.
      const float want = (grid->cellSize.y + grid->spacing.y) * rows * 1.035f;
      EXPECT_FLOAT_EQ(SizeOf(grid->gameObject()).y, want) << kind;
    }
    if (tiles == 200) {
      // The inner loop ended on hex, hence 98 and 255. Written as literals, they also catch a
      // wrong cell size or spacing, which the formula above would simply follow.
      EXPECT_NEAR(SizeOf(list->contentLayout->gameObject()).y, (98 + 255) * 50 * 1.035f, 0.01f);
    }
    // Each pass builds its own list, so the old one is destroyed and a frame run before root is
    // overwritten.
    root->destroy();
    Frames(1);
  }
}

TEST_F(StageListTest, LayoutFollowsTheScreenShape) {
  // Expected edges for one screen size. They depend on height divided by width: 1130 / 600 lies
  // halfway between the two end ratios, so its title belongs halfway between -700 and -440, at
  // -570.
  struct Shape {
    int w, h;
    float titleY, viewTop, barBottom, panelTop;
  };
  // 1.6 and 2.1666667 give the end values; 1.8833334 the middle.
  const Shape shapes[] = {{1000, 1600, -700, -800, 287, 200},
                          {1080, 2340, -440, -560, 0, -300},
                          {600, 1130, -570, -680, 143.5f, -50}};
  for (const Shape& s : shapes) {
    SCOPED_TRACE(s.h);
    SetScreen(s.w, s.h);
    Build(8);
    list->Refresh();
    EXPECT_NEAR(list->title->anchoredPosition.y, s.titleY, 0.5f);
    // The scroll view is reached by climbing two levels from the content, so adding or removing a
    // parent in between would make this measure another object.
    auto* view = list->contentLayout->gameObject()
                     ->parent()
                     ->parent()
                     ->getComponent<engine::RectTransform>();
    EXPECT_NEAR(view->offsetMax().y, s.viewTop, 0.5f);
    EXPECT_NEAR(list->scrollbar->offsetMin().y, s.barBottom, 0.5f);
    EXPECT_NEAR(list->bottomPanel->offsetMax().y, s.panelTop, 0.5f);
    root->destroy();
    Frames(1);
  }
}

TEST_F(StageListTest, AWindowThatChangesShapeIsLaidOutAgain) {
  Build(8);
  list->Refresh();
  Frames(1);
  EXPECT_NEAR(list->title->anchoredPosition.y, -440, 0.5f);
  SetScreen(1000, 1600);
  // There is no Refresh after the resize: the list has to notice the new shape by itself within
  // one frame.
  Frames(1);
  EXPECT_NEAR(list->title->anchoredPosition.y, -700, 0.5f);
  EXPECT_NEAR(list->bottomPanel->offsetMax().y, 200, 0.5f);
}

TEST_F(StageListTest, CoinBadgeShowsOnlyANonZeroValue) {
  Build(4);
  StageObject* t = Tile(2);
  t->setCoin(5);
  EXPECT_TRUE(t->coinImage->gameObject()->activeInHierarchy());
  EXPECT_EQ(t->coinText->text(), "5");
  // Setting a state also resets the coin value, so a badge has to be set after the state, not
  // before it.
  t->setStageState(State::Ready);
  EXPECT_EQ(t->coin(), 0) << "a change of state hides the badge";
  EXPECT_FALSE(t->coinImage->gameObject()->activeInHierarchy());
}

// Taps go through the event system, as a finger would.
struct StageTapTest : StageListTest {
  void SetUp() override {
    // The base SetUp goes first: it resets the game data and connects the synthetic fingers that
    // the taps need.
    StageListTest::SetUp();
    eng.scenes().registerScene("Launch", [](engine::Scene&) {});
    eng.scenes().registerScene("Game", [](engine::Scene&) {});
    eng.scenes().load("Launch");
    // Both scenes stay loaded and empty, so a tap that starts a level shows up as a change of the
    // active scene.
    eng.scenes().loadAdditive("Game");
    eng.scenes().setActiveScene("Launch");
    Build();
    GameHelper::currentScene = GameHelper::GameScene::StageSelect;
    // A marker that no tile tapped in these tests would write (it would take tile 78), so finding
    // it unchanged proves that no level was chosen.
    GameHelper::currentGameIdx = 77;
    Frames(2);
  }
  std::string Active() {
    return eng.scenes().activeScene() ? eng.scenes().activeScene()->name() : "";
  }
};

// A locked tile opens nothing; its padlock shakes, "not yet", and comes to
// rest where it was.
TEST_F(StageTapTest, ALockedTileOpensNothingAndShakesItsLock) {
  GameHelper::currentCategory = "grid";
  list->Refresh();
  Frames(1);
  StageObject* locked = root->find("Stage_6")->getComponent<StageObject>();
  auto* lock = locked->lockImage->getComponent<engine::RectTransform>();
  // Read before any tap, while the padlock is at rest; the later checks measure from here.
  const float home = lock->anchoredPosition.x;
  Tap(root->find("Stage_2"));
  Tap(root->find("Stage_6"));
  EXPECT_TRUE(events.seen.empty());
  EXPECT_EQ(GameHelper::currentGameIdx, 77);
  EXPECT_EQ(GameHelper::currentScene, GameHelper::GameScene::StageSelect);
  EXPECT_EQ(Active(), "Launch");
  EXPECT_TRUE(locked->isShaking());
  float farthest = 0;
  // The largest offset over several frames is kept, because a shaking lock passes through its rest
  // position and a single frame could catch it there.
  for (int i = 0; i < 12; ++i) {
    Frames(1);
    farthest = std::max(farthest, std::abs(lock->anchoredPosition.x - home));
  }
  EXPECT_GT(farthest, 5.0f);
  // A second tap while it shakes starts again from the same place.
  Tap(root->find("Stage_6"));
  // Long enough for the restarted shake to end. Had the second tap taken the displaced position as
  // its rest, the lock would finish away from home.
  Frames(30);
  EXPECT_FALSE(locked->isShaking());
  EXPECT_FLOAT_EQ(lock->anchoredPosition.x, home);
}

TEST_F(StageTapTest, AReadyOrCompletedTileStartsItsLevelInTheGameSet) {
  struct Case {
    const char* kind;
    int tile;
    Mode mode;
  };
  // Covers both states: grid 1, hex 2 and circular 3 are ready, the last two through the
  // completions below, while hex 1 is already completed and is played again.
  const Case cases[] = {{"grid", 1, Mode::StartGridGame},
                        {"hex", 2, Mode::StartHexGame},
                        {"circular", 3, Mode::StartCircularGame},
                        {"hex", 1, Mode::StartHexGame}};
  Complete("hex", 1, 2);
  Complete("circular", 1, 3);
  Complete("circular", 2, 3);
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.kind) + " " + std::to_string(c.tile));
    // The previous case left "Game" active and its event recorded; without resetting both, a tap
    // that did nothing could pass.
    eng.scenes().setActiveScene("Launch");
    events.seen.clear();
    GameHelper::currentCategory = c.kind;
    list->Refresh();
    Frames(1);
    Tap(root->find("Stage_" + std::to_string(c.tile)));
    EXPECT_EQ(events.seen, std::vector<Mode>{c.mode});
    EXPECT_EQ(GameHelper::currentGameIdx, c.tile - 1);
    EXPECT_EQ(Active(), "Game");
  }
}

TEST_F(StageTapTest, TheFrameAroundTheNumberTakesTheTap) {
  list->Refresh();
  Frames(1);
  // Near the corner of tile 1's frame, well outside its 95-unit layout cell.
  const engine::Vec2 c = CentreOf(root->find("Stage_1"));
  // The cell reaches only 95 / 2 = 47.5 units from its centre, so this point, up and to the left,
  // hits only if the larger frame takes touches.
  TapAt({c.x - 95, c.y + 95});
  EXPECT_EQ(events.seen, std::vector<Mode>{Mode::StartGridGame});
}

TEST_F(StageTapTest, ADragScrollsTheListWithoutStartingALevel) {
  list->Refresh();
  Frames(1);
  engine::GameObject* first = root->find("Stage_1");
  const engine::Vec2 c = CentreOf(first);
  // The drag starts on tile 1, which is ready, so a drag mistaken for a tap would raise a start
  // event.
  Drag(c, {c.x, c.y + 600}, 0.3f);
  Frames(30);
  EXPECT_TRUE(events.seen.empty());
  auto* content = list->contentLayout->gameObject()->getComponent<engine::RectTransform>();
  EXPECT_GT(content->anchoredPosition.y, 100) << "the list moved up";
  // Dismiss puts the list back at its top, so the scroll position does not carry over to the next
  // opening.
  list->Dismiss();
  Frames(2);
  EXPECT_FLOAT_EQ(content->anchoredPosition.y, 0);
}

TEST_F(StageTapTest, SandboxOpensEveryLevel) {
  GameHelper::isSandbox = true;
  GameHelper::currentCategory = "hex";
  // Refresh reads the sandbox flag, so it is set first. The save has no completed hex level, so
  // only the flag can make tiles 57 and 200 ready.
  list->Refresh();
  Frames(1);
  for (int n : {1, 57, 200}) {
    EXPECT_EQ(Tile(n)->stageState(), State::Ready) << n;
    EXPECT_EQ(Number(Tile(n)), std::to_string(n));
  }
  // Called directly because tile 150 lies far below the visible part of the list, where a finger
  // could not reach it without scrolling.
  Tile(150)->OnTap();
  EXPECT_EQ(GameHelper::currentGameIdx, 149);
  EXPECT_EQ(events.seen, std::vector<Mode>{Mode::StartHexGame});
  // Even a tile still showing the lock starts its level in sandbox mode.
  Tile(3)->setStageState(State::Lock);
  Tile(3)->OnTap();
  EXPECT_EQ(GameHelper::currentGameIdx, 2);
}

}  // namespace
}  // namespace selecttest
