#pragma once
// Reads a level file (the JSON of one level set entry) into what the board
// builders need. Malformed text is reported, never thrown at the caller.
#include <optional>
#include <string>

#include "board/BoardLayout.h"

struct BoardLevel {
    int sizeX = 0, sizeY = 0;
    GridPos playerPos, targetPos;  // rectangular and hexagonal
    RingPos playerRing, targetRing;  // circular
    OpenWalls open;
};

enum class LevelKind { Grid, Hex, Circular };

// nullopt and a message in `error` when the text is not a playable level of
// that kind (not JSON, no levels, a missing size, position or wall list).
std::optional<BoardLevel> ParseBoardLevel(const std::string& json, LevelKind kind, std::string* error = nullptr);
