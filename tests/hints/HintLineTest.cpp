/*
 * Checks which part of a found route the hint line draws, first on a bare HintLine and finally on
 * one attached to an engine object. A route is built in a fixed order, InitLine, AddLine for each
 * point, then Simplify; ShowHint with a token position then picks the visible part, read back from
 * the shape or the renderer. The fixture also listens on the event bus, which tells a hint drawn
 * from the known route apart from one that had to request a new route.
 */
#include <gtest/gtest.h>

#include "BoardTables.h"
#include "data/GameHelper.h"
#include "foundation/GameEvent.h"
#include "hints/HintLine.h"

using namespace hinttest;

namespace {

// A 6 x 1 corridor with a turn up at the end: (1,1) .. (6,1), (6,2).
struct Corridor : ::testing::Test, pEventBus::IEventReceiver<pEventBus::GameEvent> {
  Corridor() : board(Cells(), 2, 0.001f) {
    line.board = &board;
    // The bus refers to this fixture from here on, so the destructor has to unregister it before
    // it goes away.
    pEventBus::EventBus<>::Register(this);
  }
  ~Corridor() override {
    pEventBus::EventBus<>::UnRegister(this);
    // The flag is global and outlives the fixture; left set, it would make later tests draw whole
    // routes.
    GameHelper::isShowAllHints = false;
  }
  void OnEvent(const pEventBus::GameEvent& e) override {
    // Requests are counted but not answered: a test that needs a new route calls Route itself.
    if (e.state == pEventBus::GameEvent::State::RefreshHints) ++refreshes;
  }
  static std::vector<RouteCell> Cells() {
    auto cells = GridCells(6, 2);
    for (int x = 1; x < 6; ++x) OpenGrid(cells, x, 1, x + 1, 1);
    OpenGrid(cells, 6, 1, 6, 2);
    return cells;
  }
  HintPoint At(int x, int y) { return FindGrid(board.cells(), x, y)->point; }
  void Route(int fromX) {
    // The start point goes to InitLine and again through the loop, yet it counts once: Route(1)
    // gives 7 hints, six corridor cells plus the turn.
    line.InitLine(At(fromX, 1), HintLine::kHiddenColor);
    for (int x = fromX; x <= 6; ++x) line.AddLine(At(x, 1));
    line.AddLine(At(6, 2));
    line.Simplify(HintBoardKind::Grid);
  }
  TableBoardView board;
  HintLine line;
  int refreshes = 0;
};

}  // namespace

TEST_F(Corridor, NewRouteLeavesOneTransparentPointUntilAHintIsShown) {
  Route(1);
  EXPECT_EQ(line.allHints.size(), 7u);
  EXPECT_EQ(line.shape().positions.size(), 1u);
  EXPECT_FALSE(line.IsShown());

  // From the start: points 0..3 of 7 (7 / 2.25 = 3.1), a straight run that
  // thins to its two ends.
  line.ShowHint(At(1, 1));
  EXPECT_TRUE(line.IsShown());
  EXPECT_EQ(line.shape().startColor, HintLine::kShownColor);
  EXPECT_EQ(line.shape().positions, (std::vector<HintPoint>{At(1, 1), At(4, 1)}));

  // Near the end everything that is left, corner kept.
  line.ShowHint(At(5, 1));
  EXPECT_EQ(line.shape().positions, (std::vector<HintPoint>{At(5, 1), At(6, 1), At(6, 2)}));
  EXPECT_FALSE(line.waitingShowHint);
  // Both token positions lay on the route, so no new one was requested.
  EXPECT_EQ(refreshes, 0);

  line.Clear();
  EXPECT_FALSE(line.IsShown());
  EXPECT_TRUE(line.shape().positions.empty());
}

TEST_F(Corridor, OffTheRouteTheLineWaitsForAFreshRoute) {
  Route(3);
  line.ShowHint(At(1, 1));  // 2 units from the first hint point
  EXPECT_TRUE(line.waitingShowHint);
  EXPECT_EQ(refreshes, 1);
  // While waiting, even the single transparent point left by Simplify is gone.
  EXPECT_TRUE(line.shape().positions.empty());

  // The fresh route from the token's place; the hint then starts there.
  Route(1);
  line.ShowHint(At(1, 1));
  EXPECT_FALSE(line.waitingShowHint);
  EXPECT_EQ(line.shape().positions.front(), At(1, 1));
}

TEST_F(Corridor, ShowAllHintsDrawsTheWholeRouteFromItsStart) {
  GameHelper::isShowAllHints = true;
  Route(1);
  // Without the flag, (5,1) would give just the last three points; with it the token position does
  // not move the start.
  line.ShowHint(At(5, 1));
  EXPECT_EQ(line.shape().positions, (std::vector<HintPoint>{At(1, 1), At(6, 1), At(6, 2)}));
}

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/gfx/LineRenderer.h"

TEST_F(Corridor, OnAnObjectTheLineIsDrawnGoldWithRoundCornersAndCaps) {
  engine::Engine e;
  auto* go = engine::GameObject::create("HintLine");
  auto* drawing = go->addComponent<engine::LineRenderer>();
  auto* hint = go->addComponent<HintLine>();
  hint->board = &board;
  hint->SetLooks(0.1f, 5, 5);
  hint->InitLine(At(1, 1), HintLine::kHiddenColor);
  for (int x = 1; x <= 6; ++x) hint->AddLine(At(x, 1));
  hint->AddLine(At(6, 2));
  hint->Simplify(HintBoardKind::Grid);
  // The renderer follows the shape: before a hint it holds one point with zero alpha.
  EXPECT_EQ(drawing->positionCount(), 1);
  EXPECT_EQ(drawing->startColor().a, 0.0f);

  hint->ShowHint(At(5, 1));
  EXPECT_EQ(drawing->startColor(), engine::Color::rgb255(254, 192, 9));
  EXPECT_EQ(drawing->endColor(), engine::Color::rgb255(254, 192, 9));
  EXPECT_EQ(drawing->positionCount(), 3);
  EXPECT_EQ(drawing->width(), 0.1f);
  EXPECT_EQ(drawing->cornerVertices(), 5);
  EXPECT_EQ(drawing->capVertices(), 5);
  EXPECT_TRUE(drawing->useWorldSpace);

  // Clearing resets the colour as well as the points, so no gold is left on the renderer.
  hint->Clear();
  EXPECT_EQ(drawing->positionCount(), 0);
  EXPECT_EQ(drawing->startColor().a, 0.0f);
}
