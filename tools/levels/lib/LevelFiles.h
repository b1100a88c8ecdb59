#pragma once
// Writing the shipped files of a level: the level file (compact JSON in the
// game's level format) and the board picture (SVG, in world units).
#include <string>

#include "Generator.h"

namespace levels {

// "mazes/grid/maze_grid_12" and so on, relative to the assets folder.
std::string levelResource(MazeKind kind, int index);
std::string pictureResource(MazeKind kind, int index);

std::string levelJson(const Level& level);
std::string boardSvg(const BoardShape& board, const MazeLayout& maze);

// The first-run save content.
std::string firstRunSave();
constexpr int kStartingCoins = 100;  // one hint

}  // namespace levels
