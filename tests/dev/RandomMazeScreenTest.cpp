#include <gtest/gtest.h>

#include "board/MazeGenerator.h"
#include "dev/GameTester.h"
#include "dev/RandomMazeScreen.h"
#include "dev/TestGameController.h"
#include "engine/Engine.h"
#include "engine/FrameLoop.h"
#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "hints/HintLine.h"
#include "hints/PlayerHints.h"
#include "player/Player.h"

TEST(RandomMazeScreen, PlayableMazeWithHintAndNextButtons) {
  engine::Engine eng;
  engine::FrameLoop loop(eng);
  RandomMazeScreen s = RandomMazeScreen::Build(8, 10);
  s.player->isSoundOn = [] { return false; };
  loop.frames(3);

  // A maze of 8 x 10 with the token in the corner and a route to the room.
  ASSERT_TRUE(s.generator->HasMaze());
  ASSERT_NE(s.generator->maze(), nullptr);
  EXPECT_EQ(s.generator->maze()->allCellScripts.size(), 80u);
  ASSERT_NE(s.player->currentCell, nullptr);
  EXPECT_EQ(s.player->currentCell->x, 1);
  EXPECT_EQ(s.player->currentCell->y, 1);
  auto* hints = s.player->gameObject()->getComponent<PlayerHints>();
  ASSERT_TRUE(hints && hints->route.graphNodes);

  // The hint button shows the line from the token on.
  s.hintButton->getComponent<engine::ui::Button>()->click();
  EXPECT_TRUE(s.hintLine->IsShown());
  const auto start = s.player->currentCell->position;
  EXPECT_EQ(s.hintLine->shape().positions.front(), (HintPoint{start.x, start.y, 0}));

  // Next: a new maze, the token back in its corner, the line gone.
  const int builds = s.generator->buildCount();
  s.nextButton->getComponent<engine::ui::Button>()->click();
  loop.frames(2);
  EXPECT_EQ(s.generator->buildCount(), builds + 1);
  EXPECT_FALSE(s.hintLine->IsShown());
  ASSERT_NE(s.player->currentCell, nullptr);
  EXPECT_EQ(s.player->currentCell->x, 1);
  EXPECT_EQ(s.player->currentCell->y, 1);
  EXPECT_EQ(s.player->maze, s.generator->maze());
  ASSERT_TRUE(hints->route.graphNodes);
  int boards = 0;
  for (const auto& child : s.root->children()) boards += child->name() == "Maze";
  EXPECT_EQ(boards, 1);

  // "New maze" does the same through the generator object.
  s.newMazeButton->getComponent<engine::ui::Button>()->click();
  loop.frames(2);
  EXPECT_EQ(s.generator->buildCount(), builds + 2);
  EXPECT_EQ(s.controller->attempts(), 3);
}
