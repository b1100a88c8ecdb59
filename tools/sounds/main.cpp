// trailmaze-sounds: writes the game's sound clips as WAV files.
//   trailmaze-sounds OUT_DIR [NAME...]
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>

#include "Sounds.h"

// Exit codes: 0 for success or help, 1 when the folder or a file cannot be written, 2 for missing
// arguments or when no name matched.
int main(int argc, char** argv) {
  if (argc < 2 || std::strcmp(argv[1], "--help") == 0) {
    std::fprintf(argc < 2 ? stderr : stdout,
                 "usage: trailmaze-sounds OUT_DIR [NAME...]\n"
                 "Writes the game's sound clips (22.05 kHz mono 16-bit WAV) into OUT_DIR.\n");
    return argc < 2 ? 2 : 0;
  }
  const std::filesystem::path out = argv[1];
  std::error_code ec;
  std::filesystem::create_directories(out, ec);
  // The folder test decides, not ec, so an output folder that already exists is accepted.
  if (!std::filesystem::is_directory(out)) {
    std::fprintf(stderr, "trailmaze-sounds: cannot create the folder %s\n", out.c_str());
    return 1;
  }
  int written = 0;
  for (const synth::Clip& c : synth::clips()) {
    // With no names after OUT_DIR argc is 2 and each clip is wanted; otherwise a clip needs an
    // exact match with one of the names, given without .wav.
    bool wanted = argc == 2;
    for (int i = 2; i < argc; ++i) wanted |= c.name == argv[i];
    if (!wanted) continue;
    const std::string path = (out / (c.name + ".wav")).string();
    const synth::Buffer b = c.make();
    if (!synth::writeWav(path, b)) {
      std::fprintf(stderr, "trailmaze-sounds: cannot write %s\n", path.c_str());
      return 1;
    }
    std::printf("%-18s %6.2f s\n", c.name.c_str(), static_cast<double>(b.size()) / synth::kRate);
    ++written;
  }
  if (written == 0) {
    std::fprintf(stderr, "trailmaze-sounds: no clip of that name\n");
    return 2;
  }
  return 0;
}
