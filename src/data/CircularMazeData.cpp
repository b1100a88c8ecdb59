#include "data/CircularMazeData.h"

#include <charconv>
#include <cmath>
#include <functional>
#include <limits>
#include <utility>
#include <vector>

#include "data/JsonRead.h"

namespace CircularMazeDataType {

using nlohmann::json;
using namespace jsonread;

// The tolerance absorbs float rounding in the angle; the ring must match exactly.
bool Pos::operator==(const Pos& other) const {
  return Radius == other.Radius && std::fabs(Angle - other.Angle) < 1e-5f;
}

std::size_t Pos::GetHashCode() const {
  // A step is a quarter of the narrowest sector width, so sector starts fall on whole steps (5.625
  // gives 8). A sector start that is off by less than the tolerance of operator== therefore still
  // rounds to the same step and hashes alike.
  const auto step = static_cast<std::int64_t>(std::llround(static_cast<double>(Angle) / 0.703125));
  return std::hash<std::uint64_t>{}(
      (static_cast<std::uint64_t>(static_cast<std::uint32_t>(Radius)) << 32) ^
      static_cast<std::uint64_t>(step));
}

std::string Pos::ToString() const {
  char angle[32];
  // to_chars gives the shortest text that reads back as the same float, whatever the locale. It
  // writes no terminating zero, so the string is bounded by r.ptr.
  auto r = std::to_chars(angle, angle + sizeof angle, Angle);
  return "(" + std::to_string(Radius) + ", " + std::string(angle, r.ptr) + ")";
}

namespace {

// A missing key leaves the default of Pos in place. A null is not treated as missing here, unlike
// the members of a level.
Pos readPos(const json& v, const Where& where) {
  object(v, where);
  Pos p;
  if (auto it = v.find("radius"); it != v.end())
    p.Radius = integer<std::int32_t>(*it, join(where, "radius"));
  if (auto it = v.find("angle"); it != v.end()) p.Angle = number(*it, join(where, "angle"));
  return p;
}

Level readLevel(const json& v, const Where& where) {
  Level l;
  readLevelParts(v, where, l, readPos, [](const json& lists, const Where& here, Collapse& c) {
    readList(lists, "right", Collapse::kRight, c.Right, c.present, here, readPos);
    readList(lists, "left", Collapse::kLeft, c.Left, c.present, here, readPos);
    readList(lists, "top", Collapse::kTop, c.Top, c.present, here, readPos);
    readList(lists, "bottom", Collapse::kBottom, c.Bottom, c.present, here, readPos);
  });
  return l;
}

bool isSectorStart(const Pos& p) {
  if (!(p.Angle >= 0.0f) || p.Angle >= 360.0f) return false;
  const double width = BoardShape::SectorWidth(p.Radius);
  const double steps = static_cast<double>(p.Angle) / width;
  return std::fabs(steps - std::round(steps)) * width < 1e-3;
}

// The cell a position names on a circular board of `shape`: a sector start of
// one of its rings (an angle within 0.001 degrees of it), or -1.
int cellOf(const BoardShape& shape, const Pos& p) {
  if (p.Radius < 1 || p.Radius > shape.sizeX() || !isSectorStart(p)) return -1;
  const auto k =
      static_cast<std::int32_t>(std::lround(p.Angle / BoardShape::SectorWidth(p.Radius)));
  return shape.Find(p.Radius, k % BoardShape::RingSectors(p.Radius));
}

// Empty when the board's outer ring is closed outwards and the target can be
// reached from the start, else what is wrong. Ring 1 is never entered, and
// walls listed open into it or past a branch ring's own outer wall open
// nothing. The search is generous: a passage counts as open when either of
// its two cells lists it, so only a level no player could finish is refused.
std::string checkWays(const Level& l) {
  const BoardShape shape = BoardShape::Circular(l.Size.X);
  static constexpr WallList<Collapse, Pos> lists[] = {{&Collapse::Right, Wall::R},
                                                      {&Collapse::Left, Wall::L},
                                                      {&Collapse::Top, Wall::T},
                                                      {&Collapse::Bottom, Wall::B}};
  return firstLevelWayGaps(
      shape, l, lists, [&](const Pos& p) { return cellOf(shape, p); },
      [&](int, Wall w, const Pos& p) { return w == Wall::T && p.Radius == shape.sizeX(); });
}

// Reads a level file of the usual shape straight from the parser's events:
// only the keys the tree reader reads, each once, with values of the types it
// takes without complaint. Anything else stops it, and the tree reader reads
// the file instead (and names what is wrong).
class OnePassReader {
 public:
  using json = nlohmann::json;

  // A handler that returns false ends the parse, so false here means "not read", not "invalid
  // file". The state is never reset, so each text needs a new reader.
  bool read(std::string_view text) {
    try {
      return json::sax_parse(text.begin(), text.end(), this) && depth_ == 0 && done_;
    } catch (const json::exception&) {
      return false;
    }
  }
  // Filled as events arrive, so it may be half complete unless read() returned true.
  CircularMazeData data;

