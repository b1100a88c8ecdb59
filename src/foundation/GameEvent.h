#pragma once
#include <cstdint>
#include <vector>

#include "foundation/EventBus.h"

namespace pEventBus {

// One node of a found route, its position in thousandths of a world unit.
struct PathNode {
  std::int32_t x = 0;
  std::int32_t y = 0;
  std::int32_t z = 0;
  bool operator==(const PathNode&) const = default;
};

// The life of a level: clear, next, restart, pause and resume around layers,
// hint refresh, found route.
struct GameEvent {
  enum class State : std::int32_t {
    InitMaze = 0,
    Clear = 1,
    ClearCompleted = 2,
    GoToNext = 3,
    GoToHome = 4,
    ShowSettings = 5,
    DismissSettings = 6,
    ShowRewardLayer = 7,
    ShowHowToPlayLayer = 8,
    DismissHowToPlayLayer = 9,
    DismissRewardLayer = 10,
    RefreshHints = 11,
    ProcessAIPath = 12,
    PauseGame = 13,
    ResumeGame = 14,
    RestartGame = 15,
    InterstitialAdCompleted = 16,
  };

  // The route from the token to the target; set only with ProcessAIPath.
  std::vector<PathNode> path;
  State state = State::InitMaze;
};

template <>
inline constexpr bool kIsEvent<GameEvent> = true;

}  // namespace pEventBus
