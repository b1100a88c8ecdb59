#pragma once
// Settings that come with the three token objects: movement timing and the
// swipe detector of each board kind.
#include "player/SwipeDirections.h"

namespace PlayerSettings {

inline constexpr float kMoveDuration = 0.075f;  // seconds per cell of a run
inline constexpr float kMinSwipeLength = 0.5f;  // centimetres

// Hexagonal detector (Eight): axis cones of about +-16 degrees, so the four
// slanted neighbours, about 30 degrees off the vertical, get their own move.
inline constexpr float kHexDirAngle = 0.96f;
// Circular detector (Twelve): chosen from the survey in tests/player.
inline constexpr float kCircularDirAngle = 0.98f;

}  // namespace PlayerSettings
