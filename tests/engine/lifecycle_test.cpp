// Component lifecycle, activity, deferred destruction and the frame order.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "Recorder.h"
#include "engine/Engine.h"
#include "engine/FrameLoop.h"

using engine::GameObject;
using ::testing::ElementsAre;

namespace {

// Members are built top down and torn down bottom up. The loop refers to the engine, so it has to
// come after it. The tests create objects without naming an engine, which works because this one
// exists before each test body runs.
struct LifecycleTest : ::testing::Test {
  Log log;  // first: outlives the engine, whose teardown still logs
  engine::Engine eng;
  engine::FrameLoop loop{eng};
};

// Awake and enable are logged inside addComponent, start only once a frame runs, and only in the
// first of the two frames. The true given to Recorder adds the update and late lines; without it,
// as for "bc" in the deferred destruction test, a frame logs just the start.
TEST_F(LifecycleTest, AwakeAndEnableAtOnceStartBeforeFirstUpdate) {
  auto* go = GameObject::create("A");
  go->addComponent<Recorder>(log, "a", true);
  EXPECT_THAT(log.lines, ElementsAre("a.awake", "a.enable"));
  log.clear();
  loop.frames(2);
  EXPECT_THAT(log.lines, ElementsAre("a.start", "a.update", "a.late", "a.update", "a.late"));
}

TEST_F(LifecycleTest, InactiveObjectAwakesButStartsOnlyWhenActivated) {
  auto* go = GameObject::create("A");
  // Switched off before the component is added, so awake runs but enable does not, and frames pass
  // it by without a start.
  go->setActive(false);
  go->addComponent<Recorder>(log, "a", true);
  loop.frames(2);
  EXPECT_THAT(log.lines, ElementsAre("a.awake"));
  log.clear();
  go->setActive(true);
  loop.frames(1);
  EXPECT_THAT(log.lines, ElementsAre("a.enable", "a.start", "a.update", "a.late"));
}

TEST_F(LifecycleTest, EnableDisableFollowActiveInHierarchy) {
  auto* root = GameObject::create("Root");
  auto* mid = GameObject::create("Mid", root);
  auto* leaf = GameObject::create("Leaf", mid);
  auto* rec = leaf->addComponent<Recorder>(log, "leaf");
  log.clear();

  mid->setActive(false);  // leaf: active self, not in hierarchy
  EXPECT_TRUE(leaf->activeSelf());
  EXPECT_FALSE(leaf->activeInHierarchy());
  root->setActive(false);  // no change below: already off
  mid->setActive(true);    // still off: root is off
  leaf->setActive(false);
  root->setActive(true);  // leaf is off by its own flag
  // Only the first call changed the leaf's effective state. After root comes back on, mid is on as
  // well, but the leaf's own flag now keeps it off, so no enable follows.
  EXPECT_THAT(log.lines, ElementsAre("leaf.disable"));
  log.clear();

  leaf->setActive(true);
  rec->setEnabled(false);
  rec->setEnabled(false);  // repeated: nothing
  mid->setActive(false);
  rec->setEnabled(true);  // enabled, but the hierarchy is off
  mid->setActive(true);
  // Callbacks follow the combined state of component flag and hierarchy, not each call. Switching
  // on the leaf enables, rec off disables; mid off and rec on then change nothing, since one of
  // the two conditions is still false, and mid on enables again.
  EXPECT_THAT(log.lines, ElementsAre("leaf.enable", "leaf.disable", "leaf.enable"));
  EXPECT_TRUE(rec->isActiveAndEnabled());
}

TEST_F(LifecycleTest, ReparentingUnderInactiveParentDisables) {
  auto* off = GameObject::create("Off");
  off->setActive(false);
  auto* go = GameObject::create("Go");
  go->addComponent<Recorder>(log, "go");
  log.clear();
  ASSERT_TRUE(go->setParent(off));
  EXPECT_THAT(log.lines, ElementsAre("go.disable"));
  // Without a parent the object becomes a root again, in the active scene, and its own flag, which
  // was never cleared, counts once more.
  ASSERT_TRUE(go->setParent(nullptr));
  EXPECT_THAT(log.lines, ElementsAre("go.disable", "go.enable"));
  EXPECT_EQ(go->scene(), eng.scenes().activeScene());
}

TEST_F(LifecycleTest, BuildScopeHoldsAwakeUntilFieldsAreSet) {
  {
    // While a scope is open, addComponent holds back the callbacks, so a field set after it is
    // already visible in awake; "x=1" in the log shows that. The outermost scope flushes at its
    // end: awake for all objects first, parent before child, then enable for all, so an enable can
    // rely on the others being awake.
    engine::BuildScope scope;
    auto* go = GameObject::create("A");
    auto* r = go->addComponent<Recorder>(log, "a");
    EXPECT_TRUE(log.lines.empty());
    r->configured = "x=1";
    {
      engine::BuildScope inner;
      GameObject::create("B", go)->addComponent<Recorder>(log, "b");
    }
    EXPECT_TRUE(log.lines.empty());  // inner scope ending does not flush
  }
  EXPECT_THAT(log.lines, ElementsAre("a.awake(x=1)", "b.awake", "a.enable", "b.enable"));
}

TEST_F(LifecycleTest, DestroyIsDeferredToTheEndOfTheFrame) {
  auto* a = GameObject::create("A");
  auto* b = GameObject::create("B");
  auto* bChild = GameObject::create("BChild", b);
  // The lambda keeps a plain pointer to b, which is freed at the end of this frame. The test
  // therefore runs a single frame; another one would call destroy() through a dead pointer.
  a->addComponent<Recorder>(log, "a", true)->onUpdate = [&] { b->destroy(); };
  b->addComponent<Recorder>(log, "b", true);
  bChild->addComponent<Recorder>(log, "bc");
  engine::ObjectRef<GameObject> bRef(b), childRef(bChild);
  loop.frames(1);  // b is marked during a's update but still runs this frame
  // Teardown goes through the whole subtree in phases: b and its child are both disabled before
  // either gets its destroy callback.
  EXPECT_THAT(log.lines,
              ElementsAre("a.awake", "a.enable", "b.awake", "b.enable", "bc.awake", "bc.enable",
                          "a.start", "b.start", "bc.start", "a.update", "b.update", "a.late",
                          "b.late", "b.disable", "bc.disable", "b.destroy", "bc.destroy"));
  EXPECT_FALSE(bRef);
  EXPECT_FALSE(childRef);
  EXPECT_EQ(eng.scenes().activeScene()->rootCount(), 1u);
}

TEST_F(LifecycleTest, DestroyOutsideAFrameHappensAtTheNextFrameEnd) {
  auto* a = GameObject::create("A");
  a->addComponent<Recorder>(log, "a");
  engine::ObjectRef<GameObject> ref(a);
  // The object is marked at once, so isDestroyed() is true, but the reference still resolves until
  // a frame end frees it.
  a->destroy();
  a->destroy();  // twice: harmless
  EXPECT_TRUE(ref);
  EXPECT_TRUE(a->isDestroyed());
  loop.frames(1);
  EXPECT_FALSE(ref);
  EXPECT_EQ(std::count(log.lines.begin(), log.lines.end(), "a.destroy"), 1);
}

TEST_F(LifecycleTest, DestroyingAComponentKeepsItsObject) {
  auto* go = GameObject::create("A");
  auto* r = go->addComponent<Recorder>(log, "a");
  go->addComponent<Recorder>(log, "b");
  r->destroy();
  // The lookup already passes over the component marked for destruction, before any frame has
  // removed it.
  EXPECT_EQ(go->getComponent<Recorder>()->isDestroyed(), false);  // the second one
  loop.frames(1);
  EXPECT_EQ(go->components().size(), 1u);
  EXPECT_THAT(log.lines, ::testing::Contains("a.destroy"));
  EXPECT_THAT(log.lines, ::testing::Not(::testing::Contains("b.destroy")));
}

TEST_F(LifecycleTest, ChildrenMadeDuringTeardownAreTornDownToo) {
  struct Spawner : engine::Component {
    Log* log;
    // Adds a child to an object that is already being torn down, so the same pass has to pick up
    // children that were not there when it began.
    void onDestroy() override {
      log->add("spawner.destroy");
      GameObject::create("Late", gameObject())->addComponent<Recorder>(*log, "late");
    }
  };
  auto* go = GameObject::create("A");
  go->addComponent<Spawner>()->log = &log;
  go->destroy();
  loop.frames(1);
  // Made under a dying (inactive) parent: it wakes, never enables, and goes with it.
  EXPECT_THAT(log.lines, ElementsAre("spawner.destroy", "late.awake", "late.destroy"));
}

TEST_F(LifecycleTest, FrameRunsInTheDocumentedOrder) {
  auto* go = GameObject::create("A");
  auto* r = go->addComponent<Recorder>(log, "c", true);
  eng.setInputHook([&](engine::Input&) { log.add("input"); });
  eng.setDrawHook([&] { log.add("draw"); });
  loop.frames(1);  // c has started
  log.clear();
  bool once = false;
  r->onUpdate = [&] {
    // exchange returns the old value: the first call sees false and goes on, later calls return
    // here. Without it the second frame would start another routine, timer and tween.
    if (std::exchange(once, true)) return;
    // The log is passed as a parameter, not captured. The lambda is a temporary that is gone after
    // this statement, while the parameters live in the coroutine's own frame and stay valid after
    // the wait.
    engine::Routines::start(go, [](Log& l) -> engine::Routine {
      co_await engine::nextFrame();
      l.add("routine");
    }(log));
    // A delay of zero still fires in the same frame, after the updates and before the late
    // updates.
    engine::Timers::after(go, 0.0f, [&] { log.add("timer"); });
    engine::Tween::value(go, 0, 1, 1.0f / 60.0f, nullptr).onComplete([&] {
      log.add("tween");
      go->destroy();
    });
  };
  loop.frames(2);
  // The tween destroys the object in the second frame, yet its late update still runs. Disable and
  // destroy come before the draw, so a destroyed object is gone by the time the frame is drawn.
  EXPECT_THAT(log.lines, ElementsAre("input", "c.update", "timer", "c.late", "draw",  //
                                     "input", "c.update", "routine", "tween", "c.late", "c.disable",
                                     "c.destroy", "draw"));
}

TEST_F(LifecycleTest, ApplicationNoticesReachActiveComponentsOnly) {
  struct Listener : engine::Component {
    std::vector<std::string>* out;
    void onApplicationPause(bool p) override {
      out->push_back(name() + (p ? ":pause" : ":resume"));
    }
    void onApplicationFocus(bool f) override { out->push_back(name() + (f ? ":focus" : ":blur")); }
  };
  std::vector<std::string> got;
  GameObject::create("On")->addComponent<Listener>()->out = &got;
  auto* off = GameObject::create("Off");
  off->addComponent<Listener>()->out = &got;
  // The listener was added while the object was active, so it is awake; being inactive at the time
  // of the notice is what leaves it out.
  off->setActive(false);
  eng.notifyApplicationPause(true);
  eng.notifyApplicationFocus(true);
  EXPECT_THAT(got, ElementsAre("On:pause", "On:focus"));
}

TEST_F(LifecycleTest, DrawablesAreCollectedInTreeOrderWhenActive) {
  struct Sprite : engine::Component {
    bool isDrawable() const override { return true; }
  };
  auto* a = GameObject::create("A");
  auto* s1 = a->addComponent<Sprite>();
  auto* b = GameObject::create("B", a);
  auto* s2 = b->addComponent<Sprite>();
  a->addComponent<Recorder>(log, "not drawable");
  auto* c = GameObject::create("C");
  auto* s3 = c->addComponent<Sprite>();
  std::vector<engine::Component*> out;
  eng.collectDrawables(out);
  // Depth first: an object's own drawables, then its children's, then the next root, so s2 on the
  // child B comes before s3 on C.
  EXPECT_THAT(out, ElementsAre(s1, s2, s3));
  // Either switch takes a drawable out: here the object is inactive for s2, and the component is
  // disabled for s3.
  b->setActive(false);
  s3->setEnabled(false);
  out.clear();
  eng.collectDrawables(out);
  EXPECT_THAT(out, ElementsAre(s1));
}

}  // namespace

