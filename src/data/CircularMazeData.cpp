#include "data/CircularMazeData.h"

#include <charconv>
#include <cmath>
#include <functional>

#include "data/JsonRead.h"

namespace CircularMazeDataType {

using nlohmann::json;
using namespace jsonread;

bool Pos::operator==(const Pos& other) const {
  return Radius == other.Radius && std::fabs(Angle - other.Angle) < 1e-5f;
}

std::size_t Pos::GetHashCode() const {
  const auto step = static_cast<std::int64_t>(std::llround(static_cast<double>(Angle) / 0.703125));
  return std::hash<std::uint64_t>{}(
      (static_cast<std::uint64_t>(static_cast<std::uint32_t>(Radius)) << 32) ^
      static_cast<std::uint64_t>(step));
}

std::string Pos::ToString() const {
  char angle[32];
  auto r = std::to_chars(angle, angle + sizeof angle, Angle);
  return "(" + std::to_string(Radius) + ", " + std::string(angle, r.ptr) + ")";
}

float SectorWidth(std::int32_t radius) {
  if (radius <= 1) return 180.0f;
  if (radius == 2) return 90.0f;
  if (radius <= 4) return 45.0f;
  if (radius <= 6) return 22.5f;
  if (radius <= 11) return 11.25f;
  if (radius <= 21) return 5.625f;
  return 2.8125f;
}

namespace {

Pos readPos(const json& v, const Where& where) {
  object(v, where);
  Pos p;
  if (auto it = v.find("radius"); it != v.end())
    p.Radius = integer<std::int32_t>(*it, join(where, "radius"));
  if (auto it = v.find("angle"); it != v.end()) p.Angle = number(*it, join(where, "angle"));
  return p;
}

Level readLevel(const json& v, const Where& where) {
  object(v, where);
  Level l;
  if (auto it = v.find("size"); it != v.end() && !it->is_null()) {
    const Where here = join(where, "size");
    object(*it, here);
    if (auto x = it->find("x"); x != it->end())
      l.Size.X = integer<std::int32_t>(*x, join(here, "x"));
    if (auto y = it->find("y"); y != it->end())
      l.Size.Y = integer<std::int32_t>(*y, join(here, "y"));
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
    Collapse& c = l.Collapse;
    readList(*it, "right", Collapse::kRight, c.Right, c.present, here, readPos);
    readList(*it, "left", Collapse::kLeft, c.Left, c.present, here, readPos);
    readList(*it, "top", Collapse::kTop, c.Top, c.present, here, readPos);
    readList(*it, "bottom", Collapse::kBottom, c.Bottom, c.present, here, readPos);
    l.hasCollapse = true;
  }
  return l;
}

bool isSectorStart(const Pos& p) {
  if (!(p.Angle >= 0.0f) || p.Angle >= 360.0f) return false;
  const double steps = static_cast<double>(p.Angle) / SectorWidth(p.Radius);
  return std::fabs(steps - std::round(steps)) * SectorWidth(p.Radius) < 1e-3;
}

}  // namespace

std::optional<CircularMazeData> CircularMazeData::FromJson(std::string_view text,
                                                           std::string* error) {
  return parseWith<CircularMazeData>(text, error, [](const json& doc) {
    CircularMazeData data;
    data.hasLevels = readLevels(doc, data.Levels, readLevel);
    return data;
  });
}

std::string CircularMazeData::CheckPlayable() const {
  if (std::string gap = firstLevelGaps(hasLevels, Levels); !gap.empty()) return gap;
  const Level& l = Levels[0];
  struct Need {
    Collapse::Key bit;
    const char* key;
  };
  static const Need needs[] = {{Collapse::kRight, "right"},
                               {Collapse::kLeft, "left"},
                               {Collapse::kTop, "top"},
                               {Collapse::kBottom, "bottom"}};
  for (const Need& n : needs)
    if (!l.Collapse.Has(n.bit))
      return std::string("levels[0].collapse has no \"") + n.key + "\" list";
  if (l.Size.X < 1) return "levels[0].size " + l.Size.ToString() + " holds no ring";
  if (l.Size.X > kMaxRings)
    return "levels[0].size " + l.Size.ToString() + " has more than " + std::to_string(kMaxRings) +
           " rings";
  auto onBoard = [&](const Pos& p) {
    return p.Radius >= 1 && p.Radius <= l.Size.X && isSectorStart(p);
  };
  if (!onBoard(l.PlayerPos))
    return "levels[0].playerPos " + l.PlayerPos.ToString() + " is not a cell of the board";
  if (!onBoard(l.TargetPos))
    return "levels[0].targetPos " + l.TargetPos.ToString() + " is not a cell of the board";
  return {};
}

}  // namespace CircularMazeDataType
