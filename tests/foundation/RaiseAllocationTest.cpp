// A raise must allocate nothing: every operator new in this program is counted.
#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <new>

#include "foundation/Events.h"

namespace {
std::atomic<long> allocations{0};
}

// The replacement pair below hands out malloc memory on purpose.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"

void* operator new(std::size_t n) {
  allocations.fetch_add(1, std::memory_order_relaxed);
  if (void* p = std::malloc(n ? n : 1)) return p;
  throw std::bad_alloc();
}
void operator delete(void* p) noexcept {
  std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
  std::free(p);
}

namespace {

using namespace pEventBus;

struct Counter : IEventReceiver<GameEvent> {
  void OnEvent(const GameEvent& e) override { seen += static_cast<int>(e.state); }
  int seen = 0;
};

TEST(EventBusRaise, AllocatesNothing) {
  Counter a, b, c;
  for (auto* r : {&a, &b, &c}) EventBus<>::Register(r);
  const long before = allocations.load();
  for (int i = 0; i < 1000; ++i) EventBus<GameEvent>::Raise({{}, GameEvent::State::RefreshHints});
  const long after = allocations.load();
  for (auto* r : {&a, &b, &c}) EventBus<>::UnRegister(r);
  EXPECT_EQ(after - before, 0);
  EXPECT_EQ(a.seen + b.seen + c.seen, 3 * 1000 * 11);
}

}  // namespace
