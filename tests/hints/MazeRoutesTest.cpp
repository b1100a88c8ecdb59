/*
 * Checks the way from a circular board's cells to a route and on to the hint line. MazeRoutes
 * turns the board into a graph and its routes into event nodes, MazeHintView maps points back to
 * cells, TokenRoute keeps the first route it receives until RefreshHints, and RouteSeeker repeats
 * the search on a timer. The boards come from OpenRings, whose few radial passages make the
 * expected routes easy to work out by hand.
 */
#include <gtest/gtest.h>

#include <random>

#include "board/BoardLayout.h"
#include "board/BoardModel.h"
#include "data/GameHelper.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "hints/MazeHintView.h"
#include "hints/MazeRoutes.h"
#include "hints/RouteSeeker.h"
#include "hints/TokenRoute.h"

using pEventBus::GameEvent;

namespace {

// A circular board of `size` rings with every radial wall open on rings 3 and
// up and one way out of each ring at angle 0, so routes cross rings and run
// along them.
std::unique_ptr<BoardModel> OpenRings(int size) {
  // A passage has two sides, each with its own wall flag, so both are opened: left with right
  // along a ring, bottom of ring r with top of ring r - 1 between rings.
  OpenWalls open;
  for (int r = 3; r <= size; ++r) {
    const float u = MazeGeometry::IntersectionRadiusAngle(r);
    // u is the width of one sector in degrees. Ring 4, for example, has u = 45, so k runs from 0
    // to 7 and the angles from 0 to 315.
    for (int k = 0; k * u < 360.0f; ++k) {
      open.left.Add(RingPos{r, k * u});
      open.right.Add(RingPos{r, k * u});
    }
    open.bottom.Add(RingPos{r, 0.0f});
    // For r = 3 this opens ring 2 at angle 0, but ring 2 gets no other opening, so it is a dead
    // end and no route between outer cells gains by entering it.
    open.top.Add(RingPos{r - 1, 0.0f});
  }
  auto board = std::make_unique<BoardModel>(MazeType::Circular, BoardLayout::Circular(size, open));
  board->maze.rows = size;
  board->maze.columns = size;
  return board;
}

}  // namespace

TEST(MazeHintView, RingLookupAgreesWithTheRegistryEverywhere) {
  auto board = OpenRings(12);
  Maze& maze = board->maze;
  MazeHintView view(maze);
  // The fixed seed gives the same points on every run, so a mismatch can be reproduced.
  std::mt19937 rng(3);
  std::uniform_real_distribution<float> coord(-3.7f, 3.7f);
  for (int round = 0; round < 20; ++round) {
    view.ResetLookup();  // also refills the registry's own list
    for (int i = 0; i < 300; ++i) {
      const HintPoint p{coord(rng), coord(rng), 0};
      // Both lookups get the same points in the same order after the same reset, which keeps their
      // lists in step. A point that finds no cell in one must find none in the other.
      const int mine = view.TakeCellAt(p);
      const CellScript* theirs = maze.GetCellByPos({p.x, p.y});
      ASSERT_EQ(view.CellOf(mine), theirs) << p.x << "," << p.y;
    }
  }
}

TEST(MazeRoutes, RoutePointsMapBackToTheirCells) {
  auto board = OpenRings(12);
  RouteGraph graph;
  MazeRoutes::BuildGraph(board->maze, graph);
  MazeHintView view(board->maze);
  view.ResetLookup();
  const auto& cells = board->maze.allCellScripts;
  for (size_t i = 0; i < cells.size(); ++i) {
    // Ring 1 is left out because routes on a circular board do not enter it.
    if (cells[i]->radius < 2) continue;
    // The point goes to a node and back, as it does when a route travels in an event, and must
    // still land in the cell it came from. The graph keeps its cells in the order of
    // allCellScripts, so index i means the same cell in both.
    const HintPoint p = MazeRoutes::ToPoint(MazeRoutes::ToNode(graph.cells()[i].point));
    EXPECT_EQ(view.TakeCellAt(p), static_cast<int>(i)) << cells[i]->ToString();
  }
  // From ring 12 to ring 3 on the far side: out through angle 0 only.
  const int from = MazeRoutes::IndexOf(board->maze, board->maze.GetCellByXY(12, 180));
  // Ring 12 can be left inwards at angle 0 alone, so from 180 degrees the first step has to stay
  // on ring 12.
  const int to = MazeRoutes::IndexOf(board->maze, board->maze.GetCellByXY(3, 180));
  const auto& route = graph.FindRoute(from, to);
  ASSERT_FALSE(route.empty());
  EXPECT_EQ(cells[static_cast<size_t>(route[1])]->radius, 12);
  for (int c : route) EXPECT_GE(cells[static_cast<size_t>(c)]->radius, 3);
}

