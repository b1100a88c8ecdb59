#pragma once
// The open walls of a level record, as the layouts take them.
#include "board/BoardLayout.h"
#include "data/CircularMazeData.h"
#include "data/MazeData.h"

namespace LevelWalls {
OpenWalls Grid(const MazeDataType::Collapse& c);
OpenWalls Hex(const MazeDataType::Collapse& c);
OpenWalls Circular(const CircularMazeDataType::Collapse& c);
}  // namespace LevelWalls
