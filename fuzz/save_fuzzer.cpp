// Feeds arbitrary bytes to the save-file reader the game loads progress with.
// First byte 0: the rest is the file's bytes as found on disk (Base64, cipher,
// JSON). Otherwise the rest is clear JSON, enciphered with the game's key
// first, so the fuzzer reaches the record reader behind the cipher.
// A rejected save must say why; an accepted one must survive being written
// and read again unchanged.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "data/EncryptUtils.h"
#include "data/GameData.h"

namespace {

void require(bool ok, const char* what) {
  if (!ok) {
    std::fprintf(stderr, "save_fuzzer: %s\n", what);
    std::abort();
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  const bool raw = data[0] == 0;
  const std::string_view rest(reinterpret_cast<const char*>(data + 1), size - 1);
  std::string file = raw ? std::string(rest) : EncryptUtils::Encrypt(rest);
  require(!file.empty() || raw, "the cipher gave nothing");

  std::string error;
  auto loaded = GameDataType::GameData::FromEncryptJson(file, &error);
  if (!loaded) {
    require(!error.empty(), "a rejected save gave no reason");
    return 0;
  }
  const std::string again = EncryptUtils::Encrypt(GameDataType::Serialize::ToJson(*loaded));
  std::string error2;
  auto reread = GameDataType::GameData::FromEncryptJson(again, &error2);
  require(reread.has_value(), "a save the game wrote could not be read back");
  require(*reread == *loaded, "a save changed when written and read back");
  return 0;
}
