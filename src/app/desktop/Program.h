#pragma once
// What a program of the game does from its command line to its exit status:
// the game's main and the developer program's main are this, with their own
// names and screens.
#include <functional>
#include <string>
#include <vector>

#include "app/CommandLine.h"

namespace engine {
class SceneManager;
}

namespace app {

// Makes and loads the screen set of a developer screen named by --scene.
using SceneOpener = std::function<void(engine::SceneManager&, const std::string& scene)>;

// Reads the arguments after the program name, then plays: the game, or the
// screen `openScene` makes for --scene. Returns the exit status.
int runProgram(const std::vector<std::string>& args, const ProgramInfo& program,
               const SceneOpener& openScene = {});

}  // namespace app
