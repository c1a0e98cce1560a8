/*
 * Computes a keyed digest of a text and returns it as hexadecimal. The type selects only the
 * underlying hash, and the key is used as the bytes of its text, so a hexadecimal key is not
 * decoded.
 */
#include "playerdata/toolkit/hmac_service.h"

#include "engine/crypto/crypto.h"

namespace zv {
namespace {

DigestKind CreateHMacAlgorithm(HMacType type) {
  switch (type) {
    case HMacType::HMAC_MD5:
      return DigestKind::Md5;
    case HMacType::HMAC_SHA_256:
      return DigestKind::Sha256;
    case HMacType::HMAC_SHA_512:
      return DigestKind::Sha512;
  }
  throw std::invalid_argument(fmt::format("There is no HMacType {}", type));
}

}  // namespace

std::string HMacService::HMac(HMacType type, std::string_view key, std::string_view text) {
  return ToHex(KeyedDigest(CreateHMacAlgorithm(type), AsBytes(key), AsBytes(text)));
}

}  // namespace zv
