#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/values/bytes.h"

namespace zv {

/// A text-to-text cipher under a secret and a salt.
class EncryptAlgorithm {
 public:
  virtual ~EncryptAlgorithm() = default;

  virtual std::string Encrypt(std::string_view text) = 0;
  /// Nothing when an integrity tag does not match; every other failure throws.
  virtual std::optional<std::string> Decrypt(std::string_view cipherText) = 0;
};

/// AES-128 in CBC mode, as Base64. Each operation draws the next key and IV from one PBKDF2 stream, so the n-th
/// encryption of one object is undone by the n-th operation of another.
class AesCbcAlgorithm final : public EncryptAlgorithm {
 public:
  static constexpr int KEY_ITERATIONS = 100;

  AesCbcAlgorithm(std::string_view secret, std::string_view salt);

  std::string Encrypt(std::string_view text) override;
  std::optional<std::string> Decrypt(std::string_view cipherText) override;

 private:
  Bytes RunWithNextKey(Bytes (*cipher)(ByteView key, ByteView iv, ByteView input), ByteView input);

  Bytes _secret;
  Bytes _salt;
  size_t _drawn = 0;
};

/// The SHA-256 of the plain text, a dot, and then what `AesCbcAlgorithm` makes of it.
class AesCbcSha256Algorithm final : public EncryptAlgorithm {
 public:
  static constexpr char DELIMITER = '.';

  AesCbcSha256Algorithm(std::string_view secret, std::string_view salt) : _aes(secret, salt) {}

  std::string Encrypt(std::string_view text) override;
  std::optional<std::string> Decrypt(std::string_view cipherText) override;

 private:
  AesCbcAlgorithm _aes;
};

}  // namespace zv
