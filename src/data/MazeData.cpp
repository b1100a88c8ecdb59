/*
 * Turns the text of a rectangular or hexagonal level file into records and judges whether its
 * first level can be played. Reading and judging are separate steps: FromJson refuses only
 * malformed text or wrongly typed values, and records what was absent in flags. CheckPlayable then
 * reads those flags before it trusts any size or position, so it belongs after a successful
 * FromJson.
 */
#include "data/MazeData.h"

#include <charconv>
#include <functional>
#include <span>

#include "data/JsonRead.h"

namespace MazeDataType {

using nlohmann::json;
using namespace jsonread;

// X fills the high 32 bits and Y the low 32. The casts through uint32_t keep a negative Y from
// spreading its sign bits over X's half.
std::size_t Pos::GetHashCode() const {
  // Same as hashing the text "X_Y", without making the text.
  return std::hash<std::uint64_t>{}(
      (static_cast<std::uint64_t>(static_cast<std::uint32_t>(X)) << 32) |
      static_cast<std::uint32_t>(Y));
}

std::string Pos::ToString() const {
  return "(" + std::to_string(X) + ", " + std::to_string(Y) + ")";
}

std::string Size::ToString() const {
  return "(" + std::to_string(X) + ", " + std::to_string(Y) + ")";
}

// Rows grow by one cell up to the middle row, then shrink again: size 5 gives half 2 and rows of
// 3, 4, 5, 4, 3. A row off the board has length 0.
std::int32_t HexRowLength(std::int32_t size, std::int32_t y) {
  const std::int32_t half = size / 2;
  if (y < 0 || y >= size) return 0;
  return half + 1 + (y <= half ? y : 2 * half - y);
}

namespace {

// A missing coordinate stays 0, but an explicit null is refused, since integer() accepts numbers
// only.
Pos readPos(const json& v, const Where& where) {
  object(v, where);
  Pos p;
  if (auto it = v.find("x"); it != v.end()) p.X = integer<std::int32_t>(*it, join(where, "x"));
  if (auto it = v.find("y"); it != v.end()) p.Y = integer<std::int32_t>(*it, join(where, "y"));
  return p;
}

Size readSize(const json& v, const Where& where) {
  object(v, where);
  Size s;
  if (auto it = v.find("x"); it != v.end()) s.X = integer<std::int32_t>(*it, join(where, "x"));
  if (auto it = v.find("y"); it != v.end()) s.Y = integer<std::int32_t>(*it, join(where, "y"));
  return s;
}

// A null record counts as absent: its flag stays false and CheckPlayable reports the gap later.
Level readLevel(const json& v, const Where& where) {
  object(v, where);
  Level l;
  if (auto it = v.find("targetSec"); it != v.end() && !it->is_null())
    l.TargetSec = integer<std::int32_t>(*it, join(where, "targetSec"));
  if (auto it = v.find("size"); it != v.end() && !it->is_null()) {
    l.Size = readSize(*it, join(where, "size"));
    l.hasSize = true;
  }
  if (auto it = v.find("playerPos"); it != v.end() && !it->is_null()) {
    l.PlayerPos = readPos(*it, join(where, "playerPos"));
    l.hasPlayerPos = true;
  }
  if (auto it = v.find("targetPos"); it != v.end() && !it->is_null()) {
    l.TargetPos = readPos(*it, join(where, "targetPos"));
    l.hasTargetPos = true;
  }
  if (auto it = v.find("collapse"); it != v.end() && !it->is_null()) {
    const Where here = join(where, "collapse");
    // Needed before the lookups: find() on a list or number just reports nothing found, so a
    // mistyped collapse would pass as one without lists.
    object(*it, here);
    Collapse& c = l.Collapse;
    // An empty list still sets its bit, which keeps "no open walls on this side" distinct from a
    // missing key.
    readList(*it, "right", Collapse::kRight, c.Right, c.present, here, readPos);
    readList(*it, "top", Collapse::kTop, c.Top, c.present, here, readPos);
    readList(*it, "left", Collapse::kLeft, c.Left, c.present, here, readPos);
    readList(*it, "bottom", Collapse::kBottom, c.Bottom, c.present, here, readPos);
    readList(*it, "top_left", Collapse::kTopLeft, c.TopLeft, c.present, here, readPos);
    readList(*it, "top_right", Collapse::kTopRight, c.TopRight, c.present, here, readPos);
    readList(*it, "bottom_left", Collapse::kBottomLeft, c.BottomLeft, c.present, here, readPos);
    readList(*it, "bottom_right", Collapse::kBottomRight, c.BottomRight, c.present, here, readPos);
    l.hasCollapse = true;
  }
  return l;
}

}  // namespace

std::optional<MazeData> MazeData::FromJson(std::string_view text, std::string* error) {
  // Every level is read, so a bad value in a later one also rejects the file.
  return parseWith<MazeData>(text, error, [](const json& doc) {
    MazeData data;
    data.hasLevels = readLevels(doc, data.Levels, readLevel);
    return data;
  });
}

std::string MazeData::CheckPlayable(MazeKind kind) const {
  if (std::string gap = firstLevelGaps(hasLevels, Levels); !gap.empty()) return gap;
  const Level& l = Levels[0];

  struct Need {
    Collapse::Key bit;
    const char* key;
  };
  static const Need grid[] = {{Collapse::kRight, "right"},
                              {Collapse::kTop, "top"},
                              {Collapse::kLeft, "left"},
                              {Collapse::kBottom, "bottom"}};
  static const Need hex[] = {{Collapse::kRight, "right"},
                             {Collapse::kLeft, "left"},
                             {Collapse::kTopLeft, "top_left"},
                             {Collapse::kTopRight, "top_right"},
                             {Collapse::kBottomLeft, "bottom_left"},
                             {Collapse::kBottomRight, "bottom_right"}};
  const bool isHex = kind == MazeKind::Hex;
  // The span gives both tables one type, as their lengths differ (4 and 6).
  for (const Need& n : isHex ? std::span<const Need>(hex) : std::span<const Need>(grid))
    if (!l.Collapse.Has(n.bit))
      return std::string("levels[0].collapse has no \"") + n.key + "\" list";

  // On a size 5 hexagonal board, row 0 takes X from 0 to 2; a 5 by 5 grid takes 1 to 5 both ways.
  auto onBoard = [&](const Pos& p) {
    if (isHex) return p.Y >= 0 && p.Y < l.Size.X && p.X >= 0 && p.X < HexRowLength(l.Size.X, p.Y);
    return p.X >= 1 && p.X <= l.Size.X && p.Y >= 1 && p.Y <= l.Size.Y;
  };
  // Size is judged before the positions, so a bad size is named as the cause. Hexagonal boards use
  // Size.X alone.
  if (l.Size.X < 1 || (!isHex && l.Size.Y < 1))
    return "levels[0].size " + l.Size.ToString() + " holds no cell";
  if (l.Size.X > kMaxSide || (!isHex && l.Size.Y > kMaxSide))
    return "levels[0].size " + l.Size.ToString() + " is larger than " + std::to_string(kMaxSide) +
           " cells a side";
  if (!onBoard(l.PlayerPos))
    return "levels[0].playerPos " + l.PlayerPos.ToString() + " is not a cell of the board";
  if (!onBoard(l.TargetPos))
    return "levels[0].targetPos " + l.TargetPos.ToString() + " is not a cell of the board";
  return {};
}

}  // namespace MazeDataType
