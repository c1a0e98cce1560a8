#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/values/enum.h"

namespace zv {

ZV_ENUM(EncryptionType, AES_CBC_SHA_256, AES_CBC);

/// Password-based encryption of text. Key and IV are derived, so the same input always gives the same cipher text.
class EncryptionService {
 public:
  static std::string Encrypt(std::string_view secret, std::string_view salt, std::string_view text) {
    return Encrypt(EncryptionType::AES_CBC, secret, salt, text);
  }
  static std::string Encrypt(EncryptionType type, std::string_view secret, std::string_view salt,
                             std::string_view text);

  static std::optional<std::string> Decrypt(std::string_view secret, std::string_view salt,
                                            std::string_view cipherText) {
    return Decrypt(EncryptionType::AES_CBC, secret, salt, cipherText);
  }
  /// Nothing when the integrity tag does not match; every other failure throws.
  static std::optional<std::string> Decrypt(EncryptionType type, std::string_view secret, std::string_view salt,
                                            std::string_view cipherText);
};

}  // namespace zv
