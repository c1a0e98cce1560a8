#pragma once

#include <cstddef>
#include <stdexcept>

#include "engine/values/bytes.h"

namespace zv {

/// Compressed data is damaged, or holds more than it may.
class CompressionError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

/// Nothing is inflated beyond this size.
inline constexpr size_t kMaxDecompressedSize = size_t{64} << 20;

Bytes GZipCompress(ByteView plain);
Bytes GZipDecompress(ByteView compressed);

/// One raw LZ4 block, with no frame around it.
Bytes Lz4Compress(ByteView plain);
/// The block must hold exactly `plainSize` bytes.
Bytes Lz4Decompress(ByteView block, size_t plainSize);

}  // namespace zv
