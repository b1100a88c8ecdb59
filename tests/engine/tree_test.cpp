// Object tree: finding, reparenting, sibling order, transforms, weak references.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/FrameLoop.h"

using engine::GameObject;
using engine::Vec2;
using engine::Vec3;

namespace {

// Absolute tolerance for the float rounding that rotating and scaling leave in coordinates of this
// size.
constexpr float kEps = 1e-4f;

void expectNear(Vec3 a, Vec3 b) {
  EXPECT_NEAR(a.x, b.x, kEps);
  EXPECT_NEAR(a.y, b.y, kEps);
  EXPECT_NEAR(a.z, b.z, kEps);
}

// Both branches under Canvas end in an object named Label, so a lookup by name has to choose
// between them. eng is declared first because members are built in declaration order, and the loop
// takes it.
struct TreeTest : ::testing::Test {
  engine::Engine eng;
  engine::FrameLoop loop{eng};
  GameObject* canvas = GameObject::create("Canvas");
  GameObject* bar = GameObject::create("Bar", canvas);
  GameObject* coin = GameObject::create("Coin", bar);
  GameObject* label = GameObject::create("Label", coin);
  GameObject* other = GameObject::create("Other", canvas);
  GameObject* otherLabel = GameObject::create("Label", other);
};

TEST_F(TreeTest, FindIsDepthFirstPreOrderAndPathsFollowChildren) {
  EXPECT_EQ(canvas->find("Label"), label);  // Bar's subtree comes before Other
  EXPECT_EQ(canvas->find("Other"), other);
  EXPECT_EQ(canvas->find("Nope"), nullptr);
  EXPECT_EQ(canvas->find("Canvas"), nullptr);  // not itself
  EXPECT_EQ(canvas->findPath("Bar/Coin/Label"), label);
  EXPECT_EQ(canvas->findPath("Other/Label"), otherLabel);
  EXPECT_EQ(canvas->findPath("Bar/Label"), nullptr);  // a path names every step
  EXPECT_EQ(canvas->findPath("Bar//Coin/"), coin);    // empty steps are skipped
  EXPECT_EQ(canvas->findPath(""), nullptr);
}

TEST_F(TreeTest, FindInLoadedScenesSkipsInactiveUnlessAsked) {
  // Only Bar is switched off, yet the Label two levels below it drops out of the search: an object
  // counts as inactive when an ancestor is.
  bar->setActive(false);
  EXPECT_EQ(GameObject::findInLoadedScenes("Label"), otherLabel);
  EXPECT_EQ(GameObject::findInLoadedScenes("Label", true), label);
  EXPECT_EQ(GameObject::findInLoadedScenes("Canvas"), canvas);
}

TEST_F(TreeTest, SetParentRefusesCyclesAndKeepsWorldPlacement) {
  // Label is a grandchild of Bar, so accepting it as parent would close a loop cut off from
  // Canvas. The refusal returns false and leaves the old parent in place.
  EXPECT_FALSE(bar->setParent(label));
  EXPECT_FALSE(bar->setParent(bar));
  EXPECT_EQ(bar->parent(), canvas);

  other->transform().setLocalPosition({10, 0, 0});
  other->transform().setLocalRotation(90);
  other->transform().setLocalScale(2);
  coin->transform().setLocalPosition({1, 2, 0});
  const Vec3 before = coin->transform().position();
  // Other sits at x 10, turned 90 degrees and doubled in size, so Coin's local values must change
  // to hold its world place. World (1,2) less (10,0) is (-9,2), turned back is (2,9), halved is
  // (1,4.5).
  ASSERT_TRUE(coin->setParent(other));
  expectNear(coin->transform().position(), before);
  EXPECT_NEAR(coin->transform().rotation(), 0, kEps);
  expectNear(coin->transform().lossyScale(), {1, 1, 1});
  EXPECT_EQ(canvas->findPath("Other/Coin/Label"), label);

  ASSERT_TRUE(coin->setParent(bar, false));  // local values kept instead
  EXPECT_EQ(coin->parent(), bar);
}

TEST_F(TreeTest, SiblingIndexOrdersChildren) {
  auto* third = GameObject::create("Third", canvas);
  EXPECT_EQ(third->siblingIndex(), 2);
  // Moving Third to the front pushes Bar from index 0 to 1 and Other from 1 to 2.
  third->setAsFirstSibling();
  EXPECT_EQ(canvas->child(0), third);
  EXPECT_EQ(bar->siblingIndex(), 1);
  third->setAsLastSibling();
  EXPECT_EQ(canvas->child(2), third);
  // The order before this is Bar, Other, Third; afterwards it is Bar, Third, Other.
  third->setSiblingIndex(1);
  EXPECT_EQ(canvas->child(1), third);
}

TEST_F(TreeTest, WorldTransformComposesTranslationRotationScale) {
  canvas->transform().setLocalPosition({5, 0, -1});
  canvas->transform().setLocalRotation(90);  // counter-clockwise
  canvas->transform().setLocalScale({2, 3, 1});
  bar->transform().setLocalPosition({1, 1, 2});
  // (1,1) scaled -> (2,3), rotated 90 ccw -> (-3,2), moved -> (2,2); z adds up.
  expectNear(bar->transform().position(), {2, 2, 1});
  bar->transform().setPosition({0, 0, 0});
  expectNear(bar->transform().position(), {0, 0, 0});
  expectNear(bar->transform().localPosition(),
             {0, 5.0f / 3.0f, 1});  // (-5,0) turned back, over (2,3)
  const Vec2 p = bar->transform().inverseTransformPoint(bar->transform().transformPoint({3, 4}));
  EXPECT_NEAR(p.x, 3, kEps);
  EXPECT_NEAR(p.y, 4, kEps);
  // World rotation is the parent's plus the local one, so under a parent at 90 degrees a world
  // angle of 30 is stored as 30 - 90 = -60.
  bar->transform().setRotation(30);
  EXPECT_NEAR(bar->transform().localRotation(), -60, kEps);
}

TEST_F(TreeTest, ObjectRefNullsWhenTargetDies) {
  engine::ObjectRef<GameObject> ref = coin;
  engine::ObjectRef<GameObject> none;
  EXPECT_EQ(ref.get(), coin);
  EXPECT_FALSE(none);
  bar->destroy();
  // destroy takes effect at the end of a frame, so one has to run before the reference reads null.
  // Coin goes because its parent Bar does.
  loop.frames(1);
  EXPECT_EQ(ref.get(), nullptr);
  EXPECT_EQ(canvas->childCount(), 1u);
}

TEST_F(TreeTest, ComponentQueries) {
  struct A : engine::Component {};
  struct B : A {};
  auto* a = canvas->addComponent<A>();
  auto* b = coin->addComponent<B>();
  auto* b2 = otherLabel->addComponent<B>();
  EXPECT_EQ(canvas->getComponent<A>(), a);
  EXPECT_EQ(canvas->getComponent<B>(), nullptr);
  EXPECT_EQ(canvas->getComponentInChildren<B>(), b);
  EXPECT_EQ(label->getComponentInParent<B>(), b);
  EXPECT_EQ(label->getComponentInParent<A>(), b);  // derived types match
  EXPECT_THAT(canvas->getComponentsInChildren<A>(), ::testing::ElementsAre(a, b, b2));
  bar->setActive(false);
  // b sits on Coin under the inactive Bar and is left out unless the call asks for inactive
  // objects. findObjectOfType below skips it in the same way.
  EXPECT_THAT(canvas->getComponentsInChildren<B>(), ::testing::ElementsAre(b2));
  EXPECT_THAT(canvas->getComponentsInChildren<B>(true), ::testing::ElementsAre(b, b2));
  EXPECT_EQ(eng.scenes().findObjectOfType<B>(), b2);
}

}  // namespace
