#include "app/desktop/Program.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>

#include "app/App.h"
#include "app/Script.h"
#include "build_config.h"
#include "engine/sdl/SdlBackend.h"
#include "engine/sdl/SdlLibraries.h"

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace app {

int runProgram(const std::vector<std::string>& args, const ProgramInfo& program,
               const SceneOpener& openScene) {
#if defined(__GLIBC__)
  // Pictures, texts and frame buffers are big blocks made and freed while
  // playing. A fixed threshold keeps them in their own mappings, handed back
  // to the system when freed; glibc would otherwise raise the threshold after
  // the first such free and keep later ones in the heap, which does not shrink.
  mallopt(M_MMAP_THRESHOLD, 128 * 1024);
#endif
  const char* name = program.name.c_str();
  auto badArguments = [name](const std::string& message) {
    std::fprintf(stderr, "%s: %s\nTry '%s --help'.\n", name, message.c_str(), name);
    return 2;
  };
  const ParsedCommandLine cl = parseCommandLine(args, program);
  if (!cl.error.empty()) return badArguments(cl.error);
  const Options& o = cl.options;
  if (o.help) {
    std::fputs(usageText(program).c_str(), stdout);
    return 0;
  }
  if (o.version) {
    std::printf("%s %s\n", name, TM_VERSION);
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

  std::vector<ScriptCommand> script;
  if (o.scriptPath) {
    // A folder opens like a file here but reads as nothing: refused the same.
    std::ifstream in(*o.scriptPath, std::ios::binary);
    if (!in || std::filesystem::is_directory(*o.scriptPath, ec))
      return badArguments("cannot read the script " + *o.scriptPath);
    std::ostringstream text;
    text << in.rdbuf();
    if (in.bad()) return badArguments("cannot read the script " + *o.scriptPath);
    ParsedScript parsed = parseScript(text.str());
    if (parsed.errorLine) {
      std::fprintf(stderr, "%s: %s:%d: %s\n", name, o.scriptPath->c_str(), parsed.errorLine,
                   parsed.error.c_str());
      return 2;
    }
    // A script with nothing to do would leave a headless run going for ever.
    if (parsed.commands.empty())
      return badArguments("the script " + *o.scriptPath + " holds no commands");
    script = std::move(parsed.commands);
  }

  App game(o, std::move(script), std::make_unique<engine::sdl::SdlBackend>());
  if (o.scene && openScene)
    game.openInstead(
        [&openScene, scene = *o.scene](engine::SceneManager& s) { openScene(s, scene); });
  return game.run();
}

}  // namespace app
