/*
 * Wraps OpenSSL's calls for digests, HMAC, PBKDF2, AES-CBC and random bytes in functions that
 * return a fresh buffer or throw CryptoError. Those functions run StartLibrary first, then size
 * their output, then pass OpenSSL's result through Require. Both AES directions share RunAesCbc.
 * Nothing is kept between calls but the flag that the library has started.
 */
#include "engine/crypto/crypto.h"

#include <memory>

#include <openssl/crypto.h>
#include <openssl/err.h>
#include <openssl/evp.h>
#include <openssl/hmac.h>
#include <openssl/rand.h>

namespace zv {
namespace {

/// Before the library's first use, which would otherwise load the texts of every error: the game's errors carry texts
/// of its own. The system's configuration is still read, so that TLS keeps the machine's policy.
void StartLibrary() {
  // The static makes the call run once, even with several threads. If it fails, the flag stays
  // false and later calls throw too.
  static const bool started = OPENSSL_init_crypto(OPENSSL_INIT_NO_LOAD_CRYPTO_STRINGS, nullptr) == 1;
  if (!started) throw CryptoError("The crypto library cannot start");
}

void Require(bool succeeded, const char* problem) {
  if (succeeded) return;
  // The queue is shared with TLS, which would take a leftover error for its own.
  ERR_clear_error();
  throw CryptoError(problem);
}

int SizeOf(ByteView bytes) { return static_cast<int>(bytes.size()); }

/// OpenSSL reads a null key as "none given" rather than as an empty one.
const char* NeverNull(ByteView bytes) { return bytes.empty() ? "" : AsText(bytes).data(); }

const EVP_MD* AlgorithmOf(DigestKind kind) {
  switch (kind) {
    case DigestKind::Md5:
      return EVP_md5();
    case DigestKind::Sha1:
      return EVP_sha1();
    case DigestKind::Sha256:
      return EVP_sha256();
    case DigestKind::Sha512:
      return EVP_sha512();
  }
  // Reached only by a value outside the enumerators, such as a number cast to DigestKind.
  throw CryptoError("Unknown digest");
}

// Gives 16, 20, 32 or 64 bytes, in the order of the enumerators. OpenSSL writes the whole digest
// without being told the room, so the buffer must have this size.
Bytes RoomForDigest(DigestKind kind) { return Bytes(EVP_MD_get_size(AlgorithmOf(kind))); }

// The values go to OpenSSL as they are, where 0 decrypts and 1 encrypts, so their order matters.
enum Direction { kDecrypt, kEncrypt };

Bytes RunAesCbc(Direction direction, ByteView key, ByteView iv, ByteView input) {
  StartLibrary();
  constexpr size_t kShortKeySize = 16;
  constexpr size_t kLongKeySize = 32;
  Require(key.size() == kShortKeySize || key.size() == kLongKeySize, "An AES key has 16 or 32 bytes");
  Require(iv.size() == kAesBlockSize, "An AES initialisation vector has 16 bytes");

  const EVP_CIPHER* cipher = key.size() == kShortKeySize ? EVP_aes_128_cbc() : EVP_aes_256_cbc();
  const std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> context(EVP_CIPHER_CTX_new(),
                                                                                EVP_CIPHER_CTX_free);
  Require(context && EVP_CipherInit_ex(context.get(), cipher, nullptr, key.data(), iv.data(), direction),
          "AES is not available");

  // Padding adds 1 to 16 bytes, so one extra block is enough. With 20 plain bytes the update
  // writes 16, the final call 16 more, and the result is cut to 32.
  Bytes output(input.size() + kAesBlockSize);
  int bodySize = 0;
  int tailSize = 0;
  Require(EVP_CipherUpdate(context.get(), output.data(), &bodySize, input.data(), SizeOf(input)) &&
              EVP_CipherFinal_ex(context.get(), output.data() + bodySize, &tailSize),
          "The cipher text is damaged, or the key is wrong");
  output.resize(bodySize + tailSize);
  return output;
}

}  // namespace

Bytes Digest(DigestKind kind, ByteView data) {
  StartLibrary();
  Bytes digest = RoomForDigest(kind);
  Require(EVP_Digest(data.data(), data.size(), digest.data(), nullptr, AlgorithmOf(kind), nullptr),
          "The digest is not available");
  return digest;
}

Bytes KeyedDigest(DigestKind kind, ByteView key, ByteView data) {
  StartLibrary();
  Bytes digest = RoomForDigest(kind);
  Require(HMAC(AlgorithmOf(kind), NeverNull(key), SizeOf(key), data.data(), data.size(), digest.data(), nullptr),
          "HMAC is not available");
  return digest;
}

Bytes DeriveKeyBytes(DigestKind kind, ByteView password, ByteView salt, int iterations, size_t size) {
  StartLibrary();
  Bytes key(size);
  // PBKDF2 works in blocks of one digest: 48 bytes with Sha256 take two blocks of 32, the second
  // cut short, and each block runs all the iterations.
  Require(PKCS5_PBKDF2_HMAC(NeverNull(password), SizeOf(password), salt.data(), SizeOf(salt), iterations,
                            AlgorithmOf(kind), SizeOf(key), key.data()),
          "The key could not be derived");
  return key;
}

Bytes AesCbcEncrypt(ByteView key, ByteView iv, ByteView plain) { return RunAesCbc(kEncrypt, key, iv, plain); }

Bytes AesCbcDecrypt(ByteView key, ByteView iv, ByteView cipher) { return RunAesCbc(kDecrypt, key, iv, cipher); }

Bytes SecureRandomBytes(size_t size) {
  StartLibrary();
  Bytes bytes(size);
  // RAND_bytes may also give -1, which a plain conversion to bool would take for success.
  Require(RAND_bytes(bytes.data(), SizeOf(bytes)) == 1, "The system gives no random bytes");
  return bytes;
}

void Wipe(std::span<uint8_t> secret) { OPENSSL_cleanse(secret.data(), secret.size()); }

}  // namespace zv
