#pragma once
// Direction tables and the classification of a swipe vector. The vectors are
// used exactly as they stand: the diagonals of the eight-way table have
// length sqrt 2, and several degree vectors are not unit length or point a
// little off their name.
#include <array>
#include <utility>

#include "board/BoardMath.h"
#include "board/Swipe.h"

enum class SwipeMode : int { Four = 0, Eight = 1, Twelve = 2 };

namespace SwipeDirections {

inline constexpr float fourDirAngle = 0.5f;
inline constexpr float eightDirAngle = 0.806f;
inline constexpr float twelveDirAngle = 0.706f;

using Entry = std::pair<Swipe, bm::Vec2f>;

// Up, Down, Right, Left, UpRight, UpLeft, DownRight, DownLeft.
const std::array<Entry, 8>& CardinalDirections();
// Every degree value except Degree_15, in enumeration order (32 entries).
const std::array<Entry, 32>& CardinalDegreeDirections();
// The vector of a degree value (Degree_15 included).
bm::Vec2f DegreeVector(Swipe degree);

// Normalise, pick the table of the mode, return the first entry whose dot
// product with the unit swipe is above the threshold (Four always uses 0.5).
Swipe Classify(bm::Vec2f swipe, SwipeMode mode, float dirAngle);

}  // namespace SwipeDirections
