/*
 * Converts values to and from MessagePack bytes, with LZ4 around the larger ones. Pack writes
 * either plain data or a single block, while Unpack also reads the form split into several blocks
 * and tells the three apart by the outermost value. The public templates of the class run these
 * steps inside Attempt, except DeserializeFromBase64, which lets errors through.
 */
#include "remoteconfig/remote_config_helper.h"

#include "core/log/log_helper.h"
#include "engine/crypto/compression.h"
#include "engine/serial/message_pack.h"

namespace zv {
namespace {

constexpr size_t kShortestCompressed = 64;
/// An extension that holds the plain length and then one block.
constexpr int8_t kSingleBlock = 99;
/// An extension that holds the plain lengths of the blocks which follow it in an array.
constexpr int8_t kBlockLengths = 98;
constexpr uint8_t kInt32Marker = 0xD2;

bool IsExtension(const Value& value, int8_t type) {
  // The kind is tested first, so AsExtension is reached only for an extension.
  return value.GetKind() == Value::Kind::Extension && value.AsExtension().type == type;
}

/// Always the five-byte form, however small the length.
Bytes LengthPrefix(size_t length) {
  Bytes prefix = {kInt32Marker};
  // Highest byte first, as MessagePack wants it: a length of 100 becomes D2 00 00 00 64.
  for (const int shift : {24, 16, 8, 0}) prefix.push_back(static_cast<uint8_t>(length >> shift));
  return prefix;
}

// Takes the length off the front of `payload`, which is why the view comes by reference: what
// remains is the next length or the compressed block.
size_t PopLength(ByteView& payload, size_t most) {
  return static_cast<size_t>(PopMessagePack(payload).AsIntegerIn(0, static_cast<int64_t>(most)));
}

Bytes InflateSingleBlock(ByteView payload) {
  const size_t length = PopLength(payload, kMaxDecompressedSize);
  return Lz4Decompress(payload, length);
}

Bytes InflateBlocks(const Value::Array& elements) {
  // Holds one length per block, in block order, and each turn of the loop takes the next. Unpack
  // has already made sure that the front element is such an extension.
  ByteView lengths = elements.front().AsExtension().payload;
  Bytes plain;
  for (const Value& block : std::span(elements).subspan(1)) {
    // The bound shrinks by what is already unpacked, so kMaxDecompressedSize limits the sum of the
    // blocks and not just each one.
    const Bytes piece = Lz4Decompress(block.AsBinary(), PopLength(lengths, kMaxDecompressedSize - plain.size()));
    plain.insert(plain.end(), piece.begin(), piece.end());
  }
  return plain;
}

}  // namespace

Bytes RemoteConfigHelper::Pack(const Value& value) {
  Bytes plain = WriteMessagePack(value);
  // 63 bytes go out plain and 64 are compressed. Unpack needs no flag for this, since plain data
  // lacks the extension.
  if (plain.size() < kShortestCompressed) return plain;
  Bytes payload = LengthPrefix(plain.size());
  const Bytes block = Lz4Compress(plain);
  payload.insert(payload.end(), block.begin(), block.end());
  return WriteMessagePack(Value::Extension{kSingleBlock, std::move(payload)});
}

Value RemoteConfigHelper::Unpack(ByteView bytes) {
  Value outer = ParseMessagePack(bytes);
  if (IsExtension(outer, kSingleBlock)) return ParseMessagePack(InflateSingleBlock(outer.AsExtension().payload));
  // The test for an empty array must come before front(), which needs an element.
  if (outer.IsArray() && !outer.AsArray().empty() && IsExtension(outer.AsArray().front(), kBlockLengths)) {
    return ParseMessagePack(InflateBlocks(outer.AsArray()));
  }
  return outer;
}

// Callers assign their result as the last step of `work`, so after a failure it still has its
// initial value. Only exceptions derived from std::exception are caught.
bool RemoteConfigHelper::Attempt(std::string_view operation, const std::function<void()>& work) {
  try {
    work();
    return true;
  } catch (const std::exception& error) {
    LogHelper::LogErrorFormat("{} failed: {}", operation, error.what());
    return false;
  }
}

}  // namespace zv
