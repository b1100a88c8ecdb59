#include "data/MazeData.h"

#include <charconv>
#include <functional>
#include <iterator>
#include <span>

#include "data/JsonRead.h"

namespace MazeDataType {

using nlohmann::json;
using namespace jsonread;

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

std::int32_t HexRowLength(std::int32_t size, std::int32_t y) {
  const std::int32_t half = size / 2;
  if (y < 0 || y >= size) return 0;
  return half + 1 + (y <= half ? y : 2 * half - y);
}

namespace {

Level readLevel(const json& v, const Where& where) {
  object(v, where);
  Level l;
  if (auto it = v.find("targetSec"); it != v.end() && !it->is_null())
    l.TargetSec = integer<std::int32_t>(*it, join(where, "targetSec"));
  readLevelParts(v, where, l, readXY<Pos>, [](const json& lists, const Where& here, Collapse& c) {
    const auto readPos = readXY<Pos>;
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

// The walls of a cell as the level files name them; the facing wall of the
// neighbour across is listed on the same row.
struct WallName {
  std::vector<Pos> Collapse::*list;
  const char* key;
  int facing;  // index of the facing wall in the same table
};

// A rectangular board as the builder makes it: never smaller than 4 x 4.
// Cells are numbered column by column.
struct GridShape {
  std::int32_t columns, rows;
  explicit GridShape(const Size& s) : columns(s.X <= 3 ? 4 : s.X), rows(s.Y <= 3 ? 4 : s.Y) {}
  static constexpr WallName walls[] = {{&Collapse::Right, "right", 2},
                                       {&Collapse::Top, "top", 3},
                                       {&Collapse::Left, "left", 0},
                                       {&Collapse::Bottom, "bottom", 1}};
  std::int32_t cells() const { return columns * rows; }
  std::int32_t index(const Pos& p) const {
    if (p.X < 1 || p.X > columns || p.Y < 1 || p.Y > rows) return -1;
    return (p.X - 1) * rows + (p.Y - 1);
  }
  static Pos across(const Pos& p, int wall) {
    static constexpr std::int32_t dx[] = {1, 0, -1, 0}, dy[] = {0, 1, 0, -1};
    return {p.X + dx[wall], p.Y + dy[wall]};
  }
};

// A hexagonal board of `size` rows: rows grow by one cell up to the middle
// row and shrink after it. Cells are numbered row by row from the bottom.
struct HexShape {
  std::int32_t size, half;
  std::vector<std::int32_t> rowStart;
  explicit HexShape(std::int32_t s) : size(s), half(s / 2) {
    std::int32_t n = 0;
    for (std::int32_t y = 0; y <= size; ++y) {
      rowStart.push_back(n);
      n += HexRowLength(size, y);
    }
  }
  static constexpr WallName walls[] = {{&Collapse::Right, "right", 1},
                                       {&Collapse::Left, "left", 0},
                                       {&Collapse::TopLeft, "top_left", 5},
                                       {&Collapse::TopRight, "top_right", 4},
                                       {&Collapse::BottomLeft, "bottom_left", 3},
                                       {&Collapse::BottomRight, "bottom_right", 2}};
  std::int32_t cells() const { return rowStart.back(); }
  std::int32_t index(const Pos& p) const {
    if (p.Y < 0 || p.Y >= size || p.X < 0 || p.X >= HexRowLength(size, p.Y)) return -1;
    return rowStart[static_cast<std::size_t>(p.Y)] + p.X;
  }
  Pos across(const Pos& p, int wall) const {
    switch (wall) {
      case 0:
        return {p.X + 1, p.Y};
      case 1:
        return {p.X - 1, p.Y};
      case 2:
        return {p.Y >= half ? p.X - 1 : p.X, p.Y + 1};
      case 3:
        return {p.Y >= half ? p.X : p.X + 1, p.Y + 1};
      case 4:
        return {p.Y > half ? p.X : p.X - 1, p.Y - 1};
      default:
        return {p.Y > half ? p.X + 1 : p.X, p.Y - 1};
    }
  }
};

// Empty when the board's outer wall is closed everywhere and the target can
// be reached from the start, else what is wrong. A wall listed open towards
// no cell would let the token run off the board and stay stuck there. The
// search is generous: a passage counts as open when either of its two cells
// lists it, so only a level no player could finish is refused.
template <class Shape>
std::string checkWays(const Shape& shape, const Level& l) {
  const std::int32_t n = shape.cells();
  std::vector<std::uint8_t> open(static_cast<std::size_t>(n), 0);
  constexpr int kWalls = static_cast<int>(std::size(Shape::walls));
  for (int w = 0; w < kWalls; ++w) {
    const WallName& name = Shape::walls[w];
    for (const Pos& p : l.Collapse.*name.list) {
      const std::int32_t c = shape.index(p);
      if (c < 0) continue;  // names no cell: opens nothing
      if (shape.index(shape.across(p, w)) < 0)
        return std::string("levels[0].collapse.") + name.key + " " + p.ToString() +
               ": the board's outer wall is open there";
      open[static_cast<std::size_t>(c)] |= static_cast<std::uint8_t>(1u << w);
    }
  }
  std::vector<std::uint8_t> seen(static_cast<std::size_t>(n), 0);
  std::vector<Pos> queue{l.PlayerPos};
  seen[static_cast<std::size_t>(shape.index(l.PlayerPos))] = 1;
  for (std::size_t q = 0; q < queue.size(); ++q) {
    const Pos p = queue[q];
    const std::int32_t c = shape.index(p);
    for (int w = 0; w < kWalls; ++w) {
      const Pos next = shape.across(p, w);
      const std::int32_t d = shape.index(next);
      if (d < 0 || seen[static_cast<std::size_t>(d)]) continue;
      const bool mine = (open[static_cast<std::size_t>(c)] >> w) & 1u;
      const bool theirs = (open[static_cast<std::size_t>(d)] >> Shape::walls[w].facing) & 1u;
      if (!mine && !theirs) continue;
      if (next == l.TargetPos) return {};
      seen[static_cast<std::size_t>(d)] = 1;
      queue.push_back(next);
    }
  }
  return "levels[0].targetPos " + l.TargetPos.ToString() + " cannot be reached from playerPos " +
         l.PlayerPos.ToString();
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
  if (std::string gap = firstLevelGaps(hasLevels, Levels, needs); !gap.empty()) return gap;
  const Level& l = Levels[0];

  auto onBoard = [&](const Pos& p) {
    if (isHex) return p.Y >= 0 && p.Y < l.Size.X && p.X >= 0 && p.X < HexRowLength(l.Size.X, p.Y);
    return p.X >= 1 && p.X <= l.Size.X && p.Y >= 1 && p.Y <= l.Size.Y;
  };
  if (l.Size.X < 1 || (!isHex && l.Size.Y < 1))
    return "levels[0].size " + l.Size.ToString() + " holds no cell";
  if (l.Size.X > kMaxSide || (!isHex && l.Size.Y > kMaxSide))
    return "levels[0].size " + l.Size.ToString() + " is larger than " + std::to_string(kMaxSide) +
           " cells a side";
  if (isHex && l.Size.X % 2 == 0)
    return "levels[0].size " + l.Size.ToString() +
           ": a hexagonal board needs an odd number of rows";
  if (isHex && l.Size.X == 1) return "levels[0].size " + l.Size.ToString() + " holds a single cell";
  if (std::string gap = firstLevelEndGaps(l, onBoard); !gap.empty()) return gap;
  return isHex ? checkWays(HexShape(l.Size.X), l) : checkWays(GridShape(l.Size), l);
}

}  // namespace MazeDataType