namespace {

// A component holding a plain pointer to a component of another object, as
// the token holds the cells it walks on.
struct Neighbour : engine::Component {
  Neighbour* other = nullptr;
  int touched = 0;
  // Both callbacks write through the pointer, so no object of a group may be freed until the last
  // of them has had its callbacks.
  void onDisable() override {
    if (other) ++other->touched;
  }
  void onDestroy() override {
    if (other) ++other->touched;
  }
};

TEST(TeardownTest, ObjectsDyingTogetherCanStillReachEachOther) {
  for (int how = 0; how < 3; ++how) {
    // On the heap so that the third round can end the engine by reset(), with both objects still
    // alive in it.
    auto eng = std::make_unique<engine::Engine>();
    eng->scenes().registerScene("Game", [](engine::Scene&) {});
    eng->scenes().registerScene("Launch", [](engine::Scene&) {});
    eng->scenes().load("Game");
    auto* a = GameObject::create("A")->addComponent<Neighbour>();
    auto* b = GameObject::create("B")->addComponent<Neighbour>();
    a->other = b;  // b is made after a, and torn down before it in some orders
    b->other = a;
    if (how == 0) {  // destroyed in the same frame
      // The reverse of the order of creation, so the result cannot depend on the older object
      // being destroyed first.
      b->gameObject()->destroy();
      a->gameObject()->destroy();
      engine::FrameLoop(*eng).frames(1);
    } else if (how == 1) {
      eng->scenes().load("Launch");  // their set is unloaded
    } else {
      eng.reset();  // the engine ends
    }
    // Under the address sanitizer a freed neighbour would be reported here.
  }
}

// Reads its object's parent when freed: a parent freed before its child
// would be a use after free (the address sanitizer reports it).
struct ReadsParentWhenFreed : engine::Component {
  std::string* seen = nullptr;
  // Runs at the freeing itself, later than onDestroy. The base part is still whole in this body,
  // so gameObject() can be used, but the parent has to be alive.
  ~ReadsParentWhenFreed() override {
    if (seen && gameObject()->parent()) *seen += gameObject()->parent()->name();
  }
};

TEST(TeardownTest, ObjectsDestroyedTogetherLeaveTheRestInOrder) {
  engine::Engine eng;
  eng.scenes().registerScene("Game", [](engine::Scene&) {});
  eng.scenes().load("Game");
  GameObject* board = GameObject::create("Board");
  std::vector<GameObject*> cells;
  for (int i = 0; i < 10; ++i) cells.push_back(GameObject::create("c" + std::to_string(i), board));
  GameObject* fill = GameObject::create("fill", cells[7]);
  std::string seen;
  fill->addComponent<ReadsParentWhenFreed>()->seen = &seen;
  engine::ObjectRef<GameObject> gone(fill), kept(cells[8]);
  // A parent destroyed before its child, the others in no order.
  for (int i : {5, 1, 7}) cells[static_cast<size_t>(i)]->destroy();
  // The fill is now marked twice, by itself and through its parent c7, but must be freed once.
  fill->destroy();
  cells[3]->destroy();
  engine::FrameLoop(eng).frames(1);
  std::vector<std::string> left;
  for (auto& c : board->children()) left.push_back(c->name());
  // Taking several children out at once must not reorder the others, for instance by moving the
  // last one into a gap.
  EXPECT_THAT(left, ElementsAre("c0", "c2", "c4", "c6", "c8", "c9"));
  EXPECT_EQ(gone.get(), nullptr);
  EXPECT_EQ(kept.get(), cells[8]);
  // The name is appended, so a second freeing would show as "c7c7", and a fill already cut from
  // its parent as an empty text.
  EXPECT_EQ(seen, "c7");  // freed while its parent still was there
}

}  // namespace
