// Saves progress through the game's own save path, in a loop, until killed:
// the two contents of SaveContents.h in turn. Usage: power_save_loop DATA_DIR
// Writes "saving\n" to its output when the loop begins and one "." after each
// save, so the test can count whole saves, however slow the machine is.
#include <cstdio>

#include "data/GameHelper.h"
#include "engine/services/Resources.h"
#include "tests/power/helper/SaveContents.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: power_save_loop DATA_DIR\n");
    return 2;
  }
  engine::Resources::setDataFolder(argv[1]);
  GameHelper::LoadGameData();  // what the game does at start
  // Tell the test the saving begins now, so its kills land inside the loop
  // however slowly this program started.
  std::fputs("saving\n", stdout);
  std::fflush(stdout);
  for (unsigned long i = 0;; ++i) {
    GameHelper::gameData() = SaveContents(i % 2 == 0);
    if (!GameHelper::Save()) {
      std::fprintf(stderr, "power_save_loop: save failed\n");
      return 1;
    }
    std::fputc('.', stdout);
    std::fflush(stdout);
  }
}
