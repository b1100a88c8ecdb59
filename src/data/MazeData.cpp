/*
 * Turns the JSON text of a level file into records and decides whether the first level can be
 * played. FromJson passes readLevel to the shared reading helpers, which fill a Level and mark in
 * its flags what the file held. CheckPlayable works from those records alone, in stages: missing
 * records, size, start and target, then a way between them. Each stage relies on the earlier ones
 * having passed, so their order matters, and the first text found is the answer.
 */
#include "data/MazeData.h"

#include <charconv>
#include <functional>
#include <span>

#include "data/JsonRead.h"

namespace MazeDataType {

using nlohmann::json;
using namespace jsonread;

// Both parts go through an unsigned 32-bit type first, so a negative Y cannot spread its sign bits
// over X's half. Each pair thus gives its own 64-bit key: (1, 2) becomes 0x100000002.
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

namespace {

Level readLevel(const json& v, const Where& where) {
  object(v, where);
  Level l;
  // An absent or null targetSec leaves the default 0. The joined path lets an error text say where
  // a wrong value stands.
  if (auto it = v.find("targetSec"); it != v.end() && !it->is_null())
    l.TargetSec = integer<std::int32_t>(*it, join(where, "targetSec"));
  readLevelParts(v, where, l, readXY<Pos>, [](const json& lists, const Where& here, Collapse& c) {
    const auto readPos = readXY<Pos>;
    // In each call the key text, the Key bit and the vector must belong to the same side:
    // CheckPlayable looks for a missing list by its bit, and a mismatch would report or fill the
    // wrong one.
    readList(lists, "right", Collapse::kRight, c.Right, c.present, here, readPos);
    readList(lists, "top", Collapse::kTop, c.Top, c.present, here, readPos);
    readList(lists, "left", Collapse::kLeft, c.Left, c.present, here, readPos);
    readList(lists, "bottom", Collapse::kBottom, c.Bottom, c.present, here, readPos);
    readList(lists, "top_left", Collapse::kTopLeft, c.TopLeft, c.present, here, readPos);
    readList(lists, "top_right", Collapse::kTopRight, c.TopRight, c.present, here, readPos);
    readList(lists, "bottom_left", Collapse::kBottomLeft, c.BottomLeft, c.present, here, readPos);
    readList(lists, "bottom_right", Collapse::kBottomRight, c.BottomRight, c.present, here,
             readPos);
  });
  return l;
}

// The lists of open walls by the wall they open, in the order the check
// reads them.
using Lists = WallList<Collapse, Pos>;
constexpr Lists kGridLists[] = {{&Collapse::Right, Wall::R},
                                {&Collapse::Top, Wall::T},
                                {&Collapse::Left, Wall::L},
                                {&Collapse::Bottom, Wall::B}};
// A hexagonal cell has six sides and none of them is a plain top or bottom, so those two lists
// take no part in the search here.
constexpr Lists kHexLists[] = {
    {&Collapse::Right, Wall::R},       {&Collapse::Left, Wall::L},
    {&Collapse::TopLeft, Wall::TL},    {&Collapse::TopRight, Wall::TR},
    {&Collapse::BottomLeft, Wall::BL}, {&Collapse::BottomRight, Wall::BR}};

// Every wall of a rectangular or hexagonal cell leads to a neighbour but on
// the board's edge. The search is generous: a passage counts as open when
// either of its two cells lists it, so only a level no player could finish is
// refused.
template <class Walls>
std::string checkWays(const BoardShape& shape, const Walls& lists, const Level& l) {
  // The first callback turns a listed position into the shape's cell index; the second is true for
  // a wall with no passage behind it, shown by a negative result.
  return firstLevelWayGaps(
      shape, l, lists, [&](const Pos& p) { return shape.Find(p.X, p.Y); },
      [&](int cell, Wall w, const Pos&) { return shape.PassageThrough(cell, w) < 0; });
}

}  // namespace

std::optional<MazeData> MazeData::FromJson(std::string_view text, std::string* error) {
  return parseWith<MazeData>(text, error, [](const json& doc) {
    MazeData data;
    data.hasLevels = readLevels(doc, data.Levels, readLevel);
    return data;
  });
}

std::string MazeData::CheckPlayable(MazeKind kind) const {
  using Need = NeededList<Collapse::Key>;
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
  const std::span<const Need> needs =
      isHex ? std::span<const Need>(hex) : std::span<const Need>(grid);
  // This has to come before the next line, which indexes Levels[0] and needs at least one level to
  // exist.
  if (std::string gap = firstLevelGaps(hasLevels, Levels, needs); !gap.empty()) return gap;
  const Level& l = Levels[0];

  auto onBoard = [&](const Pos& p) {
    // On a hexagonal board Size.X is the number of rows and Y picks the row, whose length varies;
    // Size.Y is not read. On a 5 x 5 rectangular board (5, 5) is a cell and (0, 5) is not.
    if (isHex)
      return p.Y >= 0 && p.Y < l.Size.X && p.X >= 0 &&
             p.X < BoardCells::HexRowLength(l.Size.X, p.Y);
    return p.X >= 1 && p.X <= l.Size.X && p.Y >= 1 && p.Y <= l.Size.Y;
  };
  if (l.Size.X < 1 || (!isHex && l.Size.Y < 1))
    return "levels[0].size " + l.Size.ToString() + " holds no cell";
  // The limit is tested before a BoardShape is made, so an oversized file costs no memory for
  // cells. A side of 100 passes and 101 is refused.
  if (l.Size.X > kMaxSide || (!isHex && l.Size.Y > kMaxSide))
    return "levels[0].size " + l.Size.ToString() + " is larger than " + std::to_string(kMaxSide) +
           " cells a side";
  if (isHex && l.Size.X % 2 == 0)
    return "levels[0].size " + l.Size.ToString() +
           ": a hexagonal board needs an odd number of rows";
  // Size 1 is odd and so passes the test above, but its only cell cannot hold both a start and a
  // different target.
  if (isHex && l.Size.X == 1) return "levels[0].size " + l.Size.ToString() + " holds a single cell";
  if (std::string gap = firstLevelEndGaps(l, onBoard); !gap.empty()) return gap;
  if (isHex) return checkWays(BoardShape::Hex(l.Size.X), kHexLists, l);
  // The builder never makes a rectangular board smaller than 4 x 4.
  return checkWays(BoardShape::Grid(l.Size.X <= 3 ? 4 : l.Size.X, l.Size.Y <= 3 ? 4 : l.Size.Y),
                   kGridLists, l);
}

}  // namespace MazeDataType
