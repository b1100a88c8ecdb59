#pragma once
// Small checked readers over nlohmann::json used by the level and save
// readers. Each names the place of a bad value ("levels[0].size.x") in the
// message it throws as JsonReadError; the public readers catch it.

#include <cmath>
#include <cstdint>
#include <limits>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>
#include <string_view>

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
inline Where join(const Where& where, std::string_view key) { return Where(&where, key); }
inline Where at(const Where& where, std::size_t i) { return Where(&where, i); }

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
    if (u > static_cast<std::uint64_t>(hi)) fail(where, std::string(what) + ", got a larger number");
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

}  // namespace jsonread
