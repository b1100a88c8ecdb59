// trailmaze: the game. See `trailmaze --help` for the command line.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "app/App.h"
#include "app/CommandLine.h"
#include "app/Script.h"
#include "build_config.h"
#include "engine/sdl/SdlBackend.h"
#include "engine/sdl/SdlLibraries.h"

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace {

int badArguments(const std::string& message) {
  std::fprintf(stderr, "trailmaze: %s\nTry 'trailmaze --help'.\n", message.c_str());
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
#if defined(__GLIBC__)
  // Pictures, texts and frame buffers are big blocks made and freed while
  // playing. A fixed threshold keeps them in their own mappings, handed back
  // to the system when freed; glibc would otherwise raise the threshold after
  // the first such free and keep later ones in the heap, which does not shrink.
  mallopt(M_MMAP_THRESHOLD, 128 * 1024);
#endif
  const std::vector<std::string> args(argv + 1, argv + argc);
  const app::ParsedCommandLine cl = app::parseCommandLine(args);
  if (!cl.error.empty()) return badArguments(cl.error);
  const app::Options& o = cl.options;
  if (o.help) {
    std::fputs(app::usageText().c_str(), stdout);
    return 0;
  }
  if (o.version) {
    std::printf("trailmaze %s\n", TM_VERSION);
    return 0;
  }
  // The picture and text libraries load while the arguments are checked and
  // the window opens.
  engine::sdl::libraries::startOpening(engine::sdl::libraries::Library::Pictures);
  std::error_code ec;
  if (o.assetsDir && !std::filesystem::is_directory(*o.assetsDir, ec))
    return badArguments("--assets: there is no folder " + *o.assetsDir);
  if (o.dataDir && std::filesystem::exists(*o.dataDir, ec) &&
      !std::filesystem::is_directory(*o.dataDir, ec))
    return badArguments("--data-dir: " + *o.dataDir + " is a file, not a folder");

  std::vector<app::ScriptCommand> script;
  if (o.scriptPath) {
    std::ifstream in(*o.scriptPath, std::ios::binary);
    if (!in) return badArguments("cannot read the script " + *o.scriptPath);
    std::ostringstream text;
    text << in.rdbuf();
    app::ParsedScript parsed = app::parseScript(text.str());
    if (parsed.errorLine) {
      std::fprintf(stderr, "trailmaze: %s:%d: %s\n", o.scriptPath->c_str(), parsed.errorLine,
                   parsed.error.c_str());
      return 2;
    }
    script = std::move(parsed.commands);
  }

  app::App game(o, std::move(script), std::make_unique<engine::sdl::SdlBackend>());
  return game.run();
}