namespace {

struct TokenFixture : ::testing::Test {
  TokenFixture() : board(OpenRings(6)) {
    // The token holds addresses of the fixture's own members, so cells assigned by the route show
    // up directly in firstCell and currentCell.
    token.maze = &board->maze;
    token.firstCell = &firstCell;
    token.currentCell = &currentCell;
    token.hintLine = &line;
    // Reads currentCell at the time of the call, so it must not be called before a cell has been
    // set.
    token.position = [this] { return MazeRoutes::RoutePointOf(*currentCell, MazeType::Circular); };
    Maze::instance = &board->maze;
  }
  // The board dies with the fixture, so the global pointer to its maze must not outlive it.
  ~TokenFixture() override { Maze::instance = nullptr; }
  GameEvent Found(CellScript* from, CellScript* to) {
    // The graph is built anew on each call, so the event reflects the walls as they are now.
    RouteGraph g;
    MazeRoutes::BuildGraph(board->maze, g);
    GameEvent e;
    e.state = GameEvent::State::ProcessAIPath;
    e.path = MazeRoutes::ToNodes(g.FindRoutePoints(MazeRoutes::IndexOf(board->maze, from),
                                                   MazeRoutes::IndexOf(board->maze, to)));
    return e;
  }
  std::unique_ptr<BoardModel> board;
  CellScript* firstCell = nullptr;
  CellScript* currentCell = nullptr;
  HintLine line;
  TokenRoute route;
  TokenRoute::Token token;
};

}  // namespace

TEST_F(TokenFixture, TakesARouteOnlyWhenItHasNone) {
  Maze& m = board->maze;
  CellScript* start = m.GetCellByXY(6, 90);
  CellScript* target = m.GetCellByXY(3, 270);
  // No start cell yet: the first node's cell becomes it.
  ASSERT_TRUE(route.OnEvent(Found(start, target), token));
  EXPECT_EQ(firstCell, start);
  EXPECT_EQ(currentCell, start);
  EXPECT_TRUE(start->isFirstCell);
  ASSERT_TRUE(route.graphNodes);
  const auto firstHints = line.allHints;
  EXPECT_FALSE(firstHints.empty());
  EXPECT_FALSE(line.IsShown());  // one transparent point until a hint is bought

  // Later results cost only the event.
  EXPECT_FALSE(route.OnEvent(Found(m.GetCellByXY(5, 0), target), token));
  // The second result starts from another cell, so a rebuilt route would have changed these hints.
  EXPECT_EQ(line.allHints, firstHints);

  // RefreshHints forgets the route; the next result is built from the start
  // cell again, and a hint that was waiting is shown at once.
  GameEvent refresh;
  refresh.state = GameEvent::State::RefreshHints;
  route.OnEvent(refresh, token);
  EXPECT_FALSE(route.graphNodes);
  // Set by hand here; in play, ShowHint sets it when the token is off the known route.
  line.waitingShowHint = true;
  ASSERT_TRUE(route.OnEvent(Found(start, target), token));
  EXPECT_FALSE(line.waitingShowHint);
  EXPECT_TRUE(line.IsShown());
}

