#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <stdexcept>

#include "engine/values/bytes.h"

namespace zv {

/// A cipher or digest could not do its work: a key of the wrong size, a wrong key, damaged cipher text.
class CryptoError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

enum class DigestKind { Md5, Sha1, Sha256, Sha512 };

Bytes Digest(DigestKind kind, ByteView data);
Bytes KeyedDigest(DigestKind kind, ByteView key, ByteView data);
/// The first `size` bytes that PBKDF2 derives.
Bytes DeriveKeyBytes(DigestKind kind, ByteView password, ByteView salt, int iterations, size_t size);

inline constexpr size_t kAesBlockSize = 16;

/// AES in CBC mode with PKCS7 padding. The key has 16 or 32 bytes, the IV one block.
Bytes AesCbcEncrypt(ByteView key, ByteView iv, ByteView plain);
Bytes AesCbcDecrypt(ByteView key, ByteView iv, ByteView cipher);

/// Unpredictable bytes from the system, whatever the game's random seed.
Bytes SecureRandomBytes(size_t size);
/// Overwrites a secret with zeros, in a way that the optimiser keeps.
void Wipe(std::span<uint8_t> secret);

}  // namespace zv
