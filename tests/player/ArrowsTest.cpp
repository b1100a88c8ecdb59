/*
 * Checks which direction arrows a token shows for the cell it stands on, and how the token's body,
 * shine and arrows move over time. The arrow tests open walls, build a board, set the current cell
 * by hand and call RefreshArrowDirection, with no frame stepped. The animation test has no board
 * and depends on a running total of loop time, so its steps can't be reordered.
 */
#include <gtest/gtest.h>

#include "Boards.h"
#include "engine/Engine.h"
#include "engine/FrameLoop.h"
#include "engine/GameObject.h"
#include "player/Player.h"
#include "player/PlayerArrow.h"
#include "player/TokenFactory.h"

using namespace testboards;

namespace {

bool Shown(engine::GameObject* a) {
  return a->getComponent<PlayerArrow>()->shown();
}

// The engine is declared first, so it exists before the token objects are made and outlives them.
// The board is built after the token and then handed to it as a plain pointer.
struct ArrowWorld {
  engine::Engine eng;
  TokenObjects tok;
  std::unique_ptr<BoardModel> board;
  ArrowWorld(MazeType type, const BoardPlan& plan) {
    tok = TokenFactory::Make(type, nullptr, 0);
    board = std::make_unique<BoardModel>(type, plan);
    board->maze.rows = plan.rows;
    tok.player->maze = &board->maze;
  }
  Player& P() { return *tok.player; }
};

}  // namespace

TEST(Arrows, RectangularCellShowsItsOpenSides) {
  OpenWalls o;
  // Only this cell's own sides are opened, not the neighbours' facing ones, so the arrows must
  // come from the current cell alone.
  o.right.Add(GridPos{2, 2});
  o.bottom.Add(GridPos{2, 2});
  ArrowWorld w(MazeType::Grid, BoardLayout::Grid(4, 4, o));
  w.P().currentCell = w.board->maze.GetCellByXY(2, 2);
  w.P().RefreshArrowDirection();
  EXPECT_TRUE(Shown(w.P().right));
  EXPECT_TRUE(Shown(w.P().btm));
  EXPECT_FALSE(Shown(w.P().left));
  EXPECT_FALSE(Shown(w.P().top));
  w.P().DisableArrowDirection();
  EXPECT_FALSE(Shown(w.P().right));
}

TEST(Arrows, CircularContainerTurnsOutwardsAndBranchRingsSplitTheUpArrow) {
  OpenWalls o;
  RingLinkOut(o, {4, 0}, {5, 0});
  RingLinkOut(o, {4, 0}, {5, 22.5f});
  // Opened on purpose, so that the hidden inward arrow on ring 2 comes from the ring rule and not
  // from a closed wall.
  o.bottom.Add(RingPos{2, 90});
  ArrowWorld w(MazeType::Circular, BoardLayout::Circular(8, o));
  Player& p = w.P();
  p.currentCell = w.board->maze.GetCellByXY(3, 90);
  p.RefreshArrowDirection();
  // The cell starts at 90 and is 45 wide, so its middle is at 112.5 and the container turns by the
  // negative of that. For 270 the middle is 292.5, and -292.5 is the same turn as 67.5.
  EXPECT_FLOAT_EQ(p.arrowContainerTransform->transform().localRotation(), -112.5f);
  p.currentCell = w.board->maze.GetCellByXY(3, 270);
  p.RefreshArrowDirection();
  EXPECT_FLOAT_EQ(p.arrowContainerTransform->transform().localRotation(), 67.5f);

  p.currentCell = w.board->maze.GetCellByXY(4, 0);
  p.RefreshArrowDirection();
  EXPECT_TRUE(Shown(p.topLeft));
  EXPECT_TRUE(Shown(p.topRight));
  EXPECT_FALSE(Shown(p.top));

  p.currentCell = w.board->maze.GetCellByXY(2, 90);
  p.RefreshArrowDirection();
  EXPECT_FALSE(Shown(p.btm));  // never inwards from ring 2
}

TEST(TokenLooks, ShineSweepsAndTheBodySquashesAfterItsDelay) {
  engine::Engine eng;
  engine::FrameLoop loop(eng);
  TokenObjects t = TokenFactory::Make(MazeType::Grid, nullptr, 1);
  auto* fx = t.player->body->getComponent<PlayerEffect>();
  float base = t.player->body->transform().localScale().x;
  loop.seconds(1.0);
  EXPECT_FLOAT_EQ(fx->location, 0);  // still in the start delay
  // 2.2 seconds in all, so the start delay is 2 seconds.
  loop.seconds(1.0 + 0.2);           // 0.2 s into the sequence
  EXPECT_GT(fx->location, 0.2f);
  EXPECT_LT(t.player->body->transform().localScale().x, base);  // squashed
  loop.seconds(0.5);
  EXPECT_GT(t.player->body->transform().localScale().x, base);  // bounced
  // Pausing the token holds the shine at its start.
  t.player->PauseAnimation();
  EXPECT_FLOAT_EQ(fx->location, 0);
  EXPECT_FLOAT_EQ(t.player->body->transform().localScale().x, base);
  // Longer than the start delay, so a shine that was only restarted and not held would have moved
  // by now.
  loop.seconds(3.0);
  EXPECT_FLOAT_EQ(fx->location, 0);
  // Arrows pulse between their scale and 0.15.
  engine::GameObject* a = t.player->top;
  float s0 = a->transform().localScale().x;
  loop.seconds(0.3);
  EXPECT_GT(a->transform().localScale().x, s0);
  EXPECT_LE(a->transform().localScale().x, 0.15f + 1e-4f);
}