  // The parser's events.
  bool null() {
    if (depth_ == 0) return false;
    const Frame& f = top();
    // The presence flag stays unset, just as for a missing key.
    if (f.at == At::File) return key_ == Key::Levels;  // no levels
    if (f.at == At::Level)
      return key_ == Key::Size || key_ == Key::PlayerPos || key_ == Key::TargetPos ||
             key_ == Key::Collapse;
    if (f.at == At::Collapse) return true;  // a list key: no list
    return false;
  }
  bool boolean(bool) { return false; }
  bool number_integer(json::number_integer_t v) { return integerValue(v); }
  // The parser reports integers without a minus sign here and negative ones through
  // number_integer.
  bool number_unsigned(json::number_unsigned_t v) {
    if (v > static_cast<json::number_unsigned_t>(std::numeric_limits<std::int32_t>::max())) {
      // Too large for a size or a ring; an angle takes it as it is.
      if (depth_ == 0 || top().at != At::Pos || key_ != Key::Angle) return false;
      pos_->Angle = static_cast<float>(v);
      return true;
    }
    return integerValue(static_cast<json::number_integer_t>(v));
  }
  bool number_float(json::number_float_t v, const json::string_t&) {
    // Whole numbers written with a point are sizes to the tree reader too,
    // but files do not write them so: only angles are taken here.
    if (depth_ == 0 || top().at != At::Pos || key_ != Key::Angle) return false;
    pos_->Angle = static_cast<float>(v);
    return true;
  }
  bool string(json::string_t&) { return false; }
  bool binary(json::binary_t&) { return false; }

  bool start_object(std::size_t) {
    // Only the first object at the outermost level is the file; after that, At::None makes push
    // refuse.
    if (depth_ == 0) return push(done_ ? At::None : At::File);
    const Frame& f = top();
    switch (f.at) {
      case At::Levels:
        // Growing the vector may move earlier levels, but level_ is replaced at once and a
        // finished level is not touched again. The same holds for pos_ in a list.
        level_ = &data.Levels.emplace_back();
        return push(At::Level);
      case At::Level:
        if (key_ == Key::Size) {
          // Set on opening, so an empty object counts as present with default values, as in
          // readLevel.
          level_->hasSize = true;
          return push(At::Size);
        }
        if (key_ == Key::PlayerPos || key_ == Key::TargetPos) {
          pos_ = key_ == Key::PlayerPos ? &level_->PlayerPos : &level_->TargetPos;
          (key_ == Key::PlayerPos ? level_->hasPlayerPos : level_->hasTargetPos) = true;
          return push(At::Pos);
        }
        if (key_ == Key::Collapse) {
          level_->hasCollapse = true;
          return push(At::Collapse);
        }
        return false;
      case At::List:
        pos_ = &list_->emplace_back();
        return push(At::Pos);
      default:
        return false;
    }
  }
  bool end_object() {
    --depth_;
    // Closing the outermost object completes the document; read() requires this.
    if (depth_ == 0) done_ = true;
    return true;
  }
  bool start_array(std::size_t) {
    if (depth_ == 0) return false;
    const Frame& f = top();
    if (f.at == At::File && key_ == Key::Levels) {
      data.hasLevels = true;
      return push(At::Levels);
    }
    if (f.at == At::Collapse) {
      Collapse& c = level_->Collapse;
      switch (key_) {
        case Key::Right:
          list_ = &c.Right;
          // The bit is set when the array opens, so an empty list still counts as present.
          c.present |= Collapse::kRight;
          break;
        case Key::Left:
          list_ = &c.Left;
          c.present |= Collapse::kLeft;
          break;
        case Key::Top:
          list_ = &c.Top;
          c.present |= Collapse::kTop;
          break;
        case Key::Bottom:
          list_ = &c.Bottom;
          c.present |= Collapse::kBottom;
          break;
        default:
          return false;
      }
      return push(At::List);
    }
    return false;
  }
  bool end_array() {
    --depth_;
    return true;
  }
  // Keys arrive only inside an object, so there is a frame on the stack.
  bool key(json::string_t& name) {
    Frame& f = top();
    key_ = keyOf(f.at, name);
    if (key_ == Key::None) return false;
    // One bit per key, kept per open object: Radius is enumerator 8, so bit 256. Every position
    // starts with its own empty set, and "radius" may appear again in the next one.
    const unsigned bit = 1u << static_cast<unsigned>(key_);
    if (f.seen & bit) return false;  // the tree keeps the last of two: leave it that
    f.seen |= bit;
    return true;
  }
  bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception&) {
    return false;
  }

