#pragma once
#include <cstdint>

#include "foundation/EventBus.h"

namespace pEventBus {

// Navigation between the menu screens and the three game modes.
struct ScreenEvent {
  enum class Mode : std::int32_t {
    Launch = 0,
    Trophy = 1,
    MazeTypeSelect = 2,
    StageSelect = 3,
    StageSelectFromMazeGame = 4,
    StartGridGame = 5,
    StartHexGame = 6,
    StartCircularGame = 7,
  };

  Mode mode = Mode::Launch;
};

template <>
inline constexpr bool kIsEvent<ScreenEvent> = true;

}  // namespace pEventBus
