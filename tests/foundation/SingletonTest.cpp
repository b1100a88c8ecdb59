/*
 * Checks how a class derived from Singleton gets its one object in three situations: asked for
 * when none exists, added twice by hand, and created by a scene's own builder. The last test
 * covers ObjectExtensions::IsCollapse, which reads an object's own active flag. Each test
 * constructs its own Engine, and the singleton tests load a scene before they create or look up a
 * service.
 */
#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "foundation/ObjectExtensions.h"
#include "foundation/Singleton.h"

namespace {

class PacingService : public Singleton<PacingService> {
 public:
  int uses = 0;
};

class OtherService : public Singleton<OtherService> {};

TEST(Singleton, InstanceMakesOneServiceObjectNamedAfterTheKind) {
  engine::Engine eng;
  // Both builders are empty, so no scene supplies the service and Instance() has to create it.
  eng.scenes().registerScene("Launch", [](engine::Scene&) {});
  eng.scenes().registerScene("Game", [](engine::Scene&) {});
  eng.scenes().load("Launch");
  PacingService* first = PacingService::Instance();
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->gameObject()->name(), "PacingService");
  EXPECT_TRUE(first->gameObject()->isKeptAlive());
  EXPECT_EQ(PacingService::Instance(), first);
  // It survives a change of screen set.
  eng.scenes().load("Game");
  eng.step(1.0f / 60);
  EXPECT_EQ(PacingService::Instance(), first);
  EXPECT_FALSE(first->gameObject()->isDestroyed());
  EXPECT_EQ(OtherService::ClassName(), "OtherService");
}

TEST(Singleton, ASecondServiceObjectDestroysItself) {
  engine::Engine eng;
  eng.scenes().registerScene("Launch", [](engine::Scene&) {});
  eng.scenes().load("Launch");
  auto* a = engine::GameObject::create("Ads")->addComponent<PacingService>();
  auto* second = engine::GameObject::create("Ads again");
  second->addComponent<PacingService>();
  eng.step(1.0f / 60);
  EXPECT_EQ(PacingService::Instance(), a);
  // The lookup goes by object name, so the whole second object must be gone after one frame, not
  // just its component.
  EXPECT_EQ(engine::GameObject::findInLoadedScenes("Ads again", true), nullptr);
}

TEST(Singleton, FindsAServiceObjectMadeByAScreenSet) {
  engine::Engine eng;
  PacingService* made = nullptr;
  eng.scenes().registerScene("Splash", [&](engine::Scene&) {
    // The object's name differs from the class name, so the service must be found by its
    // component. The 7 in uses marks this very instance.
    made = engine::GameObject::create("AdService")->addComponent<PacingService>();
    made->uses = 7;
  });
  eng.scenes().load("Splash");
  EXPECT_EQ(PacingService::Instance(), made);
  EXPECT_EQ(PacingService::Instance()->uses, 7);
}

TEST(ObjectExtensions, IsCollapseLooksAtTheOwnFlagOnly) {
  engine::Engine eng;
  auto* board = engine::GameObject::create("Board");
  auto* wall = engine::GameObject::create("Wall", board);
  auto* drawing = wall->addComponent<engine::Component>();
  EXPECT_FALSE(ObjectExtensions::IsCollapse(drawing));
  board->setActive(false);  // under a switched-off parent: still standing
  EXPECT_FALSE(ObjectExtensions::IsCollapse(drawing));
  wall->setActive(false);
  EXPECT_TRUE(ObjectExtensions::IsCollapse(drawing));
  EXPECT_TRUE(ObjectExtensions::IsCollapse(wall));
  // The cast selects the component form, as IsCollapse is also called with game objects. Null
  // counts as not collapsed.
  EXPECT_FALSE(ObjectExtensions::IsCollapse(static_cast<engine::Component*>(nullptr)));
}

}  // namespace