 private:
  enum class At : std::uint8_t { None, File, Levels, Level, Size, Pos, Collapse, List };
  enum class Key : std::uint8_t {
    None,
    Levels,
    Size,
    PlayerPos,
    TargetPos,
    Collapse,
    X,
    Y,
    Radius,
    Angle,
    Right,
    Left,
    Top,
    Bottom
  };
  struct Frame {
    At at;
    unsigned seen;
  };

  // A name counts only in the object it belongs to, so "radius" directly under a level gives None
  // and stops the reader.
  static Key keyOf(At at, std::string_view k) {
    switch (at) {
      case At::File:
        return k == "levels" ? Key::Levels : Key::None;
      case At::Level:
        if (k == "size") return Key::Size;
        if (k == "playerPos") return Key::PlayerPos;
        if (k == "targetPos") return Key::TargetPos;
        if (k == "collapse") return Key::Collapse;
        return Key::None;
      case At::Size:
        return k == "x" ? Key::X : k == "y" ? Key::Y : Key::None;
      case At::Pos:
        return k == "radius" ? Key::Radius : k == "angle" ? Key::Angle : Key::None;
      case At::Collapse:
        if (k == "right") return Key::Right;
        if (k == "left") return Key::Left;
        if (k == "top") return Key::Top;
        if (k == "bottom") return Key::Bottom;
        return Key::None;
      default:
        return Key::None;
    }
  }

  bool integerValue(json::number_integer_t v) {
    if (depth_ == 0) return false;
    const At at = top().at;
    // The angle comes before the range check because it is a float and also takes integers outside
    // 32 bits.
    if (at == At::Pos && key_ == Key::Angle) {
      pos_->Angle = static_cast<float>(v);
      return true;
    }
    if (v < std::numeric_limits<std::int32_t>::min() ||
        v > std::numeric_limits<std::int32_t>::max())
      return false;
    const auto i = static_cast<std::int32_t>(v);
    if (at == At::Size && key_ == Key::X) {
      level_->Size.X = i;
    } else if (at == At::Size && key_ == Key::Y) {
      level_->Size.Y = i;
    } else if (at == At::Pos && key_ == Key::Radius) {
      pos_->Radius = i;
    } else {
      return false;
    }
    return true;
  }

  Frame& top() { return stack_[depth_ - 1]; }
  bool push(At at) {
    // The depth test keeps writes inside stack_; the deepest accepted nesting fills it exactly.
    if (at == At::None || depth_ == kDepth) return false;
    stack_[depth_++] = {at, 0};
    return true;
  }

  // File, levels, level, collapse, list, position.
  static constexpr int kDepth = 6;
  Frame stack_[kDepth] = {};
  int depth_ = 0;
  bool done_ = false;
  // Not saved per frame: after a nested object closes it is stale, but the parser reports a new
  // key before the next value in the enclosing object.
  Key key_ = Key::None;
  // These three point into data at the element being filled. They are set before the matching
  // frame is pushed, so handlers may use them once top().at names that frame.
  Level* level_ = nullptr;
  Pos* pos_ = nullptr;
  std::vector<Pos>* list_ = nullptr;
};

}  // namespace

std::optional<CircularMazeData> CircularMazeData::FromJson(std::string_view text,
                                                           std::string* error) {
  OnePassReader fast;
  // Failure here is not reported: error is left to the tree reader, which may still accept the
  // file, for example when a key is repeated.
  if (fast.read(text)) return std::move(fast.data);
  return FromJsonTree(text, error);
}

std::optional<CircularMazeData> CircularMazeData::FromJsonTree(std::string_view text,
                                                               std::string* error) {
  return parseWith<CircularMazeData>(text, error, [](const json& doc) {
    CircularMazeData data;
    data.hasLevels = readLevels(doc, data.Levels, readLevel);
    return data;
  });
}

std::string CircularMazeData::CheckPlayable() const {
  static const NeededList<Collapse::Key> needs[] = {{Collapse::kRight, "right"},
                                                    {Collapse::kLeft, "left"},
                                                    {Collapse::kTop, "top"},
                                                    {Collapse::kBottom, "bottom"}};
  if (std::string gap = firstLevelGaps(hasLevels, Levels, needs); !gap.empty()) return gap;
  const Level& l = Levels[0];
  if (l.Size.X < 1) return "levels[0].size " + l.Size.ToString() + " holds no ring";
  if (l.Size.X > kMaxRings)
    return "levels[0].size " + l.Size.ToString() + " has more than " + std::to_string(kMaxRings) +
           " rings";
  auto onBoard = [&](const Pos& p) {
    return p.Radius >= 1 && p.Radius <= l.Size.X && isSectorStart(p);
  };
  if (std::string gap = firstLevelEndGaps(l, onBoard); !gap.empty()) return gap;
  return checkWays(l);
}

}  // namespace CircularMazeDataType
