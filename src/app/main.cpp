#include <cstdio>
#include <cstring>

#include "build_config.h"

int main(int argc, char** argv) {
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--version") == 0) {
      std::printf("trailmaze %s\n", TM_VERSION);
      return 0;
    }
  }
  std::printf("Trail Maze %s\n", TM_VERSION);
  return 0;
}
