#pragma once

#include <string>
#include <string_view>

#include "engine/values/enum.h"

namespace zv {

ZV_ENUM(CompressType, GZIP);

/// Compresses text to Base64 and back. Damaged input throws.
class CompressService {
 public:
  static std::string Compress(std::string_view text) { return Compress(CompressType::GZIP, text); }
  static std::string Compress(CompressType type, std::string_view text);
  static std::string Decompress(std::string_view base64) { return Decompress(CompressType::GZIP, base64); }
  static std::string Decompress(CompressType type, std::string_view base64);
};

}  // namespace zv
