// The game screen set: what a game mode switches on and off, and a level of
// each kind played from the tap to the clear.
#include "PlayFixture.h"
#include "data/GameHelper.h"
#include "engine/gfx/LineRenderer.h"
#include "engine/gfx/SpriteRenderer.h"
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

// The hint line starts at the token and ends at the target: both stay in
// front of it, so it never covers the token's face or the target marker.
TEST_F(GameScreenTest, TheHintLineRunsBehindTheTokenAndTheTarget) {
  for (const MazeKind kind : {MazeKind::Grid, MazeKind::Hex, MazeKind::Circular}) {
    ASSERT_GT(start(kind, 0), 0);
    auto* line = engine::GameObject::findInLoadedScenes("HintLine", true)
                     ->getComponent<engine::LineRenderer>();
    ASSERT_NE(line, nullptr);
    Player* p = player();
    ASSERT_NE(p, nullptr);
    auto* body = p->gameObject()->find("Body");
    ASSERT_NE(body, nullptr);
    auto* face = body->getComponent<engine::SpriteRenderer>();
    auto* mark = p->target ? p->target->getComponent<engine::SpriteRenderer>() : nullptr;
    ASSERT_NE(face, nullptr);
    ASSERT_NE(mark, nullptr);
    EXPECT_EQ(line->gameObject()->layer, face->gameObject()->layer);
    EXPECT_LT(line->sortingOrder, face->sortingOrder);
    EXPECT_LT(line->sortingOrder, mark->sortingOrder);
    pEventBus::EventBus<pEventBus::ScreenEvent>::Raise(
        {pEventBus::ScreenEvent::Mode::StageSelectFromMazeGame});
    frames(2);
  }
}
