/*
 * Reads the list in one forward pass: soundLengths() asks a Reader for one token after another and
 * turns sample counts into seconds. A syntax error anywhere also discards the entries already
 * gathered.
 */
#include "engine/web/SoundLengths.h"

#include <cctype>
#include <cstdlib>

namespace engine::web {

namespace {

// A reader of just this shape of JSON: an object of objects of numbers.
struct Reader {
  std::string_view s;
  size_t at = 0;

  void space() {
    while (at < s.size() && std::isspace(static_cast<unsigned char>(s[at]))) ++at;
  }
  // On a mismatch only white space is consumed, so a caller can try another token next.
  bool take(char c) {
    space();
    if (at >= s.size() || s[at] != c) return false;
    ++at;
    return true;
  }
  // Escapes are not interpreted: the text ends at the next quote, even after a backslash.
  bool string(std::string& out) {
    space();
    if (at >= s.size() || s[at] != '"') return false;
    const size_t end = s.find('"', at + 1);
    if (end == std::string_view::npos) return false;
    out.assign(s.substr(at + 1, end - at - 1));
    at = end + 1;
    return true;
  }
  bool number(double& out) {
    space();
    // strtod needs a terminated string, which a view does not promise, so at most 32 characters
    // are copied.
    const std::string rest(s.substr(at, 32));
    char* end = nullptr;
    out = std::strtod(rest.c_str(), &end);
    if (end == rest.c_str()) return false;
    at += static_cast<size_t>(end - rest.c_str());
    return true;
  }
};

}  // namespace

std::map<std::string, SoundLength> soundLengths(std::string_view json) {
  std::map<std::string, SoundLength> out;
  Reader r{json};
  if (!r.take('{')) return {};
  if (r.take('}')) return out;
  do {
    std::string name;
    if (!r.string(name) || !r.take(':') || !r.take('{')) return {};
    double delay = -1, frames = -1, rate = -1;
    if (!r.take('}')) {
      do {
        std::string key;
        double v = 0;
        if (!r.string(key) || !r.take(':') || !r.number(v)) return {};
        if (key == "encoderDelay") delay = v;
        if (key == "frames") frames = v;
        if (key == "rate") rate = v;
      } while (r.take(','));
      if (!r.take('}')) return {};
    }
    // 35280 frames at 22050 give 1.6 s; a delay of 0 is valid, and a repeated name keeps its last
    // valid entry.
    if (delay >= 0 && frames > 0 && rate > 0) out[name] = {frames / rate, delay / rate};
  } while (r.take(','));
  if (!r.take('}')) return {};
  return out;
}

}  // namespace engine::web
