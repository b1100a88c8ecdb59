// The back key in a level: an open layer closes first, one a press, and only
// with none open does the key leave the level.
#include "PlayFixture.h"
#include "play/layers/GamePauseLayer.h"
#include "play/layers/HowToPlayLayer.h"
#include "play/layers/RewardLayer.h"

using namespace playtest;

namespace {

struct BackKeyTest : PlayFixture {
  void backKey() {
    input.push_back([](engine::Input& in) { in.feedKey(engine::Key::Back, true); });
    input.push_back([](engine::Input& in) { in.feedKey(engine::Key::Back, false); });
    frames(3);
  }
  template <class Layer>
  Layer* layer(const char* name) {
    auto* go = engine::GameObject::findInLoadedScenes(name, true);
    return go ? go->getComponent<Layer>() : nullptr;
  }
};

}  // namespace

TEST_F(BackKeyTest, AnOpenLayerClosesBeforeTheKeyLeavesTheLevel) {
  ASSERT_GT(start(MazeKind::Grid, 0), 0);
  auto* pause = layer<GamePauseLayer>("GamePauseLayer");
  auto* reward = layer<RewardLayer>("RewardLayer");
  auto* howTo = layer<HowToPlayLayer>("HowToPlayLayer");
  ASSERT_TRUE(pause && reward && howTo);
  struct Case {
    const char* name;
    std::function<void()> show;
    std::function<bool()> shown;
  };
  const Case cases[] = {
      {"pause", [&] { pause->Show(); }, [&] { return pause->isShown(); }},
      {"reward offer", [&] { reward->Show(); }, [&] { return reward->isShown(); }},
      {"how to play", [&] { howTo->Show(); }, [&] { return howTo->isShown(); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    c.show();
    frames(30);
    ASSERT_TRUE(c.shown());
    EXPECT_FALSE(gc()->isPlayable());
    backKey();
    EXPECT_TRUE(gsc()->screenOn()) << "still in the level";
    EXPECT_FALSE(c.shown());
    frames(30);
    EXPECT_EQ(gc()->pauseReasons(), 0u);
    EXPECT_TRUE(gc()->isPlayable());
  }
  // Two layers up: one press closes the top one only.
  pause->Show();
  howTo->Show();
  frames(30);
  backKey();
  EXPECT_FALSE(howTo->isShown());
  EXPECT_TRUE(pause->isShown());
  EXPECT_TRUE(gsc()->screenOn());
  backKey();
  EXPECT_FALSE(pause->isShown());
  EXPECT_TRUE(gsc()->screenOn());
  frames(30);
  // Nothing open: the key leaves.
  backKey();
  EXPECT_FALSE(gsc()->screenOn());
}
