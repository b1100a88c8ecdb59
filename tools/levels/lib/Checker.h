#pragma once
// Checking shipped levels. A level is first turned into a `Listing` (what
// its file says, read with the game's own readers, see GameLevels.h), then
// checked against the board rules, the maze rules and the movement rules.
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "Board.h"

namespace levels {

struct ListedPos {
  double a = 0;  // x, or ring
  double b = 0;  // y, or angle in degrees
};

struct Listing {
  MazeKind kind = MazeKind::Grid;
  int levelCount = 0;  // entries of "levels"
  std::optional<std::pair<int, int>> size;
  std::optional<ListedPos> player, target;
  bool hasCollapse = false;
  std::optional<int> targetSec;  // rectangular and hexagonal files
  std::array<std::optional<std::vector<ListedPos>>, kWallCount> lists;
  std::string gameSays;  // the game's own playability verdict, empty when fine
};

struct Problem {
  std::string file;
  std::string where;  // a cell position, or empty for the whole level
  std::string what;
};

struct LevelReport {
  bool usable = false;  // board built and route measured
  int index = 0;
  int sizeX = 0, sizeY = 0;
  int cells = 0;       // playable cells
  int routeCells = 0;  // start and target included
  int swipes = 0;
  int targetSec = 0;    // the game's time target
  int deadEnds = 0;     // how the maze feels: many dead ends and branches,
  int branchCells = 0;  // or long corridors
  std::string picture;  // the board picture these walls make (SVG text)
};

// The camera framing of the game screen: whether a board of this size fits
// on screens of every shape from height/width 1.6 to 2.1666667, between the
// top bar (coins, title, time bar) and the bottom bar (banner).
constexpr double kBarsShare = 0.2;  // of the screen height
bool fitsScreen(MazeKind kind, int sizeX, int sizeY, std::string& why);

LevelReport checkLevel(const Listing& listing, int index, const std::string& file,
                       std::vector<Problem>& problems);

// Rules across the levels of one kind: sizes never shrink, swipes never
// fall, the first level is short and the last fits its three-star time.
void checkCurve(const std::vector<LevelReport>& reports, const std::vector<std::string>& files,
                std::vector<Problem>& problems);

}  // namespace levels

namespace levels {
struct Level;
// What the file of a generated level will say, without going through JSON
// (for tests that break a level on purpose).
Listing listingOf(const Level& level);
}  // namespace levels
