/*
 * Turns the argument words into an Options value or a single error message, and builds the help
 * text that describes the same options. parseCommandLine walks the words once from left to right;
 * its small lambdas share the loop index, so taking a value also moves the walk past that word.
 * The first bad word ends the parse, and the caller must look at the error before using the
 * options. Both functions go by the program's scene list, so --scene is neither listed nor
 * accepted when that list is empty.
 */
#include "app/CommandLine.h"

#include <charconv>

namespace app {

namespace {

// Succeeds only if the number uses up the whole string: "30" passes, while "30x", " 30" and "+30"
// fail, as does a number too large for T. After a failure out may still have changed ("30x" leaves
// 30 in it), so callers must go by the result.
template <typename T>
bool parseWhole(const std::string& s, T& out) {
  if (s.empty()) return false;
  const char* end = s.data() + s.size();
  auto [p, ec] = std::from_chars(s.data(), end, out);
  return ec == std::errc() && p == end;
}

// Splits at the first x of either case: "540x1170" gives 540 and 1170. In "540x1170x2" the second
// half is "1170x2", which parseWhole refuses. Signs and sizes are not judged here, so "-5x9"
// passes and is left to the caller's range check.
bool parseWindow(const std::string& s, int& w, int& h) {
  const auto x = s.find_first_of("xX");
  if (x == std::string::npos) return false;
  return parseWhole(s.substr(0, x), w) && parseWhole(s.substr(x + 1), h);
}

}  // namespace

std::string usageText(const ProgramInfo& program) {
  const bool scenes = !program.scenes.empty();
  // "Usage: " and the space after the name make 8 columns, so with the 9 letters of "trailmaze"
  // the following lines start at column 17, under the first bracket.
  const std::string indent(program.name.size() + 8, ' ');
  std::string text = "Usage: " + program.name +
                     " [--data-dir DIR] [--assets DIR] [--window WxH] [--headless]\n" + indent +
                     "[--frames N] [--script FILE] [--lang ko|en|ja] [--offline]\n" + indent +
                     "[--ads MODE] [--seed N] [--log] [--level KIND N]" +
                     (scenes ? " [--scene NAME]" : "") + "\n" + indent + "[--help] [--version]\n";
  text += scenes ? "Developer screens of the maze puzzle game, and the game itself.\n"
                 : "A maze puzzle game: swipe the token along the corridors to the target.\n";
  text +=
      "\n"
      "  --data-dir DIR     keep the save file in DIR (default: the system's app data folder)\n"
      "  --assets DIR       read the game's data from DIR (default: next to the program)\n"
      "  --window WxH       window size in points (default 540x1170)\n"
      "  --headless         no window: offscreen drawing, no sound, fixed 1/60 s frames\n"
      "                     run as fast as possible\n"
      "  --frames N         quit after N frames\n"
      "  --script FILE      run the commands of FILE, one a frame (see below)\n"
      "  --lang ko|en|ja    language of the texts (default: the device's)\n"
      "  --offline          behave as if there were no internet connection\n"
      "  --ads MODE         advertisements: normal, instant (complete at once) or none\n"
      "  --seed N           make every random choice repeatable\n"
      "  --log              write the diagnostic log to standard error\n"
      "  --level KIND N     open level N (1 to 200) of KIND (grid, hex or circular) at once\n";
  if (scenes) {
    text += "  --scene NAME       open a developer screen instead of the game:\n";
    for (const auto& [name, about] : program.scenes)
      text.append("                       ").append(name).append(": ").append(about).append("\n");
  }
  text +=
      "  --help             show this text and quit\n"
      "  --version          show the version and quit\n"
      "\n"
      "Script commands (# starts a comment):\n"
      "  wait SECONDS            waitfor NAME [TIMEOUT]     tap NAME | tap X Y\n"
      "  swipe up|down|left|right|DEGREES                   key up|down|left|right|back\n"
      "  pinch FACTOR            pan DX DY                  background SECONDS\n"
      "  expect NAME             screenshot PATH            quit\n"
      "\n"
      "An option's value may also follow an equals sign (--frames=30); a value that\n"
      "begins with -- can only be given that way (--data-dir=--saves).\n"
      "\n"
      "Exit status: 0 normal end, 2 bad arguments or script line,\n"
      "3 a waitfor timed out or an expect failed.\n";
  return text;
}

ParsedCommandLine parseCommandLine(const std::vector<std::string>& args,
                                   const ProgramInfo& program) {
  ParsedCommandLine r;
  Options& o = r.options;
  // Returns a copy of the result so far, so options read before the bad word are still filled in
  // beside the error.
  auto fail = [&](std::string msg) {
    r.error = std::move(msg);
    return r;
  };
  for (size_t i = 0; i < args.size(); ++i) {
    std::string opt = args[i];
    std::optional<std::string> inlineValue;
    if (opt.rfind("--", 0) == 0) {
      const auto eq = opt.find('=');
      // Only the first equals sign splits the word, so "--data-dir=a=b" gives the value "a=b".
      if (eq != std::string::npos) {
        inlineValue = opt.substr(eq + 1);
        opt = opt.substr(0, eq);
      }
    } else {
      return fail("unexpected argument \"" + opt + "\"");
    }
    auto flag = [&](bool& target) {
      // Even an empty inline value counts: "--log=" is refused like "--log=1".
      if (inlineValue) return false;
      target = true;
      return true;
    };
    // The next word as a value. A word that is itself an option ("--frames") is
    // refused rather than taken, so "--data-dir --frames 2" does not make a
    // folder named "--frames"; such a value can still be given as
    // "--data-dir=--frames".
    auto nextWord = [&](std::string& out) -> std::string {
      if (i + 1 >= args.size()) return opt + " needs a value";
      if (args[i + 1].rfind("--", 0) == 0)
        return opt + " needs a value, but \"" + args[i + 1] + "\" is an option";
      // Moves the outer loop's index too, so the value is not read again as an option.
      out = args[++i];
      return {};
    };
    std::string value;
    auto needValue = [&]() -> std::string {
      // An inline value wins and leaves the next word alone. It may be empty, as in "--frames=",
      // so each option has to check for that itself.
      if (inlineValue) {
        value = *inlineValue;
        return {};
      }
      return nextWord(value);
    };

    if (opt == "--headless" || opt == "--offline" || opt == "--log" || opt == "--help" ||
        opt == "--version") {
      bool& target = opt == "--headless"  ? o.headless
                     : opt == "--offline" ? o.offline
                     : opt == "--log"     ? o.log
                     : opt == "--help"    ? o.help
                                          : o.version;
      if (!flag(target)) return fail(opt + " takes no value");
      // --help and --version do not end the walk: "--help --bogus" still comes back as an error.
      continue;
    }
    if (opt == "--level") {
      // Two values: the kind and the level number.
      std::string kind, number;
      if (const std::string missing = needValue(); !missing.empty()) return fail(missing);
      kind = value;
      // With no word left, number stays empty and the range check below reports it. When nextWord
      // refuses a word it has not moved i, so args[i + 1] is still the word to quote.
      // "--level=grid 5" works too, since only the kind can be inline.
      if (i + 1 < args.size() && !nextWord(number).empty())
        return fail("--level needs a level number, but \"" + args[i + 1] + "\" is an option");
      MazeKind k{};
      if (kind.empty() || !KindOfCategory(kind.c_str(), k))
        return fail(
            "--level wants grid, hex or circular and a level number, such as --level grid 1");
      int n = 0;
      if (!parseWhole(number, n) || n < 1 || n > 200)
        return fail("--level wants a level number from 1 to 200, not \"" + number + "\"");
      // Stored only after both values passed, so a kind that is set always comes with a number
      // from 1 to 200.
      o.levelKind = k;
      o.levelNumber = n;
      continue;
    }
    // Checked before a value is fetched, so a misspelt option is reported as unknown and not as
    // lacking a value.
    const bool known = opt == "--data-dir" || opt == "--assets" || opt == "--window" ||
                       opt == "--frames" || opt == "--script" || opt == "--lang" ||
                       opt == "--ads" || opt == "--seed" ||
                       (opt == "--scene" && !program.scenes.empty());
    if (!known) return fail("unknown option " + opt);
    if (const std::string missing = needValue(); !missing.empty()) return fail(missing);

    if (opt == "--data-dir" || opt == "--assets" || opt == "--script") {
      if (value.empty()) return fail(opt + " needs a non-empty value");
      (opt == "--data-dir" ? o.dataDir : opt == "--assets" ? o.assetsDir : o.scriptPath) = value;
    } else if (opt == "--window") {
      int w = 0, h = 0;
      if (!parseWindow(value, w, h))
        return fail("--window wants WIDTHxHEIGHT, such as 540x1170, not \"" + value + "\"");
      // Both bounds are allowed; this is also where negative sizes are turned away.
      if (w < 64 || h < 64 || w > 8192 || h > 8192)
        return fail("--window sizes must lie between 64 and 8192");
      o.windowWidth = w;
      o.windowHeight = h;
    } else if (opt == "--frames") {
      long n = 0;
      if (!parseWhole(value, n) || n < 1)
        return fail("--frames wants a whole number of at least 1, not \"" + value + "\"");
      o.frames = n;
    } else if (opt == "--lang") {
      o.language = engine::parseLanguage(value);
      if (!o.language) return fail("--lang wants ko, en or ja, not \"" + value + "\"");
    } else if (opt == "--ads") {
      const auto mode = engine::parseAdsMode(value);
      if (!mode) return fail("--ads wants normal, instant or none, not \"" + value + "\"");
      o.ads = *mode;
    } else if (opt == "--scene") {
      std::string names;
      bool known = false;
      for (const auto& [name, about] : program.scenes) {
        // The loop goes on after a match because names must hold the full list for the error, such
        // as "a or b" for two scenes.
        known = known || name == value;
        names += (names.empty() ? "" : " or ") + name;
      }
      if (!known) return fail("--scene wants " + names + ", not \"" + value.append("\""));
      o.scene = value;
    } else if (opt == "--seed") {
      // An unsigned type makes parseWhole refuse "-1" instead of wrapping it to a huge seed; 0 is
      // a valid seed.
      std::uint64_t n = 0;
      if (!parseWhole(value, n))
        return fail("--seed wants a whole number of 0 or more, not \"" + value + "\"");
      o.seed = n;
    }
  }
  return r;
}

}  // namespace app
