#pragma once
#include <optional>
#include <string>
#include <string_view>

// Standard Base64 (A-Z a-z 0-9 + /, "=" padding, no line breaks).
class Base64 {
 public:
  static std::string Encode(std::string_view bytes);
  // Strict decoding; ASCII white space (line breaks of hand-made files) is
  // skipped. Nothing for any other character, wrong padding or a length that
  // is not a whole number of 4-character groups.
  static std::optional<std::string> Decode(std::string_view text);
};
