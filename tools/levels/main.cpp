// trailmaze-levels: makes, checks and measures the game's shipped levels.
//
//   trailmaze-levels generate [--seed S] --out DIR   write all 600 levels, pictures and game.json
//   trailmaze-levels check DIR                      check every level under DIR/mazes
//   trailmaze-levels stats DIR [--csv FILE]         difficulty curve per kind and level
//
// Exit status: 0 fine, 1 problems found (or files not written), 2 bad arguments.
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "levels/lib/Checker.h"
#include "levels/lib/GameLevels.h"
#include "levels/lib/Generator.h"
#include "levels/lib/LevelFiles.h"
#include "levels/lib/Schedule.h"

namespace fs = std::filesystem;
using namespace levels;

namespace {

// The order matters: readAll returns its reports in this order, and stats names the kind of all[k]
// through kKinds[k].
constexpr MazeKind kKinds[] = {MazeKind::Grid, MazeKind::Hex, MazeKind::Circular};

// Returns the bad-arguments status so that callers can return the call itself. An empty complaint
// prints the usage text alone.
int usage(const std::string& complaint) {
  if (!complaint.empty()) std::cerr << "trailmaze-levels: " << complaint << "\n";
  std::cerr << "usage:\n"
               "  trailmaze-levels generate [--seed S] --out DIR\n"
               "  trailmaze-levels check DIR\n"
               "  trailmaze-levels stats DIR [--csv FILE]\n";
  return 2;
}

bool writeFile(const fs::path& path, const std::string& text) {
  std::error_code ec;
  // The error code is left unread on purpose of the flow below: a folder that could not be made
  // shows up as a file that cannot be opened. A bare file name has an empty parent path, and that
  // error does no harm either.
  fs::create_directories(path.parent_path(), ec);
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << text;
  // Closing before the test flushes the buffer, so a write that fails only at the end, as on a
  // full disk, is reported too.
  out.close();
  if (!out) {
    std::cerr << "trailmaze-levels: cannot write " << path.string() << "\n";
    return false;
  }
  return true;
}

// Makes one kind completely before writing any of its files. A failure stops the run with status 1
// and leaves the files already written in place.
int generate(std::uint64_t seed, const fs::path& out) {
  Generator gen(seed);
  for (MazeKind kind : kKinds) {
    std::vector<Level> lv;
    try {
      lv = gen.makeKind(kind);
    } catch (const std::exception& e) {
      std::cerr << "trailmaze-levels: " << e.what() << "\n";
      return 1;
    }
    int byMethod[4] = {0, 0, 0, 0};
    // The method's numeric value is the index, so the labels in the printed line must keep the
    // order of the enum, and a fifth method would need a larger array.
    for (const auto& level : lv) ++byMethod[static_cast<int>(level.recipe.method)];
    std::printf(
        "%-9s %3d backtracker, %3d prim, %3d kruskal, %3d growing tree; last level %d swipes\n",
        CategoryOf(kind), byMethod[0], byMethod[1], byMethod[2], byMethod[3], lv.back().swipes);
    for (const auto& level : lv) {
      if (!writeFile(out / (levelResource(kind, level.index) + ".json"), levelJson(level)))
        return 1;
      if (!writeFile(out / (pictureResource(kind, level.index) + ".svg"),
                     boardSvg(*level.board, level.maze)))
        return 1;
    }
  }
  // Written last, so a run that stopped on a level does not get this far.
  if (!writeFile(out / "game.json", firstRunSave())) return 1;
  std::cout << "wrote 600 levels, their pictures and game.json to " << out.string() << "\n";
  return 0;
}

// Reads and checks every level under dir; returns the reports per kind.
std::vector<std::vector<LevelReport>> readAll(const fs::path& dir, std::vector<Problem>& problems) {
  std::vector<std::vector<LevelReport>> all;
  for (MazeKind kind : kKinds) {
    std::vector<LevelReport> reports;
    std::vector<std::string> files;
    for (int i = 0; i < kLevelsPerKind; ++i) {
      const std::string file = levelResource(kind, i) + ".json";
      const fs::path path = dir / file;
      files.push_back(file);
      std::string error;
      const auto listing = readLevelFile(kind, path.string(), error);
      if (!listing) {
        // An unreadable level becomes a problem instead of ending the pass. The blank report fills
        // its slot, so that reports[i] and files[i] both still belong to level i when checkCurve
        // gets them.
        problems.push_back({file, "", error});
        reports.push_back({});
        continue;
      }
      reports.push_back(checkLevel(*listing, i, file, problems));
      // The picture must show exactly the walls that stand.
      const std::string picture = pictureResource(kind, i) + ".svg";
      std::ifstream in(dir / picture, std::ios::binary);
      if (!in) {
        problems.push_back({file, "", "its board picture " + picture + " is missing"});
      } else if (reports.back().usable) {
        std::ostringstream text;
        text << in.rdbuf();
        if (text.str() != reports.back().picture)
          problems.push_back(
              {file, "", "its board picture " + picture + " does not show the level's walls"});
      }
    }
    // Runs once all levels of the kind are in, since it looks at the reports together.
    checkCurve(reports, files, problems);
    all.push_back(std::move(reports));
  }
  return all;
}

int check(const fs::path& dir) {
  if (!fs::is_directory(dir / "mazes")) {
    std::cerr << "trailmaze-levels: " << dir.string() << " holds no mazes/ folder\n";
    return 2;
  }
  std::vector<Problem> problems;
  // Only the problems matter here; the reports are dropped.
  readAll(dir, problems);
  for (const auto& p : checkFirstRunSave((dir / "game.json").string()))
    problems.push_back({"game.json", "", p});
  for (const auto& p : problems)
    std::cout << p.file << (p.where.empty() ? "" : ": " + p.where) << ": " << p.what << "\n";
  if (!problems.empty()) {
    std::cout << problems.size() << " problem" << (problems.size() > 1 ? "s" : "") << " found\n";
    return 1;
  }
  std::cout << "all 600 levels are sound\n";
  return 0;
}

int stats(const fs::path& dir, const std::string& csvPath) {
  if (!fs::is_directory(dir / "mazes")) {
    std::cerr << "trailmaze-levels: " << dir.string() << " holds no mazes/ folder\n";
    return 2;
  }
  std::vector<Problem> problems;
  // Problems do not stop the table: usable levels are still printed, and the status becomes 1 at
  // the end.
  const auto all = readAll(dir, problems);
  std::ostringstream csv;
  csv << "kind,level,size_x,size_y,cells,dead_ends,branch_cells,route_cells,swipes,target_sec,"
         "three_star_sec,"
         "swipe_sec\n";
  std::printf("%-9s %5s %7s %6s %5s %6s %6s %6s %7s %7s %7s\n", "kind", "level", "size", "cells",
              "dead", "branch", "route", "swipes", "target", "3-star", "swiping");
  for (std::size_t k = 0; k < all.size(); ++k) {
    for (const auto& r : all[k]) {
      if (!r.usable) continue;
      // A target of 18 s gives 6.0 s for three stars; a route of 4 swipes takes 4.8 s and fits.
      const double three = r.targetSec / 3.0, swiping = r.swipes * kSecondsPerSwipe;
      char line[200];
      std::snprintf(line, sizeof line, "%s,%d,%d,%d,%d,%d,%d,%d,%d,%d,%.1f,%.1f\n",
                    CategoryOf(kKinds[k]), r.index, r.sizeX, r.sizeY, r.cells, r.deadEnds,
                    r.branchCells, r.routeCells, r.swipes, r.targetSec, three, swiping);
      csv << line;
      const std::string size = std::to_string(r.sizeX) + "x" + std::to_string(r.sizeY);
      std::printf("%-9s %5d %7s %6d %5d %6d %6d %6d %6ds %6.1fs %6.1fs\n", CategoryOf(kKinds[k]),
                  r.index, size.c_str(), r.cells, r.deadEnds, r.branchCells, r.routeCells, r.swipes,
                  r.targetSec, three, swiping);
    }
  }
  // A path of "-" prints the CSV to standard output after the table instead of writing a file.
  if (!csvPath.empty()) {
    if (csvPath == "-")
      std::cout << csv.str();
    else if (!writeFile(csvPath, csv.str()))
      return 1;
  }
  if (!problems.empty()) {
    // Goes to standard error, so the note stays out of a redirected table or CSV.
    std::cerr << problems.size() << " problem(s) found; run check for details\n";
    return 1;
  }
  return 0;
}

// Accepts plain decimal digits only, and leaves out unchanged on failure. The largest 64-bit
// value, 18446744073709551615, has 20 digits, which sets the length limit.
bool parseSeed(const std::string& s, std::uint64_t& out) {
  if (s.empty() || s.size() > 20) return false;
  for (char c : s)
    if (c < '0' || c > '9') return false;
  // The digit test above already turns away signs and spaces, which strtoull would accept. Twenty
  // nines pass the length test but overflow, and only errno tells; it must be cleared first
  // because strtoull does not reset it.
  errno = 0;
  char* end = nullptr;
  const unsigned long long v = std::strtoull(s.c_str(), &end, 10);
  if (errno != 0 || *end != '\0') return false;
  out = v;
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  if (args.empty()) return usage("");
  const std::string cmd = args[0];
  if (cmd == "generate") {
    std::uint64_t seed = kDefaultSeed;
    std::string out;
    for (std::size_t i = 1; i < args.size(); ++i) {
      // An option given as the last word has no value, fails this test and ends up as an unknown
      // argument. A repeated option overrides the earlier one.
      if (args[i] == "--seed" && i + 1 < args.size()) {
        // The increment moves i on to the value, so the complaint below quotes the value and not
        // the option.
        if (!parseSeed(args[++i], seed))
          return usage("--seed takes a whole number, not \"" + args[i] + "\"");
      } else if (args[i] == "--out" && i + 1 < args.size()) {
        out = args[++i];
      } else {
        return usage("unknown argument \"" + args[i] + "\"");
      }
    }
    if (out.empty()) return usage("generate needs --out DIR");
    return generate(seed, out);
  }
  if (cmd == "check") {
    // The count includes the command word itself, so 2 means exactly one folder.
    if (args.size() != 2) return usage("check takes one folder");
    return check(args[1]);
  }
  if (cmd == "stats") {
    std::string dir, csv;
    // The folder and --csv may come in either order. The first word without a leading "--" is the
    // folder; a second one is refused as unknown.
    for (std::size_t i = 1; i < args.size(); ++i) {
      if (args[i] == "--csv" && i + 1 < args.size())
        csv = args[++i];
      else if (dir.empty() && args[i].rfind("--", 0) != 0)
        dir = args[i];
      else
        return usage("unknown argument \"" + args[i] + "\"");
    }
    if (dir.empty()) return usage("stats takes a folder");
    return stats(dir, csv);
  }
  // Asked-for help drops the status 2 that usage returns and counts as success, unlike a call with
  // no arguments.
  if (cmd == "--help" || cmd == "-h" || cmd == "help") {
    usage("");
    return 0;
  }
  return usage("unknown command \"" + cmd + "\"");
}
