/*
 * Packs text as GZip bytes inside Base64, and unpacks by undoing the two steps in reverse order.
 */
#include "playerdata/toolkit/compress_algorithm.h"

#include "engine/crypto/compression.h"

namespace zv {

std::string GZipAlgorithm::Compress(std::string_view text) const { return ToBase64(GZipCompress(AsBytes(text))); }

std::string GZipAlgorithm::Decompress(std::string_view base64) const {
  return std::string(AsText(GZipDecompress(FromBase64(base64))));
}

}  // namespace zv
