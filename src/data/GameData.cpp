/*
 * Turns save data into a GameData and back into JSON text. Enciphered bytes are deciphered first
 * and then take the same path as plain JSON: the parsed document is laid over a base GameData, so
 * whatever the file leaves out keeps the base's value. The first-run defaults come from built-in
 * JSON through that same reader. Writing skips the document tree and appends to one string, so the
 * member names spelled out there must match those the readers look up. Reading does not clamp
 * values; KeepInRange is a separate step for the caller.
 */
#include "data/GameData.h"

#include <algorithm>
#include <charconv>
#include <limits>
#include <nlohmann/json.hpp>

#include "data/EncryptUtils.h"
#include "data/JsonRead.h"
#include "first_run_data.h"

namespace GameDataType {

using nlohmann::json;
using namespace jsonread;

namespace {

// Calls f(key, value) for each member of an object found under key in v; a
// missing or null member is skipped.
template <class F>
void member(const json& v, const char* key, F&& f) {
  // find gives end() on a value that is not an object, so a wrong type would pass for a missing
  // member. Callers therefore run object() on v first.
  auto it = v.find(key);
  if (it != v.end() && !it->is_null()) f(*it);
}

std::optional<std::string> text(const json& v, const Where& where) {
  if (v.is_null()) return std::nullopt;
  if (!v.is_string()) fail(where, "expected a text or null");
  return v.get<std::string>();
}

Settings readSettings(const json& v, const Where& where, const Settings& base) {
  object(v, where);
  // Starts from a copy of the base, so a file holding only "sound" changes Sound and leaves the
  // other choices as they were.
  Settings s = base;
  member(v, "sound", [&](const json& x) { s.Sound = boolean(x, join(where, "sound")); });
  member(v, "bgm", [&](const json& x) { s.Bgm = boolean(x, join(where, "bgm")); });
  member(v, "line_color",
         [&](const json& x) { s.LineColor = integer<std::int32_t>(x, join(where, "line_color")); });
  member(v, "effect_sound", [&](const json& x) {
    s.EffectSound = integer<std::int32_t>(x, join(where, "effect_sound"));
  });
  member(v, "particle",
         [&](const json& x) { s.Particle = integer<std::int32_t>(x, join(where, "particle")); });
  member(v, "character",
         [&](const json& x) { s.Character = integer<std::int32_t>(x, join(where, "character")); });
  return s;
}

Stage readStage(const json& v, const Where& where) {
  object(v, where);
  // Starts from a fresh Stage, not from the base's stage of that name: unlike the settings, a
  // stage is not merged member by member.
  Stage st;
  member(v, "completed_stage", [&](const json& m) {
    const Where here = join(where, "completed_stage");
    object(m, here);
    for (auto it = m.begin(); it != m.end(); ++it) {
      const Where entry = join(here, it.key());
      // A null entry leaves no record at all, whereas an empty object still adds one with default
      // time and score, and ClearedLevels counts it.
      if (it->is_null()) continue;
      object(*it, entry);
      CompletedStage c;
      member(*it, "time",
             [&](const json& x) { c.Time = integer<std::int32_t>(x, join(entry, "time")); });
      member(*it, "score",
             [&](const json& x) { c.Score = integer<std::int32_t>(x, join(entry, "score")); });
      // A parsed object holds each key once and st starts fresh, so emplace does not meet an
      // earlier record here.
      st.CompletedStage.emplace(it.key(), c);
    }
  });
  member(v, "min_free_stage_num", [&](const json& x) {
    st.MinFreeStageNum = integer<std::int32_t>(x, join(where, "min_free_stage_num"));
  });
  member(v, "total_stage_count", [&](const json& x) {
    st.TotalStageCount = integer<std::int32_t>(x, join(where, "total_stage_count"));
  });
  member(v, "color", [&](const json& x) { st.Color = text(x, join(where, "color")); });
  member(v, "process_detail", [&](const json& m) {
    const Where here = join(where, "process_detail");
    object(m, here);
    for (auto it = m.begin(); it != m.end(); ++it) {
      const Where entry = join(here, it.key());
      if (it->is_null()) continue;
      object(*it, entry);
      Process p;
      member(*it, "isCompleted", [&](const json& x) {
        p.IsCompleted = integer<std::int64_t>(x, join(entry, "isCompleted"));
      });
      member(*it, "time",
             [&](const json& x) { p.Time = integer<std::int64_t>(x, join(entry, "time")); });
      member(*it, "star",
             [&](const json& x) { p.Star = integer<std::int64_t>(x, join(entry, "star")); });
      st.Process.emplace(it.key(), p);
    }
  });
  return st;
}

}  // namespace

std::optional<GameData> GameData::FromJson(std::string_view text_, std::string* error) {
  return FromJson(text_, GameData{}, error);
}

std::optional<GameData> GameData::FromJson(std::string_view text_, const GameData& base,
                                           std::string* error) {
  return parseWith<GameData>(text_, error, [&base](const json& doc) {
    object(doc, "the save data");
    GameData g = base;
    member(doc, "stages", [&](const json& m) {
      object(m, "stages");
      // A stage named in the file replaces the base's stage whole, cleared levels included. Base
      // stages the file does not name, or gives as null, stay.
      for (auto it = m.begin(); it != m.end(); ++it)
        if (!it->is_null()) g.Stages[it.key()] = readStage(*it, join("stages", it.key()));
    });
    member(doc, "coin", [&](const json& x) { g.Coin = integer<std::int32_t>(x, "coin"); });
    member(doc, "isShowHowToPlay",
           [&](const json& x) { g.IsShowHowToPlay = boolean(x, "isShowHowToPlay"); });
    // A null or missing isRated keeps the base's text.
    member(doc, "isRated", [&](const json& x) { g.IsRated = text(x, "isRated"); });
    member(doc, "settings",
           [&](const json& x) { g.Settings = readSettings(x, "settings", base.Settings); });
    return g;
  });
}

std::optional<GameData> GameData::FromEncryptJson(std::string_view bytes, std::string* error) {
  return FromEncryptJson(bytes, GameData{}, error);
}

std::optional<GameData> GameData::FromEncryptJson(std::string_view bytes, const GameData& base,
                                                  std::string* error) {
  std::string why;
  std::optional<std::string> clear = EncryptUtils::Decrypt(bytes, &why);
  if (!clear) {
    // The prefix marks a failure to decipher, e.g. "cannot decipher: not Base64 text". Errors from
    // reading the JSON below are passed on without it.
    if (error) *error = "cannot decipher: " + why;
    return std::nullopt;
  }
  return FromJson(*clear, base, error);
}

std::int32_t Stage::LevelCount() const {
  // A stored count outside 1..kLevelsPerKind, such as 0 or -4, is taken as the full
  // kLevelsPerKind.
  return TotalStageCount >= 1 && TotalStageCount <= kLevelsPerKind ? TotalStageCount
                                                                   : kLevelsPerKind;
}

std::int32_t Stage::ClearedLevels() const {
  std::int32_t n = 0;
  // Only the key decides; time and score are not looked at. With leading zeros refused, no level
  // can count twice under two spellings.
  for (const auto& [key, record] : CompletedStage) {
    // Plain decimal without sign or leading zeros, as the game writes them.
    if (key.empty() || key.size() > 3 || key[0] == '0') continue;
    std::int32_t level = 0;
    const auto [end, ec] = std::from_chars(key.data(), key.data() + key.size(), level);
    // "7" counts. "7a" stops before the end of the key, "+7" is not accepted by from_chars, and
    // "-7" parses but falls below 1. At most three characters cannot overflow the integer.
    if (ec == std::errc() && end == key.data() + key.size() && level >= 1 &&
        level <= kLevelsPerKind)
      ++n;
  }
  // Records may outnumber the stage's levels: with a total of 5 and keys "1" to "8", the result is
  // 5.
  return std::min(n, LevelCount());
}

void GameData::KeepInRange() {
  Coin = std::max<std::int32_t>(Coin, 0);
  // Both -1 and 3 become 2. Particle is not among the choices limited here.
  for (std::int32_t* choice : {&Settings.LineColor, &Settings.EffectSound, &Settings.Character})
    if (*choice < 0 || *choice > 2) *choice = 2;
}

GameData GameData::FirstRunDefaults() {
  // The shipped game.json as it was when the program was built.
  static const GameData built = [] {
    // This overload reads over a plain GameData{}, not over these defaults, so setting up the
    // static does not call back into itself.
    if (std::optional<GameData> g = FromJson(kFirstRunJson)) return std::move(*g);
    // Only a broken build gets here (the level tool checks game.json): the
    // least the game needs, the three kinds and a rating prompt that can ask.
    GameData g;
    for (const char* kind : {"grid", "hex", "circular"})
      g.Stages[kind].TotalStageCount = kLevelsPerKind;
    g.IsRated = "no";
    return g;
  }();
  // Returned by value, so a caller may change its copy without touching the shared one.
  return built;
}

std::int32_t AddCoins(std::int32_t balance, std::int64_t change) {
  // Added in 64 bits so that passing the 32-bit limit does not wrap: 2147483000 plus 1000 stops at
  // 2147483647, and 50 minus 80 stops at 0.
  const std::int64_t sum = std::int64_t{balance} + change;
  return static_cast<std::int32_t>(
      std::clamp<std::int64_t>(sum, 0, std::numeric_limits<std::int32_t>::max()));
}

namespace Serialize {

namespace {

// Compact JSON written straight into one text: far fewer allocations than
// building a document tree first, which matters with 600 cleared levels.
class Writer {
 public:
  explicit Writer(std::size_t reserve) { out_.reserve(reserve); }
  // Moves the text out, so this is the last call on a Writer.
  std::string take() { return std::move(out_); }

