/*
 * Picks a compression algorithm by type and passes the text through it, making a new algorithm
 * object for each call.
 */
#include "playerdata/toolkit/compress_service.h"

#include <memory>
#include <stdexcept>

#include "playerdata/toolkit/compress_algorithm.h"

namespace zv {
namespace {

std::unique_ptr<CompressAlgorithm> CreateCompressAlgorithm(CompressType type) {
  if (type == CompressType::GZIP) return std::make_unique<GZipAlgorithm>();
  // Reached by a value that is not GZIP; a new type needs its own branch above.
  throw std::invalid_argument(fmt::format("There is no CompressType {}", type));
}

}  // namespace

std::string CompressService::Compress(CompressType type, std::string_view text) {
  return CreateCompressAlgorithm(type)->Compress(text);
}

std::string CompressService::Decompress(CompressType type, std::string_view base64) {
  return CreateCompressAlgorithm(type)->Decompress(base64);
}

}  // namespace zv
