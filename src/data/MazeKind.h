#pragma once
#include <cstdint>

// The three maze kinds, numbered as the game controller numbers them.
enum class MazeKind : std::int32_t { Grid = 0, Hex = 1, Circular = 2 };

// "grid", "hex", "circular": the same kinds as category texts.
const char* CategoryOf(MazeKind kind);
bool KindOfCategory(const char* category, MazeKind& kind);
