/*
 * Compares AES and key derivation with published vectors, and checks that both compression formats
 * restore their input and refuse wrong sizes.
 */
#include "engine/crypto/crypto.h"

#include <gtest/gtest.h>

#include "engine/crypto/compression.h"

namespace zv {
namespace {

TEST(Crypto, Aes256MatchesNistSp80038a) {
  const Bytes key = FromHex("603deb1015ca71be2b73aef0857d77811f352c073b6108d72d9810a30914dff4");
  const Bytes iv = FromHex("000102030405060708090a0b0c0d0e0f");
  const Bytes plain = FromHex("6bc1bee22e409f96e93d7e117393172a");
  const Bytes cipher = AesCbcEncrypt(key, iv, plain);
  // A plain text that fills its block gains a whole block of padding, so 16 bytes become 32 and
  // just the first 16 match the vector.
  ASSERT_EQ(cipher.size(), 2 * kAesBlockSize);
  EXPECT_EQ(ToHex(ByteView(cipher).first(kAesBlockSize)), "f58c4c04d6e5f1ba779eabfb5f7bfbd6");
  EXPECT_EQ(AesCbcDecrypt(key, iv, cipher), plain);

  // The lone first block decrypts to text ending in 0x2a, or 42, which cannot be a padding length
  // for 16-byte blocks.
  for (const size_t size : {0, 1, 16}) EXPECT_THROW(AesCbcDecrypt(key, iv, ByteView(cipher).first(size)), CryptoError);
  EXPECT_THROW(AesCbcEncrypt(ByteView(key).first(5), iv, plain), CryptoError);
}

TEST(Crypto, KeyDerivationMatchesRfc6070) {
  EXPECT_EQ(ToHex(DeriveKeyBytes(DigestKind::Sha1, AsBytes("password"), AsBytes("salt"), 2, 20)),
            "ea6c014dc72d6f8ccd1ed92ace1d41f0d8de8957");
}

TEST(Compression, Lz4BlocksMustHoldTheirDeclaredLength) {
  const Bytes plain(1'000'000, 'z');
  const Bytes block = Lz4Compress(plain);
  EXPECT_EQ(Lz4Decompress(block, plain.size()), plain);
  // The last size is the largest a size_t can hold, and it must end in the same error type as a
  // length that is off by one.
  for (const size_t size : {size_t{0}, plain.size() - 1, plain.size() + 1, ~size_t{0}}) {
    EXPECT_THROW(Lz4Decompress(block, size), CompressionError) << size;
  }
}

TEST(Compression, GZipRefusesCutAndOversizedData) {
  const Bytes packed = GZipCompress(Bytes(100'000, 'z'));
  EXPECT_EQ(GZipDecompress(packed), Bytes(100'000, 'z'));
  EXPECT_THROW(GZipDecompress(ByteView(packed).first(packed.size() - 1)), CompressionError);
  EXPECT_THROW(GZipDecompress({}), CompressionError);
  // Zeros pack tightly, so a small input unpacks to one byte over the limit.
  EXPECT_THROW(GZipDecompress(GZipCompress(Bytes(kMaxDecompressedSize + 1))), CompressionError);
}

}  // namespace
}  // namespace zv
