// Feeds arbitrary bytes to the save-file reader the game loads progress with.
// First byte 0: the rest is the file's bytes as found on disk (Base64, cipher,
// JSON). Otherwise the rest is clear JSON, enciphered with the game's key
// first, so the fuzzer reaches the record reader behind the cipher.
// A rejected save must say why; an accepted one must survive being written
// and read again unchanged, and read as the game reads it, hold only values
// the screens can show.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <limits>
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

  // As the game reads it: over the first-run data, with what the screens
  // show kept in range.
  auto played = GameDataType::GameData::FromEncryptJson(
      file, GameDataType::GameData::FirstRunDefaults(), &error);
  require(played.has_value(), "a save read alone failed over the first-run data");
  played->KeepInRange();
  require(played->Coin >= 0, "a negative coin total was kept");
  for (std::int32_t choice :
       {played->Settings.LineColor, played->Settings.EffectSound, played->Settings.Character})
    require(choice >= 0 && choice <= 2, "a settings choice out of range was kept");
  for (const char* kind : {"grid", "hex", "circular"}) {
    const auto it = played->Stages.find(kind);
    require(it != played->Stages.end(), "a maze kind went missing");
    const std::int32_t count = it->second.LevelCount();
    require(count >= 1 && count <= GameDataType::kLevelsPerKind, "a level count out of range");
    require(it->second.ClearedLevels() <= count, "more cleared levels than the kind holds");
  }
  const std::int32_t top = std::numeric_limits<std::int32_t>::max();
  require(GameDataType::AddCoins(played->Coin, 30) >= played->Coin &&
              GameDataType::AddCoins(top, 50) == top,
          "a coin sum wrapped round");
  return 0;
}
