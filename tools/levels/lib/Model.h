#pragma once
// The game's board model of a maze the level tool holds: the same cells in
// the same order (cell i of the board is cell i of the model), with the walls
// its open passages open, so the tool plans and swipes routes under the
// game's own movement rules.
#include "Board.h"
#include "board/MazeModel.h"

namespace levels {

MazeModel modelOf(const MazeLayout& maze);

}  // namespace levels
