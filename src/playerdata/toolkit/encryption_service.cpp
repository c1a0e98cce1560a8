/*
 * Encrypts or decrypts one text with the algorithm chosen by type. Each call makes a new algorithm
 * object, which starts at the beginning of its key stream. That is why a text encrypted in one
 * call can be decrypted in another with the same type, secret and salt, whatever calls came
 * between.
 */
#include "playerdata/toolkit/encryption_service.h"

#include <memory>
#include <stdexcept>

#include "playerdata/toolkit/encrypt_algorithm.h"

namespace zv {
namespace {

std::unique_ptr<EncryptAlgorithm> CreateEncryptAlgorithm(EncryptionType type, std::string_view secret,
                                                         std::string_view salt) {
  switch (type) {
    case EncryptionType::AES_CBC_SHA_256:
      return std::make_unique<AesCbcSha256Algorithm>(secret, salt);
    case EncryptionType::AES_CBC:
      return std::make_unique<AesCbcAlgorithm>(secret, salt);
  }
  // Only a value outside the cases above gets here, and it throws before any text is processed.
  throw std::invalid_argument(fmt::format("There is no EncryptionType {}", type));
}

}  // namespace

std::string EncryptionService::Encrypt(EncryptionType type, std::string_view secret, std::string_view salt,
                                       std::string_view text) {
  return CreateEncryptAlgorithm(type, secret, salt)->Encrypt(text);
}

std::optional<std::string> EncryptionService::Decrypt(EncryptionType type, std::string_view secret,
                                                      std::string_view salt, std::string_view cipherText) {
  return CreateEncryptAlgorithm(type, secret, salt)->Decrypt(cipherText);
}

}  // namespace zv
