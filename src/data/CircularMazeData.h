#pragma once
// Records of a circular level file:
//   {"levels":[{"size":{"x":..,"y":..},"playerPos":{"radius":..,"angle":..},
//     "targetPos":{..},"collapse":{"right":[..],"left":[..],"top":[..],"bottom":[..]}}]}

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

#include "data/MazeData.h"

namespace CircularMazeDataType {

// A cell: its ring (1 at the centre) and the start angle of its sector in
// degrees, clockwise from straight up.
struct Pos {
  std::int32_t Radius = 0;
  float Angle = 0.0f;

  // Same ring and angles closer than 0.00001 degrees.
  bool operator==(const Pos& other) const;
  bool Equals(const Pos* other) const { return other != nullptr && *this == *other; }
  // Equal for equal positions: the angle counts by the nearest quarter of the
  // narrowest sector (2.8125 / 4 degrees), far wider than the equality
  // tolerance, and every real sector start sits in the middle of such a step.
  std::size_t GetHashCode() const;
  std::string ToString() const;  // "(5, 22.5)"
};

struct PosHash {
  std::size_t operator()(const Pos& p) const { return p.GetHashCode(); }
};
using PosSet = std::unordered_set<Pos, PosHash>;

struct Collapse {
  enum Key : std::uint8_t { kRight = 1 << 0, kLeft = 1 << 1, kTop = 1 << 2, kBottom = 1 << 3 };

  std::vector<Pos> Right;   // clockwise radial wall open
  std::vector<Pos> Left;    // anticlockwise radial wall open
  std::vector<Pos> Top;     // outer arc open
  std::vector<Pos> Bottom;  // inner arc open
  PosSet RightHash, LeftHash, TopHash, BottomHash;

  std::uint8_t present = 0;
  bool Has(Key key) const { return (present & key) != 0; }

  static PosSet ToSet(const std::vector<Pos>& list) { return PosSet(list.begin(), list.end()); }
};

struct Level {
  MazeDataType::Size Size;
  Pos PlayerPos;
  Pos TargetPos;
  CircularMazeDataType::Collapse Collapse;

  bool hasSize = false, hasPlayerPos = false, hasTargetPos = false, hasCollapse = false;
};

struct CircularMazeData {
  std::vector<Level> Levels;
  bool hasLevels = false;

  static std::optional<CircularMazeData> FromJson(std::string_view json,
                                                  std::string* error = nullptr);
  // The same read through a whole JSON document tree. FromJson reads files of
  // the usual shape in one pass without the tree and hands anything else
  // (a bad value, an unknown key) to this one, so the messages stay the same.
  static std::optional<CircularMazeData> FromJsonTree(std::string_view json,
                                                      std::string* error = nullptr);
  // Empty when Levels[0] can be played, else what is wrong with it.
  std::string CheckPlayable() const;
};

// The most rings a playable board may have. The shipped levels stay far below
// it; a file asking for more would make a board too large to build or draw.
inline constexpr std::int32_t kMaxRings = 64;

}  // namespace CircularMazeDataType