  // Appends without escaping. Punctuation and fixed names go through here; text from the data must
  // go through text() or key().
  void raw(std::string_view s) { out_ += s; }
  void key(std::string_view k) {
    text(k);
    out_ += ':';
  }
  template <class Int>
  void integer(Int v) {
    // The longest 64-bit value, -9223372036854775808, takes 20 characters, so to_chars always has
    // room and its error code needs no check.
    char buf[24];
    auto r = std::to_chars(buf, buf + sizeof buf, v);
    out_.append(buf, r.ptr);
  }
  void boolean(bool b) { out_ += b ? "true" : "false"; }
  void optText(const std::optional<std::string>& t) {
    if (t)
      text(*t);
    else
      out_ += "null";
  }

  // A JSON string. Bytes that are not UTF-8 become U+FFFD, so the file can
  // always be read back.
  void text(std::string_view s) {
    out_ += '"';
    std::size_t i = 0;
    while (i < s.size()) {
      const auto c = static_cast<unsigned char>(s[i]);
      if (c < 0x80) {
        switch (c) {
          case '"':
            out_ += "\\\"";
            break;
          case '\\':
            out_ += "\\\\";
            break;
          case '\b':
            out_ += "\\b";
            break;
          case '\f':
            out_ += "\\f";
            break;
          case '\n':
            out_ += "\\n";
            break;
          case '\r':
            out_ += "\\r";
            break;
          case '\t':
            out_ += "\\t";
            break;
          default:
            if (c < 0x20) {
              static const char hex[] = "0123456789abcdef";
              out_ += "\\u00";
              out_ += hex[c >> 4];
              out_ += hex[c & 15];
            } else {
              out_ += static_cast<char>(c);
            }
        }
        ++i;
        continue;
      }
      const std::size_t n = utf8Length(s, i);
      if (n == 0) {
        // Only one byte is skipped, so a good character after a bad one survives: C3 followed by
        // 'A' gives U+FFFD and then 'A'.
        out_ += "\xEF\xBF\xBD";
        ++i;
      } else {
        out_.append(s.data() + i, n);
        i += n;
      }
    }
    out_ += '"';
  }

