/*
 * Packs and unpacks bytes as GZip or as bare LZ4 blocks, and reports failures as
 * `CompressionError`. GZip data marks its own end and is inflated chunk by chunk, whereas an LZ4
 * block does not record its plain size, so the caller has to keep that and pass it to
 * `Lz4Decompress`. Both decompressors refuse output above `kMaxDecompressedSize`.
 */
#include "engine/crypto/compression.h"

#include <array>
#include <memory>

#define ZLIB_CONST
#include <lz4.h>
#include <zlib.h>

namespace zv {
namespace {

/// Adding 16 to the window size asks zlib for the GZip container.
constexpr int kGZipWindowBits = MAX_WBITS + 16;
constexpr int kMemoryLevel = 8;
constexpr size_t kChunkSize = 16 << 10;
/// No byte of an LZ4 block stands for more than this many plain ones.
constexpr size_t kBestLz4Ratio = 255;

/// Ends the stream on every way out.
using StreamGuard = std::unique_ptr<z_stream, int (*)(z_stream*)>;

// The fields not named here become null or zero, which makes zlib use its own allocator.
z_stream StreamOver(ByteView input) { return {.next_in = input.data(), .avail_in = static_cast<uInt>(input.size())}; }

}  // namespace

Bytes GZipCompress(ByteView plain) {
  z_stream stream = StreamOver(plain);
  const int started =
      deflateInit2(&stream, Z_DEFAULT_COMPRESSION, Z_DEFLATED, kGZipWindowBits, kMemoryLevel, Z_DEFAULT_STRATEGY);
  const StreamGuard guard(&stream, deflateEnd);
  // `deflateBound` gives the worst-case size, so a single `deflate` call can finish the stream;
  // the buffer is cut to the real length afterwards.
  Bytes compressed(deflateBound(&stream, plain.size()));
  stream.next_out = compressed.data();
  stream.avail_out = static_cast<uInt>(compressed.size());
  if (started != Z_OK || deflate(&stream, Z_FINISH) != Z_STREAM_END) throw CompressionError("GZip compression failed");
  compressed.resize(stream.total_out);
  return compressed;
}

Bytes GZipDecompress(ByteView compressed) {
  z_stream stream = StreamOver(compressed);
  int status = inflateInit2(&stream, kGZipWindowBits);
  const StreamGuard guard(&stream, inflateEnd);
  Bytes plain;
  std::array<uint8_t, kChunkSize> chunk;
  // A failed start skips the loop and reaches the throw below it. Input that is cut short ends the
  // loop too, because `inflate` returns an error once it can make no progress.
  while (status == Z_OK) {
    stream.next_out = chunk.data();
    stream.avail_out = chunk.size();
    status = inflate(&stream, Z_NO_FLUSH);
    // Tested after each chunk and before the append, so `plain` never grows past the limit.
    if (stream.total_out > kMaxDecompressedSize) throw CompressionError("The GZip data holds too much");
    plain.insert(plain.end(), chunk.data(), stream.next_out);
  }
  if (status != Z_STREAM_END) throw CompressionError("The GZip data is damaged or cut short");
  return plain;
}

Bytes Lz4Compress(ByteView plain) {
  const auto plainSize = static_cast<int>(plain.size());
  Bytes block(LZ4_compressBound(plainSize));
  const int size =
      LZ4_compress_default(reinterpret_cast<const char*>(plain.data()), reinterpret_cast<char*>(block.data()),
                           plainSize, static_cast<int>(block.size()));
  if (size <= 0) throw CompressionError("LZ4 compression failed");
  block.resize(size);
  return block;
}

Bytes Lz4Decompress(ByteView block, size_t plainSize) {
  // Tested before the allocation, so a short block cannot claim a huge buffer: 10 bytes may
  // declare at most 2550.
  if (plainSize > kMaxDecompressedSize || plainSize > block.size() * kBestLz4Ratio) {
    throw CompressionError("The LZ4 block declares too large a length");
  }
  Bytes plain(plainSize);
  const int size =
      LZ4_decompress_safe(reinterpret_cast<const char*>(block.data()), reinterpret_cast<char*>(plain.data()),
                          static_cast<int>(block.size()), static_cast<int>(plainSize));
  // Catches both the negative result for a malformed block and a block that holds less than
  // `plainSize`.
  if (size != std::ssize(plain)) throw CompressionError("The LZ4 block is damaged");
  return plain;
}

}  // namespace zv
