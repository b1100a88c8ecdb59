#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "data/MazeKind.h"
#include "engine/services/HouseAds.h"
#include "engine/services/Language.h"

namespace app {

// What the command line asks for.
struct Options {
  std::optional<std::string> dataDir;
  std::optional<std::string> assetsDir;
  int windowWidth = 540;
  int windowHeight = 1170;
  bool headless = false;
  std::optional<long> frames;
  std::optional<std::string> scriptPath;
  std::optional<engine::Language> language;
  bool offline = false;
  engine::AdsMode ads = engine::AdsMode::Normal;
  std::optional<std::uint64_t> seed;
  // A developer screen to open instead of the game (the developer program only).
  std::optional<std::string> scene;
  // A level to open at once (--level KIND N), as if tapped in the stage list.
  std::optional<MazeKind> levelKind;
  int levelNumber = 0;
  bool log = false;
  bool help = false;
  bool version = false;
};

struct ParsedCommandLine {
  Options options;
  std::string error;  // empty when the command line was good
};

// The program a command line is for: the game, or the developer program,
// which takes the game's options and opens one of its screens with --scene.
struct ProgramInfo {
  std::string name = "trailmaze";
  // What --scene may name, each with a few words on it; none: no --scene.
  std::vector<std::pair<std::string, std::string>> scenes;
};

// Reads the arguments after the program name. Both "--frames 30" and
// "--frames=30" are understood; a repeated option keeps its last value.
ParsedCommandLine parseCommandLine(const std::vector<std::string>& args,
                                   const ProgramInfo& program = {});

// The text of --help.
std::string usageText(const ProgramInfo& program = {});

}  // namespace app
