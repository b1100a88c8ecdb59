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

namespace jsonread {

struct JsonReadError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

inline std::string join(const std::string& where, const std::string& key) {
  return where.empty() ? key : where + "." + key;
}

inline std::string at(const std::string& where, std::size_t i) {
  return where + "[" + std::to_string(i) + "]";
}

[[noreturn]] inline void fail(const std::string& where, const std::string& what) {
  throw JsonReadError(where + ": " + what);
}

template <class Int>
Int integer(const nlohmann::json& v, const std::string& where) {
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

inline float number(const nlohmann::json& v, const std::string& where) {
  if (!v.is_number()) fail(where, "expected a number");
  return v.get<float>();
}

inline bool boolean(const nlohmann::json& v, const std::string& where) {
  if (!v.is_boolean()) fail(where, "expected true or false");
  return v.get<bool>();
}

inline const nlohmann::json& object(const nlohmann::json& v, const std::string& where) {
  if (!v.is_object()) fail(where, "expected an object");
  return v;
}

inline const nlohmann::json& array(const nlohmann::json& v, const std::string& where) {
  if (!v.is_array()) fail(where, "expected a list");
  return v;
}

}  // namespace jsonread
