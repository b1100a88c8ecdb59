#include <gtest/gtest.h>

#include "Boards.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "player/Player.h"
#include "player/PlayerArrow.h"
#include "player/TokenFactory.h"

using namespace testboards;

namespace {

bool Shown(engine::GameObject* a) { return a->getComponent<PlayerArrow>()->shown(); }

struct ArrowWorld {
    engine::Engine eng;
    TokenObjects tok;
    std::unique_ptr<BoardModel> board;
    ArrowWorld(MazeType type, const BoardSpec& spec) {
        tok = TokenFactory::Make(type, nullptr, 0);
        board = std::make_unique<BoardModel>(type, spec);
        board->maze.rows = spec.rows;
        tok.player->maze = &board->maze;
    }
    Player& P() { return *tok.player; }
};

}  // namespace

TEST(Arrows, RectangularCellShowsItsOpenSides) {
    OpenWalls o;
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
    o.bottom.Add(RingPos{2, 90});
    ArrowWorld w(MazeType::Circular, BoardLayout::Circular(8, o));
    Player& p = w.P();
    p.currentCell = w.board->maze.GetCellByXY(3, 90);
    p.RefreshArrowDirection();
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