TEST_F(TokenFixture, SandboxLeavesATraceOfTheRawRoute) {
  engine::Engine e;
  engine::GameObject::create("Dot");
  GameHelper::isSandbox = true;
  Maze& m = board->maze;
  const GameEvent found = Found(m.GetCellByXY(6, 0), m.GetCellByXY(4, 90));
  route.OnEvent(found, token);
  // Switched off before the assertions, since a failing ASSERT leaves the test at once and would
  // keep the global flag on for later tests.
  GameHelper::isSandbox = false;
  auto* container = engine::GameObject::findInLoadedScenes("DotContainer");
  ASSERT_NE(container, nullptr);
  // One dot per node of the route: (6,0), (5,0), (4,0), (4,45) and (4,90) give five.
  ASSERT_EQ(container->childCount(), found.path.size());
  const auto last = MazeRoutes::ToPoint(found.path.back());
  EXPECT_NEAR(container->child(container->childCount() - 1)->transform().position().x, last.x,
              1e-5f);
}

TEST(RouteSeeker, SearchesWhenAskedAndEveryTenthOfASecondWhileActive) {
  engine::Engine e;
  auto board = OpenRings(6);
  auto* go = engine::GameObject::create("Token");
  auto* seeker = go->addComponent<RouteSeeker>();
  seeker->maze = &board->maze;
  CellScript* from = board->maze.GetCellByXY(5, 45);
  CellScript* to = board->maze.GetCellByXY(3, 0);
  // The cells are captured by reference and asked for at each search, so setting `to` to null
  // below takes effect without assigning a new callback.
  seeker->fromCell = [&] { return from; };
  seeker->toCell = [&] { return to; };
  std::vector<RouteSeeker::Path> results;
  seeker->onPostProcessPath = [&](const RouteSeeker::Path& p) { results.push_back(p); };

  seeker->SearchNow();
  ASSERT_EQ(results.size(), 1u);
  // Both sides pass through the same node conversion, so exact comparison works despite the
  // floats.
  EXPECT_EQ(
      MazeRoutes::ToPoint(results[0].front()),
      MazeRoutes::ToPoint(MazeRoutes::ToNode(MazeRoutes::RoutePointOf(*from, MazeType::Circular))));
  for (int f = 0; f < 60; ++f) e.step(1.0f / 60.0f);  // one second
  // The direct search gave one result; one second at a search every 0.1 s adds ten.
  EXPECT_EQ(results.size(), 11u);

  go->setActive(false);  // the level is not shown
  for (int f = 0; f < 60; ++f) e.step(1.0f / 60.0f);
  EXPECT_EQ(results.size(), 11u);

  // No target cell: nothing is delivered.
  go->setActive(true);
  to = nullptr;
  EXPECT_FALSE(seeker->SearchPath());
}

TEST(RouteSeeker, ARebuiltBoardOfTheSameSizeIsReadAgain) {
  engine::Engine e;
  auto board = OpenRings(6);
  auto* seeker = engine::GameObject::create("Token")->addComponent<RouteSeeker>();
  seeker->maze = &board->maze;
  CellScript* from = board->maze.GetCellByXY(4, 90);
  CellScript* to = board->maze.GetCellByXY(4, 0);
  seeker->fromCell = [&] { return from; };
  seeker->toCell = [&] { return to; };
  size_t length = 0;
  seeker->onPostProcessPath = [&](const RouteSeeker::Path& p) { length = p.size(); };
  ASSERT_TRUE(seeker->SearchPath());
  EXPECT_EQ(length, 3u);  // (4,90) (4,45) (4,0)
  // The wall between (4,45) and (4,0) goes up: the way round is longer.
  board->maze.GetCellByXY(4, 45)->SetWallOpen(Wall::L, false);
  board->maze.GetCellByXY(4, 0)->SetWallOpen(Wall::R, false);
  ASSERT_TRUE(seeker->SearchPath());
  // Ring 4 can be left at angle 0 alone, so the detour runs the other way round the ring: 90, 135,
  // 180, 225, 270, 315, 0.
  EXPECT_EQ(length, 7u);
}
