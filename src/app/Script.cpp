/*
 * Turns the text of an automation script into a list of commands, or into one error with its line
 * number. Each line is cut at "#", trimmed and split into words; its first word then picks the
 * branch that checks the argument count and values and fills in a command. Parsing stops at the
 * first bad line and drops the commands already read, so a caller gets the whole script or none of
 * it.
 */
#include "app/Script.h"

#include <charconv>
#include <cmath>
#include <sstream>

namespace app {

namespace {

using Kind = ScriptCommand::Kind;

// The whole word has to be a finite number: from_chars must stop exactly at the end, so "1.5s" is
// refused, and so is "+5", as from_chars takes no leading plus. It can read "inf" and "nan", which
// isfinite then turns away. A refused word may still have changed `out`: "5x" leaves 5 there.
bool number(const std::string& s, double& out) {
  if (s.empty()) return false;
  const char* end = s.data() + s.size();
  auto [p, ec] = std::from_chars(s.data(), end, out);
  return ec == std::errc() && p == end && std::isfinite(out);
}

// Carriage returns count as blanks, so a script with CR LF line ends reads the same as one with
// plain LF.
std::string trim(const std::string& s) {
  const auto a = s.find_first_not_of(" \t\r");
  if (a == std::string::npos) return "";
  const auto b = s.find_last_not_of(" \t\r");
  return s.substr(a, b - a + 1);
}

// A word-splitting of a line; `rest` is the text after the first word.
std::vector<std::string> words(const std::string& line, std::string& rest) {
  std::vector<std::string> w;
  std::istringstream in(line);
  std::string t;
  while (in >> t) w.push_back(t);
  // Expects a line that is already trimmed; a leading blank would make `rest` the whole line.
  // Spaces inside the rest are kept as written: "screenshot my  shots/a.png" gives "my
  // shots/a.png", which joining the words again would lose.
  const auto sp = line.find_first_of(" \t");
  rest = sp == std::string::npos ? "" : trim(line.substr(sp));
  return w;
}

}  // namespace

const char* commandName(Kind kind) {
  switch (kind) {
    case Kind::Wait:
      return "wait";
    case Kind::WaitFor:
      return "waitfor";
    case Kind::TapName:
    case Kind::TapPoint:
      return "tap";
    case Kind::Swipe:
      return "swipe";
    case Kind::Key:
      return "key";
    case Kind::Pinch:
      return "pinch";
    case Kind::Pan:
      return "pan";
    case Kind::Background:
      return "background";
    case Kind::Expect:
      return "expect";
    case Kind::Screenshot:
      return "screenshot";
    case Kind::Quit:
      return "quit";
  }
  // Reached only by a value outside the enum, since each kind has its own case above.
  return "?";
}

ParsedScript parseScript(const std::string& source) {
  ParsedScript r;
  std::istringstream in(source);
  std::string raw;
  int lineNo = 0;
  // Fills in the shared result and also returns a copy of it, so "return fail(...)" and a plain
  // "return r" after a failed wantArgs give the caller the same error.
  auto fail = [&](const std::string& msg) {
    r.errorLine = lineNo;
    r.error = msg;
    r.commands.clear();
    return r;
  };
  while (std::getline(in, raw)) {
    ++lineNo;
    std::string line = raw;
    // The cut is made wherever the first "#" stands, even inside a name or a path: "tap a#b" taps
    // "a".
    const auto hash = line.find('#');
    if (hash != std::string::npos) line = line.substr(0, hash);
    line = trim(line);
    if (line.empty()) continue;
    std::string rest;
    const std::vector<std::string> w = words(line, rest);
    const std::string& cmd = w[0];
    const size_t args = w.size() - 1;
    ScriptCommand c;
    c.line = lineNo;
    c.text = line;
    // Records the usage error itself but can't leave the parser, so each caller has to return r
    // when this gives false.
    auto wantArgs = [&](size_t lo, size_t hi, const char* usage) -> bool {
      if (args < lo || args > hi) {
        fail(std::string("usage: ") + usage);
        return false;
      }
      return true;
    };

    if (cmd == "wait" || cmd == "background") {
      c.kind = cmd == "wait" ? Kind::Wait : Kind::Background;
      if (!wantArgs(1, 1, cmd == "wait" ? "wait SECONDS" : "background SECONDS")) return r;
      if (!number(w[1], c.a) || c.a < 0)
        return fail(cmd + " wants a number of seconds of 0 or more, not \"" + w[1] + "\"");
    } else if (cmd == "waitfor") {
      c.kind = Kind::WaitFor;
      if (!wantArgs(1, 2, "waitfor NAME [TIMEOUT]")) return r;
      c.name = w[1];
      // Ten seconds stand when no timeout is written; a second argument overwrites them.
      c.a = 10.0;
      // Zero is refused here though "wait 0" is allowed.
      if (args == 2 && (!number(w[2], c.a) || c.a <= 0))
        return fail("waitfor wants a timeout in seconds above 0, not \"" + w[2] + "\"");
    } else if (cmd == "tap") {
      if (!wantArgs(1, 2, "tap NAME  or  tap X Y")) return r;
      if (args == 2) {
        c.kind = Kind::TapPoint;
        if (!number(w[1], c.a) || !number(w[2], c.b))
          return fail("tap X Y wants two numbers of pixels");
      } else {
        c.kind = Kind::TapName;
        c.name = w[1];
      }
    } else if (cmd == "swipe") {
      c.kind = Kind::Swipe;
      if (!wantArgs(1, 1, "swipe up|down|left|right|DEGREES")) return r;
      const std::string& d = w[1];
      // Directions become degrees clockwise from up, the form the runner expects. A number isn't
      // limited to one turn, because the runner passes it through sine and cosine: -90 swipes left
      // just as 270 does.
      if (d == "up")
        c.a = 0;
      else if (d == "right")
        c.a = 90;
      else if (d == "down")
        c.a = 180;
      else if (d == "left")
        c.a = 270;
      else if (!number(d, c.a))
        return fail("swipe wants up, down, left, right or degrees, not \"" + d + "\"");
    } else if (cmd == "key") {
      c.kind = Kind::Key;
      if (!wantArgs(1, 1, "key up|down|left|right|back")) return r;
      const std::string& k = w[1];
      if (k == "up")
        c.key = engine::Key::Up;
      else if (k == "down")
        c.key = engine::Key::Down;
      else if (k == "left")
        c.key = engine::Key::Left;
      else if (k == "right")
        c.key = engine::Key::Right;
      else if (k == "back")
        c.key = engine::Key::Back;
      else
        return fail("key wants up, down, left, right or back, not \"" + k + "\"");
    } else if (cmd == "pinch") {
      c.kind = Kind::Pinch;
      if (!wantArgs(1, 1, "pinch FACTOR")) return r;
      // A factor of 1 or less is fine as long as it stays above zero.
      if (!number(w[1], c.a) || c.a <= 0)
        return fail("pinch wants a factor above 0, not \"" + w[1] + "\"");
    } else if (cmd == "pan") {
      c.kind = Kind::Pan;
      if (!wantArgs(2, 2, "pan DX DY")) return r;
      if (!number(w[1], c.a) || !number(w[2], c.b)) return fail("pan wants two numbers of pixels");
    } else if (cmd == "expect") {
      c.kind = Kind::Expect;
      if (!wantArgs(1, 1, "expect NAME")) return r;
      c.name = w[1];
    } else if (cmd == "screenshot") {
      c.kind = Kind::Screenshot;
      if (args == 0) return fail("usage: screenshot PATH");
      c.name = rest;  // a path may hold spaces
    } else if (cmd == "quit") {
      c.kind = Kind::Quit;
      if (!wantArgs(0, 0, "quit")) return r;
    } else {
      return fail("unknown command \"" + cmd + "\"");
    }
    r.commands.push_back(std::move(c));
  }
  return r;
}

}  // namespace app
