// trailmaze-save: reads and writes the game's save file.
//   trailmaze-save decode FILE   prints the JSON held in a save file
//   trailmaze-save encode FILE   reads save JSON on standard input, writes FILE
// Bad input gives one line on standard error and exit status 2.

#include <cstdio>
#include <iostream>
#include <iterator>
#include <string>

#include "data/EncryptUtils.h"
#include "data/GameData.h"
#include "engine/services/Resources.h"

namespace {

constexpr const char* kUsage =
    "usage: trailmaze-save decode FILE   (print the JSON of a save file)\n"
    "       trailmaze-save encode FILE   (read save JSON on standard input, write FILE)\n";

int bad(const std::string& message) {
  std::fprintf(stderr, "trailmaze-save: %s\n", message.c_str());
  return 2;
}

int decode(const std::string& path) {
  // What the game reads as a save, and nothing else: no pipe, device or huge file.
  engine::ReadResult bytes = engine::Files::readRegular(path, GameDataType::kSaveFileLimit);
  if (!bytes) return bad(bytes.error);
  std::string why;
  auto clear = EncryptUtils::Decrypt(bytes.data, &why);
  if (!clear) return bad(path + ": cannot decipher: " + why);
  if (!GameDataType::GameData::FromJson(*clear, &why)) return bad(path + ": " + why);
  // The text as stored, so the tool shows exactly what the file holds.
  std::cout << *clear << '\n';
  return std::cout.good() ? 0 : 1;
}

int encode(const std::string& path) {
  std::string json((std::istreambuf_iterator<char>(std::cin)), std::istreambuf_iterator<char>());
  std::string why;
  auto data = GameDataType::GameData::FromJson(json, &why);
  if (!data) return bad("standard input: " + why);
  const std::string sealed = EncryptUtils::Encrypt(GameDataType::Serialize::ToJson(*data));
  if (sealed.empty()) {
    std::fprintf(stderr, "trailmaze-save: the system gave no random bytes for the cipher\n");
    return 1;
  }
  engine::WriteResult written = engine::Files::writeAtomic(path, sealed);
  if (!written) {
    std::fprintf(stderr, "trailmaze-save: %s\n", written.error.c_str());
    return 1;
  }
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc == 2 && (std::string(argv[1]) == "--help" || std::string(argv[1]) == "-h")) {
    std::fputs(kUsage, stdout);
    return 0;
  }
  if (argc != 3) return bad("expected: decode FILE or encode FILE (see --help)");
  const std::string command = argv[1];
  if (command == "decode") return decode(argv[2]);
  if (command == "encode") return encode(argv[2]);
  return bad("unknown command \"" + command + "\" (use decode or encode)");
}
