/*
 * Checks who receives a raised event, in which order, and what happens when receivers join, leave
 * or raise again during delivery. The first group uses the bus of one event type directly, with
 * recorders that write to a shared log, so comparing one vector checks both receivers and order.
 * The facade group goes through EventBus<>, which puts an object on the bus of each event type its
 * class receives. Buses live as long as the process and registration takes a raw pointer, so a
 * receiver has to be unregistered before it goes out of scope.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "foundation/EventBus.h"
#include "foundation/Events.h"

using namespace pEventBus;

namespace {

// Each test uses its own event type so the process-wide buses start empty.
template <int N>
struct TestEvent {
  int value = 0;
};

}  // namespace

namespace pEventBus {
// Marks each TestEvent<N> as an event type. The specialization must stand in the namespace of the
// primary template and come before the first use that would instantiate it, hence the break
// between the unnamed namespaces.
template <int N>
inline constexpr bool kIsEvent<TestEvent<N>> = true;
}

namespace {

// Logs its name and the event's value, then runs the optional hook. Logging comes first, so
// entries caused by the hook, such as those of a nested raise, follow the recorder's own. The log
// is held by reference and must outlive the recorder.
template <int N>
struct Recorder : IEventReceiver<TestEvent<N>> {
  Recorder(std::string n, std::vector<std::string>& l) : name(std::move(n)), log(l) {}
  void OnEvent(const TestEvent<N>& e) override {
    log.push_back(name + std::to_string(e.value));
    if (onEvent) onEvent();
  }
  std::string name;
  std::vector<std::string>& log;
  std::function<void()> onEvent;
};

template <int N>
using Bus = EventBus<TestEvent<N>>;

TEST(EventBus, RaiseWithoutReceiversDoesNothing) {
  Bus<1>::Raise({7});
  EXPECT_EQ(Bus<1>::Count(), 0);
  // Raising on an empty bus allocates nothing; the buffer appears with the first registration.
  EXPECT_EQ(Bus<1>::BufferLength(), 0u);
}

TEST(EventBus, DeliversInRegistrationOrderAndReusesVacatedPlaces) {
  std::vector<std::string> log;
  Recorder<2> a("A", log), b("B", log), c("C", log), d("D", log), e("E", log);
  Bus<2>::Register(&a);
  Bus<2>::Register(&b);
  Bus<2>::Register(&c);
  Bus<2>::Raise({1});
  EXPECT_EQ(log, (std::vector<std::string>{"A1", "B1", "C1"}));

  // B leaves, D takes its place.
  Bus<2>::UnRegister(&b);
  Bus<2>::Register(&d);
  log.clear();
  Bus<2>::Raise({2});
  EXPECT_EQ(log, (std::vector<std::string>{"A2", "D2", "C2"}));

  // Vacated places are reused most recently vacated first: A then C leave;
  // E takes C's place (3rd), B takes A's (1st).
  Bus<2>::UnRegister(&a);
  Bus<2>::UnRegister(&c);
  Bus<2>::Register(&e);
  Bus<2>::Register(&b);
  log.clear();
  Bus<2>::Raise({3});
  EXPECT_EQ(log, (std::vector<std::string>{"B3", "D3", "E3"}));

  // When everyone has left, the order starts afresh.
  for (auto* r : {&b, &d, &e}) Bus<2>::UnRegister(r);
  EXPECT_EQ(Bus<2>::Count(), 0);
  // B, D and E have just vacated places 1, 2 and 3. If those were still reused latest first, C
  // would get place 3 and A place 2, giving A4, C4. The expected C4, A4 shows that an emptied bus
  // forgets its vacated places.
  Bus<2>::Register(&c);
  Bus<2>::Register(&a);
  log.clear();
  Bus<2>::Raise({4});
  EXPECT_EQ(log, (std::vector<std::string>{"C4", "A4"}));
  Bus<2>::UnRegister(&c);
  Bus<2>::UnRegister(&a);
}

TEST(EventBus, ReceiverLeavingDuringRaiseMakesTheNextOneMissIt) {
  std::vector<std::string> log;
  Recorder<3> a("A", log), b("B", log), c("C", log);
  for (auto* r : {&a, &b, &c}) Bus<3>::Register(r);
  // A leaves while it is being called, and delivery goes on at C, so B misses this event. B stays
  // registered and receives the next one.
  a.onEvent = [&] { Bus<3>::UnRegister(&a); };
  Bus<3>::Raise({1});
  EXPECT_EQ(log, (std::vector<std::string>{"A1", "C1"}));
  log.clear();
  Bus<3>::Raise({2});
  EXPECT_EQ(log, (std::vector<std::string>{"B2", "C2"}));
  Bus<3>::UnRegister(&b);
  Bus<3>::UnRegister(&c);
}

TEST(EventBus, ReceiverJoiningDuringRaiseGetsTheSameEvent) {
  std::vector<std::string> log;
  Recorder<4> a("A", log), b("B", log), c("C", log);
  Bus<4>::Register(&a);
  Bus<4>::Register(&b);
  b.onEvent = [&] {
    b.onEvent = nullptr;
    Bus<4>::Register(&c);
  };
  // C registers from B's hook and lands behind B. Delivery has not ended at that point, so it
  // reaches C with the event already under way.
  Bus<4>::Raise({1});
  EXPECT_EQ(log, (std::vector<std::string>{"A1", "B1", "C1"}));
  for (auto* r : {&a, &b, &c}) Bus<4>::UnRegister(r);
}

TEST(EventBus, NestedRaiseCompletesBeforeTheOuterGoesOn) {
  std::vector<std::string> log;
  Recorder<5> a("A", log), b("B", log);
  Bus<5>::Register(&a);
  Bus<5>::Register(&b);
  a.onEvent = [&] {
    a.onEvent = nullptr;
    Bus<5>::Raise({2});
  };
  Bus<5>::Raise({1});
  // A's hook raises event 2 before event 1 has reached B, so B sees the two in reverse order.
  EXPECT_EQ(log, (std::vector<std::string>{"A1", "A2", "B2", "B1"}));
  Bus<5>::UnRegister(&a);
  Bus<5>::UnRegister(&b);
}

TEST(EventBus, RegisteringTwiceCountsOnceAndUnregisteringAStrangerChangesNothing) {
  std::vector<std::string> log;
  Recorder<6> a("A", log), stranger("S", log);
  Bus<6>::Register(&a);
  // The second registration is ignored: A gets the event once, and a single UnRegister below
  // removes it.
  Bus<6>::Register(&a);
  Bus<6>::UnRegister(&stranger);
  Bus<6>::Raise({1});
  EXPECT_EQ(log, (std::vector<std::string>{"A1"}));
  Bus<6>::UnRegister(&a);
  log.clear();
  Bus<6>::Raise({2});
  EXPECT_TRUE(log.empty());
  EXPECT_FALSE(Bus<6>::IsRegistered(&a));
}

TEST(EventBus, BufferGrowsInSteps) {
  std::vector<std::string> log;
  std::vector<std::unique_ptr<Recorder<7>>> receivers;
  // One receiver more than the 257 places the buffer starts with, so that the last registration
  // forces it to grow.
  for (int i = 0; i < 258; ++i)
    receivers.push_back(std::make_unique<Recorder<7>>(std::to_string(i) + ":", log));
  Bus<7>::Register(receivers[0].get());
  EXPECT_EQ(Bus<7>::BufferLength(), 257u);
  for (int i = 1; i < 257; ++i) Bus<7>::Register(receivers[static_cast<std::size_t>(i)].get());
  EXPECT_EQ(Bus<7>::BufferLength(), 257u);
  Bus<7>::Register(receivers[257].get());
  // Growth adds another 257 places, and the raise below shows that the receivers keep their order
  // across it.
  EXPECT_EQ(Bus<7>::BufferLength(), 514u);
  Bus<7>::Raise({9});
  ASSERT_EQ(log.size(), 258u);
  EXPECT_EQ(log.front(), "0:9");
  EXPECT_EQ(log.back(), "257:9");
  // The array never shrinks.
  for (auto& r : receivers) Bus<7>::UnRegister(r.get());
  EXPECT_EQ(Bus<7>::BufferLength(), 514u);
}

// A receiver of three event types, like the game controller.
struct ControllerLike : IEventReceiver<GameEvent>,
                        IEventReceiver<SettingsEvent>,
                        IEventReceiver<AdEvent> {
  void OnEvent(const GameEvent& e) override { games.push_back(e.state); }
  void OnEvent(const SettingsEvent& e) override { settings.push_back(e.state); }
  void OnEvent(const AdEvent& e) override { ads.push_back(e.type); }
  std::vector<GameEvent::State> games;
  std::vector<SettingsEvent::State> settings;
  std::vector<AdEvent::Type> ads;
};

struct ScreenListener : IEventReceiver<ScreenEvent> {
  ScreenListener(const char* n, std::vector<std::string>& l) : name(n), log(l) {}
  void OnEvent(const ScreenEvent& e) override {
    log.push_back(name + std::to_string(static_cast<int>(e.mode)));
  }
  std::string name;
  std::vector<std::string>& log;
};

// Receives ScreenEvent only through its base class, so the facade has to find inherited receiver
// interfaces as well.
struct ScreenListenerB : ScreenListener {
  using ScreenListener::ScreenListener;
};

TEST(EventBusFacade, RegistersOnEveryBusTheClassReceives) {
  ControllerLike gc;
  EventBus<>::Register(&gc);
  EXPECT_EQ(EventBus<>::ClassOf(&gc).buses.size(), 3u);
  EventBus<GameEvent>::Raise({{}, GameEvent::State::Clear});
  EventBus<SettingsEvent>::Raise({SettingsEvent::State::CharacterChange});
  EventBus<AdEvent>::Raise({AdEvent::Type::RewardSkipped});
  // The controller does not receive this type, so its three lists must still hold one entry each.
  EventBus<ScreenEvent>::Raise({ScreenEvent::Mode::Trophy});
  EXPECT_EQ(gc.games, std::vector<GameEvent::State>{GameEvent::State::Clear});
  EXPECT_EQ(gc.settings, std::vector<SettingsEvent::State>{SettingsEvent::State::CharacterChange});
  EXPECT_EQ(gc.ads, std::vector<AdEvent::Type>{AdEvent::Type::RewardSkipped});

  // One call takes the object off all three buses; the sizes below stay at 1 although each event
  // is raised again.
  EventBus<>::UnRegister(&gc);
  EventBus<GameEvent>::Raise({{}, GameEvent::State::GoToNext});
  EventBus<SettingsEvent>::Raise({SettingsEvent::State::LineColorChange});
  EventBus<AdEvent>::Raise({AdEvent::Type::RewardCompleted});
  EXPECT_EQ(gc.games.size(), 1u);
  EXPECT_EQ(gc.settings.size(), 1u);
  EXPECT_EQ(gc.ads.size(), 1u);
}

TEST(EventBusFacade, ScreenEventReachesBothScreenControllersInOrder) {
  std::vector<std::string> log;
  ScreenListener launch("launch", log);
  ScreenListenerB game("game", log);
  EventBus<>::Register(&launch);
  EventBus<>::Register(&game);
  EventBus<ScreenEvent>::Raise({ScreenEvent::Mode::StartHexGame});
  // The 6 is the numeric value of StartHexGame, so reordering Mode changes the expected text.
  EXPECT_EQ(log, (std::vector<std::string>{"launch6", "game6"}));
  EventBus<>::UnRegister(&launch);
  EventBus<>::UnRegister(&game);
}

// Unregistering from a destructor is common in components; it must not
// leave a dangling receiver behind.
struct LeavesInDestructor : IEventReceiver<ScreenEvent> {
  LeavesInDestructor() { EventBus<>::Register(this); }
  ~LeavesInDestructor() override { EventBus<>::UnRegister(this); }
  void OnEvent(const ScreenEvent&) override {}
};
// While the base constructor and destructor run, the object's dynamic type is LeavesInDestructor,
// not DerivedLeaver. Joining and leaving must work with that type alone.
struct DerivedLeaver : LeavesInDestructor {};

TEST(EventBusFacade, UnregisterFromABaseDestructorStillLeaves) {
  {
    DerivedLeaver d;
    // Counts on the whole ScreenEvent bus, so it holds only if earlier tests have removed their
    // listeners.
    EXPECT_EQ(EventBus<ScreenEvent>::Count(), 1);
  }
  EXPECT_EQ(EventBus<ScreenEvent>::Count(), 0);
}

TEST(EventBusFacade, GameEventCarriesThePath) {
  struct PathReceiver : IEventReceiver<GameEvent> {
    // The event is a temporary passed by reference, so the path is copied to be readable after
    // Raise returns.
    void OnEvent(const GameEvent& e) override { got = e.path; }
    std::vector<PathNode> got;
  } r;
  EventBus<>::Register(&r);
  EventBus<GameEvent>::Raise({{{1000, 2000, 0}, {1500, 2000, 0}}, GameEvent::State::ProcessAIPath});
  // Leaves the bus before the ASSERT, which returns from the test on failure and would otherwise
  // keep r registered after its end.
  EventBus<>::UnRegister(&r);
  ASSERT_EQ(r.got.size(), 2u);
  EXPECT_EQ(r.got[1].x, 1500);
}

}  // namespace
