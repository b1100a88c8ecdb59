#pragma once
// The save file's text cipher. Enciphered text is the Base64 of
//   16 bytes initialisation vector (fresh random bytes for every call)
//   + AES-128-CBC ciphertext with PKCS#7 padding of the UTF-8 clear text,
// so any standard AES-128-CBC implementation reads it, e.g.
//   base64 -d game.dat | tail -c +17 | openssl enc -d -aes-128-cbc -K <key hex> -iv <first 16 bytes
//   hex>

#include <optional>
#include <string>
#include <string_view>

class EncryptUtils {
 public:
  // The 16-byte key. Defaults to the build's key (CMake SAVE_CIPHER_KEY);
  // SetEncryptionKey replaces it for this process (tools, tests). Returns
  // false, changing nothing, unless the key is exactly 16 bytes.
  static const std::string& EncryptionKey();
  static bool SetEncryptionKey(std::string_view key);
  // The key as 32 lower-case hex digits (for the openssl command line).
  static std::string EncryptionKeyHex();

  // Enciphered, Base64-armoured text of clearText. Empty only if the system
  // gave no random bytes for the vector, which callers treat as a failure.
  static std::string Encrypt(std::string_view clearText);

  // The clear text back, or nothing when the text is not Base64, decodes to
  // fewer than 16 + 16 bytes or a ciphertext that is not whole blocks, or the
  // padding check fails (wrong key, damaged data). A leading UTF-8 byte-order
  // mark is dropped. *error (when given) says which.
  static std::optional<std::string> Decrypt(std::string_view cipherText,
                                            std::string* error = nullptr);
};
