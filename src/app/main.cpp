// trailmaze: the game. See `trailmaze --help` for the command line.
#include <string>
#include <vector>

#include "app/desktop/Program.h"

int main(int argc, char** argv) {
  return app::runProgram(std::vector<std::string>(argv + 1, argv + argc), app::ProgramInfo{});
}
