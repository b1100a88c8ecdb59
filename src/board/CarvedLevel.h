#pragma once
// Perfect mazes carved at random on the three board shapes, as level
// records: for tools, benchmarks and tests that need a board of a given size
// without a shipped level file. Start and target are the two ends of the
// longest route.
#include <cstdint>

#include "data/CircularMazeData.h"
#include "data/MazeData.h"

namespace CarvedLevel {
MazeDataType::Level Grid(int columns, int rows, uint32_t seed);
MazeDataType::Level Hex(int size, uint32_t seed);
CircularMazeDataType::Level Circular(int rings, uint32_t seed);
}  // namespace CarvedLevel