 private:
  // Length of the well-formed UTF-8 sequence starting at s[i], or 0.
  static std::size_t utf8Length(std::string_view s, std::size_t i) {
    const auto c = static_cast<unsigned char>(s[i]);
    std::size_t n;
    std::uint32_t cp;
    // 80 to BF only continue a sequence, C0 and C1 could only start overlong forms, and F5 upwards
    // would pass U+10FFFF, so none of them may lead.
    if (c >= 0xC2 && c <= 0xDF)
      n = 2, cp = c & 0x1F;
    else if (c >= 0xE0 && c <= 0xEF)
      n = 3, cp = c & 0x0F;
    else if (c >= 0xF0 && c <= 0xF4)
      n = 4, cp = c & 0x07;
    else
      return 0;
    // A sequence cut off by the end of the text is refused before the loop reads past it.
    if (i + n > s.size()) return 0;
    for (std::size_t k = 1; k < n; ++k) {
      const auto cc = static_cast<unsigned char>(s[i + k]);
      if ((cc & 0xC0) != 0x80) return 0;
      // Each continuation byte adds six bits: E2 82 AC goes 0x2, 0x82, 0x20AC.
      cp = (cp << 6) | (cc & 0x3F);
    }
    // Refuses overlong forms, values past U+10FFFF and surrogates, e.g. ED A0 80, which gives
    // 0xD800. Two-byte forms need no lower limit, since C2 already starts at 0x80.
    if ((n == 3 && cp < 0x800) || (n == 4 && (cp < 0x10000 || cp > 0x10FFFF)) ||
        (cp >= 0xD800 && cp <= 0xDFFF))
      return 0;
    return n;
  }

