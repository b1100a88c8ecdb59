/*
 * Carries how an advertisement ended to the receivers on its typed event bus.
 */
#pragma once
#include <cstdint>

#include "foundation/EventBus.h"

namespace pEventBus {

// An advertisement finished.
struct AdEvent {
  enum class Type : std::int32_t {
    RewardCompleted = 0,
    RewardSkipped = 1,
    InterstitialAdCompleted = 2,
    InterstitialAdRefreshCompleted = 3,
  };

  Type type = Type::RewardCompleted;
};

// EventBus<AdEvent> compiles only with this flag set.
template <>
inline constexpr bool kIsEvent<AdEvent> = true;

}  // namespace pEventBus
