// On the real game screen, an arrow key moves the token exactly where a swipe
// in that screen direction does, on every kind of board.
#include "PlayFixture.h"

using namespace playtest;

namespace {

struct ArrowKeyTest : PlayFixture {
  void press(engine::Key k) {
    input.push_back([k](engine::Input& in) { in.feedKey(k, true); });
    input.push_back([k](engine::Input& in) { in.feedKey(k, false); });
    frames(2);
  }
  void restart() {
    pEventBus::GameEvent e;
    e.state = pEventBus::GameEvent::State::RestartGame;
    pEventBus::EventBus<pEventBus::GameEvent>::Raise(e);
    frames(3);
  }
};

}  // namespace

TEST_F(ArrowKeyTest, EachKeyGoesWhereTheSwipeInItsDirectionGoes) {
  struct Key {
    engine::Key key;
    double degrees;
  };
  const Key keys[] = {{engine::Key::Up, 0},
                      {engine::Key::Right, 90},
                      {engine::Key::Down, 180},
                      {engine::Key::Left, 270}};
  struct Level {
    MazeKind kind;
    int idx;
  };
  const Level levels[] = {{MazeKind::Grid, 4},
                          {MazeKind::Hex, 9},
                          {MazeKind::Circular, 0},
                          {MazeKind::Circular, 60},
                          {MazeKind::Circular, 149}};
  for (const Level& lv : levels) {
    SCOPED_TRACE(std::string(CategoryOf(lv.kind)) + " " + std::to_string(lv.idx + 1));
    ASSERT_GT(start(lv.kind, lv.idx), 0);
    int moved = 0;
    // From the start and from wherever the first swipe up leads, to reach
    // cells off the first ring too.
    for (int from = 0; from < 2; ++from) {
      for (const Key& k : keys) {
        restart();
        if (from == 1) {
          swipe(0);
          settle();
        }
        CellScript* at = player()->currentCell;
        swipe(k.degrees);
        settle();
        CellScript* bySwipe = player()->currentCell;
        restart();
        if (from == 1) {
          swipe(0);
          settle();
        }
        ASSERT_EQ(player()->currentCell, at);
        press(k.key);
        settle();
        EXPECT_EQ(player()->currentCell, bySwipe) << "key at " << k.degrees << " from " << from;
        if (bySwipe != at) ++moved;
      }
    }
    EXPECT_GT(moved, 0);  // the comparison saw real moves
    pEventBus::EventBus<pEventBus::ScreenEvent>::Raise(
        {pEventBus::ScreenEvent::Mode::StageSelectFromMazeGame});
    frames(2);
  }
}