  std::string out_;
};

}  // namespace

std::string ToJson(const GameData& g) {
  std::size_t entries = 0;
  for (const auto& [name, st] : g.Stages) entries += st.CompletedStage.size() + st.Process.size();
  // Only an estimate to avoid regrowth: 600 entries reserve 512 + 28800 = 29312 bytes. Longer
  // output still fits, as the string grows.
  Writer w(512 + entries * 48);
  w.raw("{");
  w.key("stages");
  w.raw("{");
  bool firstStage = true;
  for (const auto& [name, st] : g.Stages) {
    if (!firstStage) w.raw(",");
    firstStage = false;
    // Stage names and level keys can come from a file, so they are escaped like any other text.
    w.key(name);
    w.raw("{");
    w.key("completed_stage");
    w.raw("{");
    bool first = true;
    for (const auto& [key, c] : st.CompletedStage) {
      if (!first) w.raw(",");
      first = false;
      w.key(key);
      w.raw("{\"time\":");
      w.integer(c.Time);
      w.raw(",\"score\":");
      w.integer(c.Score);
      w.raw("}");
    }
    w.raw("},\"min_free_stage_num\":");
    w.integer(st.MinFreeStageNum);
    w.raw(",\"total_stage_count\":");
    w.integer(st.TotalStageCount);
    w.raw(",\"color\":");
    w.optText(st.Color);
    w.raw(",\"process_detail\":{");
    // The same flag serves the second list, so it must be set again or the list would open with a
    // comma.
    first = true;
    for (const auto& [key, p] : st.Process) {
      if (!first) w.raw(",");
      first = false;
      w.key(key);
      w.raw("{\"isCompleted\":");
      w.integer(p.IsCompleted);
      w.raw(",\"time\":");
      w.integer(p.Time);
      w.raw(",\"star\":");
      w.integer(p.Star);
      w.raw("}");
    }
    // Closes process_detail and then the stage; the "stages" object itself is closed after the
    // loop.
    w.raw("}}");
  }
  w.raw("},\"coin\":");
  w.integer(g.Coin);
  w.raw(",\"isShowHowToPlay\":");
  w.boolean(g.IsShowHowToPlay);
  w.raw(",\"isRated\":");
  w.optText(g.IsRated);
  w.raw(",\"settings\":{\"sound\":");
  w.boolean(g.Settings.Sound);
  w.raw(",\"bgm\":");
  w.boolean(g.Settings.Bgm);
  w.raw(",\"line_color\":");
  w.integer(g.Settings.LineColor);
  w.raw(",\"effect_sound\":");
  w.integer(g.Settings.EffectSound);
  w.raw(",\"particle\":");
  w.integer(g.Settings.Particle);
  w.raw(",\"character\":");
  w.integer(g.Settings.Character);
  // Closes the settings and then the whole document.
  w.raw("}}");
  return w.take();
}

}  // namespace Serialize

}  // namespace GameDataType
