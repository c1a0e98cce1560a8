#pragma once

#include <string>
#include <string_view>

namespace zv {

/// Turns text into the Base64 of its compressed form, and back. Damaged input throws.
class CompressAlgorithm {
 public:
  virtual ~CompressAlgorithm() = default;

  virtual std::string Compress(std::string_view text) const = 0;
  virtual std::string Decompress(std::string_view base64) const = 0;
};

class GZipAlgorithm final : public CompressAlgorithm {
 public:
  std::string Compress(std::string_view text) const override;
  std::string Decompress(std::string_view base64) const override;
};

}  // namespace zv
