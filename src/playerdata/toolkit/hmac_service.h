#pragma once

#include <string>
#include <string_view>

#include "engine/values/enum.h"

namespace zv {

ZV_ENUM(HMacType, HMAC_MD5, HMAC_SHA_256, HMAC_SHA_512);

/// Keyed digests of text, in lower-case hexadecimal.
class HMacService {
 public:
  static std::string HMac(std::string_view key, std::string_view text) {
    return HMac(HMacType::HMAC_SHA_256, key, text);
  }
  static std::string HMac(HMacType type, std::string_view key, std::string_view text);
};

}  // namespace zv
