#pragma once
// Records of a rectangular or hexagonal level file:
//   {"levels":[{"targetSec":..,"size":{"x":..,"y":..},"playerPos":{"x":..,"y":..},
//     "targetPos":{..},"collapse":{"right":[{"x":..,"y":..},..],"top":[..],..}}]}

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

#include "data/MazeKind.h"

namespace MazeDataType {

// A cell: column and row from 1 (row 1 at the bottom) on rectangular boards;
// place in the row and row from 0 on hexagonal boards.
struct Pos {
  std::int32_t X = 0;
  std::int32_t Y = 0;

  bool operator==(const Pos& other) const { return X == other.X && Y == other.Y; }
  bool Equals(const Pos* other) const { return other != nullptr && *this == *other; }
  std::size_t GetHashCode() const;
  std::string ToString() const;  // "(3, 4)"
};

struct PosHash {
  std::size_t operator()(const Pos& p) const { return p.GetHashCode(); }
};
using PosSet = std::unordered_set<Pos, PosHash>;

struct Size {
  std::int32_t X = 0;
  std::int32_t Y = 0;
  bool operator==(const Size&) const = default;
  std::string ToString() const;  // "(5, 5)"
};

// The open walls of a level: a listed cell has its own wall on that side open.
struct Collapse {
  enum Key : std::uint8_t {
    kRight = 1 << 0,
    kTop = 1 << 1,
    kLeft = 1 << 2,
    kBottom = 1 << 3,
    kTopLeft = 1 << 4,
    kTopRight = 1 << 5,
    kBottomLeft = 1 << 6,
    kBottomRight = 1 << 7,
  };

  std::vector<Pos> Right, Top, Left, Bottom, TopLeft, TopRight, BottomLeft, BottomRight;
  // Filled by the board builders from the lists of the same name, just before
  // a build, so that "is this wall open" is a set lookup.
  PosSet RightHash, LeftHash, TopHash, BottomHash, TopLeftHash, TopRightHash, BottomLeftHash,
      BottomRightHash;

  // Which list keys the file had (bits of Key).
  std::uint8_t present = 0;
  bool Has(Key key) const { return (present & key) != 0; }

  static PosSet ToSet(const std::vector<Pos>& list) { return PosSet(list.begin(), list.end()); }
};

struct Level {
  std::int32_t TargetSec = 0;  // kept but unused: the game computes the time target
  MazeDataType::Size Size;
  Pos PlayerPos;
  Pos TargetPos;
  MazeDataType::Collapse Collapse;

  // Which of the level's records the file had.
  bool hasSize = false, hasPlayerPos = false, hasTargetPos = false, hasCollapse = false;
};

struct MazeData {
  std::vector<Level> Levels;  // only the first is played
  bool hasLevels = false;

  // Reads a level file's text. Unknown keys are skipped. On text that is not
  // JSON or holds a value of the wrong type, gives nothing and sets *error to
  // what is wrong (e.g. "levels[0].playerPos.x: expected an integer").
  static std::optional<MazeData> FromJson(std::string_view json, std::string* error = nullptr);

  // Empty when Levels[0] can be played as a board of the given kind (Grid or
  // Hex), else what is wrong with it.
  std::string CheckPlayable(MazeKind kind) const;
};

// The longest side a playable board may have, in cells (hexagonal: its
// size). The shipped levels stay far below it; a file asking for more would
// make a board too large to build or draw.
inline constexpr std::int32_t kMaxSide = 100;

}  // namespace MazeDataType
