// The game screen set: what a game mode switches on and off, and a level of
// each kind played from the tap to the clear.
#include "PlayFixture.h"
#include "data/GameHelper.h"
#include "engine/ui/Label.h"
#include "play/layers/GameClearLayer.h"

using namespace playtest;

using GameScreenTest = PlayFixture;

TEST_F(GameScreenTest, EachKindIsPlayedFromTheTapToTheClearLayer) {
  struct Case {
    MazeKind kind;
    const char* category;
  };
  for (const Case& c : {Case{MazeKind::Grid, "grid"}, Case{MazeKind::Hex, "hex"},
                        Case{MazeKind::Circular, "circular"}}) {
    SCOPED_TRACE(c.category);
    ASSERT_GT(start(c.kind, 0), 0);
    EXPECT_EQ(gc()->stageText ? gc()->stageText->text() : std::string(), "LEVEL 1");
    ASSERT_TRUE(playToTarget());
    frames(120);
    auto* clear = engine::GameObject::findInLoadedScenes("GameClearLayer", true)
                      ->getComponent<GameClearLayer>();
    EXPECT_TRUE(clear->isShown());
    const auto& done = GameHelper::gameData().Stages[c.category].CompletedStage;
    ASSERT_EQ(done.count("1"), 1u);
    // Leave for the list before the next kind.
    pEventBus::EventBus<pEventBus::ScreenEvent>::Raise(
        {pEventBus::ScreenEvent::Mode::StageSelectFromMazeGame});
    frames(2);
    EXPECT_FALSE(gsc()->screenOn());
  }
}
