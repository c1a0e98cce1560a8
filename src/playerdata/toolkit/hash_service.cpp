/*
 * Hashes the bytes of a text with the digest chosen by type and writes the result as hexadecimal,
 * so SHA_256 gives 64 characters and MD5 gives 32.
 */
#include "playerdata/toolkit/hash_service.h"

#include "engine/crypto/crypto.h"

namespace zv {
namespace {

DigestKind CreateHashAlgorithm(HashType type) {
  switch (type) {
    case HashType::MD5:
      return DigestKind::Md5;
    case HashType::SHA_256:
      return DigestKind::Sha256;
    case HashType::SHA_512:
      return DigestKind::Sha512;
  }
  throw std::invalid_argument(fmt::format("There is no HashType {}", type));
}

}  // namespace

std::string HashService::Hash(HashType type, std::string_view text) {
  return ToHex(Digest(CreateHashAlgorithm(type), AsBytes(text)));
}

}  // namespace zv
