#include <gtest/gtest.h>

#include "board/BoardLayout.h"
#include "board/BoardModel.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "hints/PlayerHints.h"

namespace {

// A 6 x 1 corridor under the board object, the token on (1,1), the target
// marker on (6,1).
struct TokenOnBoard : ::testing::Test {
  TokenOnBoard() {
    OpenWalls open;
    for (int x = 1; x < 6; ++x) {
      open.right.Add(GridPos{x, 1});
      open.left.Add(GridPos{x + 1, 1});
    }
    board = std::make_unique<BoardModel>(MazeType::Grid, BoardLayout::Grid(6, 4, open));
    Maze::instance = &board->maze;
    auto* go = engine::GameObject::create("GridPlayer");
    player = go->addComponent<Player>();
    player->maze = &board->maze;
    targetMarker = engine::GameObject::create("Target");
    CellScript* target = board->maze.GetCellByXY(6, 1);
    targetMarker->transform().setPosition({target->position.x, target->position.y, 0});
    player->target = targetMarker;
    line = HintLine::CreateObject(nullptr);
    hints = PlayerHints::Attach(*player, *line);
    start = board->maze.GetCellByXY(1, 1);
    player->firstCell = player->currentCell = start;
    go->transform().setPosition({start->position.x, start->position.y, 0});
  }
  ~TokenOnBoard() override { Maze::instance = nullptr; }

  engine::Engine engine;
  std::unique_ptr<BoardModel> board;
  Player* player = nullptr;
  engine::GameObject* targetMarker = nullptr;
  HintLine* line = nullptr;
  PlayerHints* hints = nullptr;
  CellScript* start = nullptr;
};

}  // namespace

TEST_F(TokenOnBoard, AttemptStartBuildsTheRouteFromTheStartCell) {
  player->Init();
  ASSERT_TRUE(hints->route.graphNodes);
  EXPECT_TRUE(hints->handlersAttached());
  EXPECT_EQ(hints->seeker->repathRate, 0.1f);
  ASSERT_EQ(line->allHints.size(), 6u);
  for (int x = 1; x <= 6; ++x) {
    const auto p = board->maze.GetCellByXY(x, 1)->position;
    EXPECT_EQ(line->allHints[static_cast<size_t>(x - 1)], (HintPoint{p.x, p.y, 0}));
  }
  // The searches go on every 0.1 s, but the known route stays.
  const auto known = *hints->route.graphNodes;
  for (int f = 0; f < 30; ++f) engine.step(1.0f / 60.0f);
  EXPECT_GE(hints->seeker->searches(), 5);
  EXPECT_EQ(*hints->route.graphNodes, known);
}

TEST_F(TokenOnBoard, AHintAskedOffTheRouteWaitsForTheNextSearch) {
  player->Init();
  // The token has moved on to (4,1): still on the known route, so the hint
  // is shown at once without a new route.
  CellScript* mid = board->maze.GetCellByXY(4, 1);
  player->currentCell = mid;
  player->gameObject()->transform().setPosition({mid->position.x, mid->position.y, 0});
  line->ShowHint({mid->position.x, mid->position.y, 0});
  EXPECT_TRUE(line->IsShown());
  EXPECT_FALSE(line->waitingShowHint);
  EXPECT_TRUE(hints->route.graphNodes);

  // A token position off the route: the line waits, RefreshHints clears the
  // route, and the next search (within 0.1 s) builds one and shows it.
  line->ShowHint({mid->position.x, mid->position.y + 1.0f, 0});
  EXPECT_TRUE(line->waitingShowHint);
  EXPECT_FALSE(hints->route.graphNodes);
  for (int f = 0; f < 7; ++f) engine.step(1.0f / 60.0f);
  EXPECT_TRUE(hints->route.graphNodes);
  EXPECT_FALSE(line->waitingShowHint);
  EXPECT_TRUE(line->IsShown());
}

TEST_F(TokenOnBoard, ResetDetachesAndRestartForgetsTheRoute) {
  player->Init();
  player->Reset();
  EXPECT_FALSE(hints->handlersAttached());
  EXPECT_FALSE(hints->route.graphNodes);
  for (int f = 0; f < 12; ++f) engine.step(1.0f / 60.0f);
  EXPECT_FALSE(hints->route.graphNodes);  // searches reach nobody

  player->firstCell = player->currentCell = start;
  player->Init();
  EXPECT_TRUE(hints->handlersAttached());
  ASSERT_TRUE(hints->route.graphNodes);
  EXPECT_EQ(line->allHints.front(), (HintPoint{start->position.x, start->position.y, 0}));
}
