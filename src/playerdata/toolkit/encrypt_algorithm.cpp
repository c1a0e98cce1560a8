/*
 * Encrypts text with AES under keys derived from a secret and a salt, and in one variant puts a
 * hash of the plain text in front. Each object counts the key bytes it has used, so the order of
 * calls on it matters.
 */
#include "playerdata/toolkit/encrypt_algorithm.h"

#include "engine/crypto/crypto.h"
#include "engine/values/text.h"
#include "playerdata/toolkit/hash_service.h"

namespace zv {

AesCbcAlgorithm::AesCbcAlgorithm(std::string_view secret, std::string_view salt)
    : _secret(ToBytes(secret)), _salt(ToBytes(salt)) {}

std::string AesCbcAlgorithm::Encrypt(std::string_view text) {
  return ToBase64(RunWithNextKey(AesCbcEncrypt, AsBytes(text)));
}

std::optional<std::string> AesCbcAlgorithm::Decrypt(std::string_view cipherText) {
  return std::string(AsText(RunWithNextKey(AesCbcDecrypt, FromBase64(cipherText))));
}

Bytes AesCbcAlgorithm::RunWithNextKey(Bytes (*cipher)(ByteView, ByteView, ByteView), ByteView input) {
  constexpr size_t kKeySize = 16;
  // The first operation derives 32 bytes and uses them all; the second derives 64 and uses the
  // last 32, the first 16 as key and the rest as IV. Decryption moves the count on too.
  _drawn += kKeySize + kAesBlockSize;
  const Bytes stream = DeriveKeyBytes(DigestKind::Sha1, _secret, _salt, KEY_ITERATIONS, _drawn);
  const ByteView keyAndIv = ByteView(stream).last(kKeySize + kAesBlockSize);
  return cipher(keyAndIv.first(kKeySize), keyAndIv.last(kAesBlockSize), input);
}

std::string AesCbcSha256Algorithm::Encrypt(std::string_view text) {
  return HashService::Hash(text) + DELIMITER + _aes.Encrypt(text);
}

std::optional<std::string> AesCbcSha256Algorithm::Decrypt(std::string_view cipherText) {
  // Neither hexadecimal nor Base64 contains a dot, so the split falls exactly between hash and
  // cipher text.
  const std::vector<std::string> pieces = Split(cipherText, DELIMITER, EmptyParts::Drop);
  if (pieces.size() < 2) throw std::invalid_argument("The cipher text has no tag");
  std::string text = _aes.Decrypt(pieces[1]).value();
  if (HashService::Hash(text) != pieces[0]) return std::nullopt;
  return text;
}

}  // namespace zv
