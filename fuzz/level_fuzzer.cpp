// Feeds arbitrary bytes to the level readers the game opens a level with.
// The first byte picks the kind (grid, hex, circular); the rest is the file.
// A rejected file must say why; an accepted one must be a board the game can
// build in bounded memory, of an odd size when hexagonal, with the target
// away from the start.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "data/CircularMazeData.h"
#include "data/MazeData.h"

namespace {

void require(bool ok, const char* what) {
  if (!ok) {
    std::fprintf(stderr, "level_fuzzer: %s\n", what);
    std::abort();
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  const int kind = data[0] % 3;
  const std::string_view text(reinterpret_cast<const char*>(data + 1), size - 1);
  std::string error;
  if (kind < 2) {
    auto level = MazeDataType::MazeData::FromJson(text, &error);
    if (!level) {
      require(!error.empty(), "a rejected level file gave no reason");
      return 0;
    }
    const MazeKind mk = kind == 0 ? MazeKind::Grid : MazeKind::Hex;
    const std::string why = level->CheckPlayable(mk);
    if (why.empty()) {
      const auto& s = level->Levels[0].Size;
      const std::int64_t rows = mk == MazeKind::Hex ? s.X : s.Y;
      require(s.X >= 1 && rows >= 1, "a playable level holds no cell");
      require(s.X <= MazeDataType::kMaxSide && rows <= MazeDataType::kMaxSide,
              "a playable level is too large");
      require(mk == MazeKind::Grid || s.X % 2 == 1, "a playable hexagonal level has an even size");
      require(!(level->Levels[0].PlayerPos == level->Levels[0].TargetPos),
              "a playable level starts on its target");
    }
  } else {
    auto level = CircularMazeDataType::CircularMazeData::FromJson(text, &error);
    if (!level) {
      require(!error.empty(), "a rejected circular level file gave no reason");
      return 0;
    }
    const std::string why = level->CheckPlayable();
    if (why.empty()) {
      require(level->Levels[0].Size.X >= 1 &&
                  level->Levels[0].Size.X <= CircularMazeDataType::kMaxRings,
              "a playable circular level has too many rings");
      require(level->Levels[0].PlayerPos.Radius >= 2, "a playable circular level starts in ring 1");
      require(!(level->Levels[0].PlayerPos == level->Levels[0].TargetPos),
              "a playable circular level starts on its target");
    }
  }
  return 0;
}
