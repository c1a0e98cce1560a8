#pragma once

#include <string>
#include <string_view>

#include "engine/values/enum.h"

namespace zv {

ZV_ENUM(HashType, MD5, SHA_256, SHA_512);

/// Digests of text, in lower-case hexadecimal.
class HashService {
 public:
  static std::string Hash(std::string_view text) { return Hash(HashType::SHA_256, text); }
  static std::string Hash(HashType type, std::string_view text);
};

}  // namespace zv
