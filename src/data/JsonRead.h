#pragma once
// Small checked readers over nlohmann::json used by the level and save
// readers. Each names the place of a bad value ("levels[0].size.x") in the
// message it throws as JsonReadError; the public readers catch it.

#include <cmath>
#include <cstdint>
#include <limits>
#include <nlohmann/json.hpp>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "data/BoardShape.h"

namespace jsonread {

struct JsonReadError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// Where a value sits in the document ("levels[0].size.x"). Built as a chain
// of small records while reading and turned into text only for a message.
struct Where {
  Where(const char* k) : key(k) {}  // NOLINT: a top-level name
  Where(const Where* p, std::string_view k) : parent(p), key(k) {}
  Where(const Where* p, std::size_t i) : parent(p), index(i), isIndex(true) {}

  std::string str() const {
    std::string s = parent ? parent->str() : std::string();
    if (isIndex) return s + "[" + std::to_string(index) + "]";
    if (!s.empty()) s += '.';
    s.append(key);
    return s;
  }

  const Where* parent = nullptr;
  std::string_view key;
  std::size_t index = 0;
  bool isIndex = false;
};

// The key must outlive the result (literals and the document's own keys do).
inline Where join(const Where& where, std::string_view key) {
  return Where(&where, key);
}
inline Where at(const Where& where, std::size_t i) {
  return Where(&where, i);
}

[[noreturn]] inline void fail(const Where& where, const std::string& what) {
  throw JsonReadError(where.str() + ": " + what);
}

template <class Int>
Int integer(const nlohmann::json& v, const Where& where) {
  constexpr auto lo = std::numeric_limits<Int>::min();
  constexpr auto hi = std::numeric_limits<Int>::max();
  const char* what = sizeof(Int) == 8 ? "expected a 64-bit integer" : "expected a 32-bit integer";
  if (v.is_number_unsigned()) {
    auto u = v.get<std::uint64_t>();
    if (u > static_cast<std::uint64_t>(hi))
      fail(where, std::string(what) + ", got a larger number");
    return static_cast<Int>(u);
  }
  if (v.is_number_integer()) {
    auto s = v.get<std::int64_t>();
    if (s < static_cast<std::int64_t>(lo) || s > static_cast<std::int64_t>(hi))
      fail(where, std::string(what) + ", got a number out of range");
    return static_cast<Int>(s);
  }
  if (v.is_number_float()) {
    double d = v.get<double>();
    if (std::floor(d) == d && d >= static_cast<double>(lo) && d <= static_cast<double>(hi))
      return static_cast<Int>(d);
  }
  fail(where, what);
}

inline float number(const nlohmann::json& v, const Where& where) {
  if (!v.is_number()) fail(where, "expected a number");
  return v.get<float>();
}

inline bool boolean(const nlohmann::json& v, const Where& where) {
  if (!v.is_boolean()) fail(where, "expected true or false");
  return v.get<bool>();
}

inline const nlohmann::json& object(const nlohmann::json& v, const Where& where) {
  if (!v.is_object()) fail(where, "expected an object");
  return v;
}

inline const nlohmann::json& array(const nlohmann::json& v, const Where& where) {
  if (!v.is_array()) fail(where, "expected a list");
  return v;
}

// Parses `text` and hands the document to `read`, which builds the result
// and throws JsonReadError at a bad value. Any fault gives nullopt with its
// message in `error`.
template <class T, class Read>
std::optional<T> parseWith(std::string_view text, std::string* error, Read read) {
  nlohmann::json doc =
      nlohmann::json::parse(text.begin(), text.end(), nullptr, /*allow_exceptions=*/false);
  if (doc.is_discarded()) {
    if (error) *error = "not valid JSON";
    return std::nullopt;
  }
  try {
    return read(doc);
  } catch (const JsonReadError& e) {
    if (error) *error = e.what();
  } catch (const nlohmann::json::exception& e) {
    if (error) *error = e.what();
  }
  return std::nullopt;
}

// The list `key` of `owner` (absent or null: nothing) read item by item with
// `readItem(value, where)` into `out`; `bit` is set in `present` when the
// list is there.
template <class Item, class ReadItem>
void readList(const nlohmann::json& owner, const char* key, std::uint8_t bit,
              std::vector<Item>& out, std::uint8_t& present, const Where& where,
              ReadItem readItem) {
  auto it = owner.find(key);
  if (it == owner.end() || it->is_null()) return;
  const Where here = join(where, key);
  array(*it, here);
  out.reserve(it->size());
  for (std::size_t i = 0; i < it->size(); ++i) out.push_back(readItem((*it)[i], at(here, i)));
  present |= bit;
}

// An object with the integers "x" and "y" (absent: 0), as sizes and the
// cells of rectangular and hexagonal boards are written.
template <class XY>
XY readXY(const nlohmann::json& v, const Where& where) {
  object(v, where);
  XY p;
  if (auto it = v.find("x"); it != v.end()) p.X = integer<std::int32_t>(*it, join(where, "x"));
  if (auto it = v.find("y"); it != v.end()) p.Y = integer<std::int32_t>(*it, join(where, "y"));
  return p;
}

// The parts every kind of level has, each of them optional (absent or null:
// not there): "size", "playerPos" and "targetPos" (cells of the kind, read
// with `readPos(value, where)`) and "collapse", the lists of open walls that
// `readCollapse(value, where, level.Collapse)` reads.
template <class Level, class ReadPos, class ReadCollapse>
void readLevelParts(const nlohmann::json& v, const Where& where, Level& l, ReadPos readPos,
                    ReadCollapse readCollapse) {
  object(v, where);
  if (auto it = v.find("size"); it != v.end() && !it->is_null()) {
    l.Size = readXY<decltype(l.Size)>(*it, join(where, "size"));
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
    object(*it, here);
    readCollapse(*it, here, l.Collapse);
    l.hasCollapse = true;
  }
}

// The level file's "levels" list read with `readLevel` into `out`; false
// when the file has none.
template <class Level, class ReadLevel>
bool readLevels(const nlohmann::json& doc, std::vector<Level>& out, ReadLevel readLevel) {
  object(doc, "the file");
  auto it = doc.find("levels");
  if (it == doc.end() || it->is_null()) return false;
  array(*it, "levels");
  out.reserve(it->size());
  for (std::size_t i = 0; i < it->size(); ++i) out.push_back(readLevel((*it)[i], at("levels", i)));
  return true;
}

// What the first level of a level file lacks to be played ("levels[0] has
// no \"size\""), empty when it has its size, both positions and its walls.
template <class Level>
std::string firstLevelGaps(bool hasLevels, const std::vector<Level>& levels) {
  if (!hasLevels) return "no \"levels\" list";
  if (levels.empty()) return "the \"levels\" list is empty";
  const Level& l = levels[0];
  if (!l.hasSize) return "levels[0] has no \"size\"";
  if (!l.hasPlayerPos) return "levels[0] has no \"playerPos\"";
  if (!l.hasTargetPos) return "levels[0] has no \"targetPos\"";
  if (!l.hasCollapse) return "levels[0] has no \"collapse\"";
  return {};
}

// A list of open walls a kind of level must have: its bit and its key.
template <class Key>
struct NeededList {
  Key bit;
  const char* key;
};

// As above, then the first of the lists `needed` (NeededList items) the
// first level's "collapse" lacks.
template <class Level, class Needed>
std::string firstLevelGaps(bool hasLevels, const std::vector<Level>& levels, const Needed& needed) {
  if (std::string gap = firstLevelGaps(hasLevels, levels); !gap.empty()) return gap;
  for (const auto& n : needed)
    if (!levels[0].Collapse.Has(n.bit))
      return std::string("levels[0].collapse has no \"") + n.key + "\" list";
  return {};
}

// What is wrong with the first level's two cells: the start or the target
// off the board (`onBoard(pos)` false), or both on one cell; empty when
// neither.
template <class Level, class OnBoard>
std::string firstLevelEndGaps(const Level& l, OnBoard onBoard) {
  if (!onBoard(l.PlayerPos))
    return "levels[0].playerPos " + l.PlayerPos.ToString() + " is not a cell of the board";
  if (!onBoard(l.TargetPos))
    return "levels[0].targetPos " + l.TargetPos.ToString() + " is not a cell of the board";
  if (l.PlayerPos == l.TargetPos)
    return "levels[0].targetPos " + l.TargetPos.ToString() + " is the start cell";
  return {};
}

// A list of open walls of a level's "collapse" and the wall it opens.
template <class Collapse, class Pos>
struct WallList {
  std::vector<Pos> Collapse::*list;
  Wall wall;
};

// What keeps the first level from being finished on a board of `shape`: a
// listed wall that opens the board's outer wall (`outerWall(cell, wall, pos)`,
// which would let the token run off the board and stay stuck there), or no
// way from the start to the target; empty when neither. `lists` (WallList
// items) are read in their order, `cellOf(pos)` is the cell a position names
// or -1; a position naming no cell opens nothing.
template <class Level, class Lists, class CellOf, class OuterWall>
std::string firstLevelWayGaps(const BoardShape& shape, const Level& l, const Lists& lists,
                              CellOf cellOf, OuterWall outerWall) {
  std::vector<std::uint8_t> open(static_cast<std::size_t>(shape.cellCount()), 0);
  for (const auto& named : lists) {
    for (const auto& p : l.Collapse.*named.list) {
      const int c = cellOf(p);
      if (c < 0) continue;
      if (outerWall(c, named.wall, p))
        return std::string("levels[0].collapse.") + WallKey(named.wall) + " " + p.ToString() +
               ": the board's outer wall is open there";
      open[static_cast<std::size_t>(c)] |=
          static_cast<std::uint8_t>(1u << static_cast<int>(named.wall));
    }
  }
  if (shape.Reaches(open, cellOf(l.PlayerPos), cellOf(l.TargetPos))) return {};
  return "levels[0].targetPos " + l.TargetPos.ToString() + " cannot be reached from playerPos " +
         l.PlayerPos.ToString();
}

}  // namespace jsonread
