// trailmaze-dev: the game's developer screens (--scene NAME), or the game
// itself when none is named. Built beside the game, never shipped with it.
#include <string>
#include <vector>

#include "app/desktop/Program.h"
#include "dev/PlaceholderScreen.h"
#include "dev/RandomMazeScreen.h"
#include "engine/SceneManager.h"

namespace {

const app::ProgramInfo kDeveloperProgram{
    "trailmaze-dev",
    {{"random-maze", "a random rectangular maze to play, with hint and next buttons"},
     {"placeholder", "the program's old first screen: a walking maze and a start button"}}};

void openScene(engine::SceneManager& scenes, const std::string& scene) {
  if (scene == "random-maze") {
    scenes.registerScene(RandomMazeScreen::kSceneName,
                         [](engine::Scene&) { RandomMazeScreen::Build(); });
    scenes.load(RandomMazeScreen::kSceneName);
  } else if (scene == "placeholder") {
    scenes.registerScene("Placeholder", [](engine::Scene&) { dev::PlaceholderScreen::build(); });
    scenes.load("Placeholder");
  }
}

}  // namespace

int main(int argc, char** argv) {
  return app::runProgram(std::vector<std::string>(argv + 1, argv + argc), kDeveloperProgram,
                         openScene);
}
