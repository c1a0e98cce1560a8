/*
 * Holds the digest, cipher, compression and bit helpers to fixed results, many of them published
 * test vectors. Agreement between an encrypt and its own decrypt would not be enough, since both
 * could change together and leave older texts unreadable. The tests therefore compare exact output
 * where it is determined, and fall back on a round trip where it is not. They also settle how
 * failure is reported: by an exception in some cases and by an empty result in another.
 */
#include <gtest/gtest.h>

#include "engine/crypto/crypto.h"
#include "playerdata/toolkit/bitwise_service.h"
#include "playerdata/toolkit/compress_service.h"
#include "playerdata/toolkit/encrypt_algorithm.h"
#include "playerdata/toolkit/encryption_service.h"
#include "playerdata/toolkit/hash_service.h"
#include "playerdata/toolkit/hmac_service.h"

namespace zv {
namespace {

TEST(Toolkit, DigestsMatchRfc1321AndFips180) {
  EXPECT_EQ(HashService::Hash(HashType::MD5, "abc"), "900150983cd24fb0d6963f7d28e17f72");
  // Without a type the digest is SHA-256. The results are compared as lower-case hex, so a change
  // of case fails too.
  EXPECT_EQ(HashService::Hash("abc"), "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
  EXPECT_EQ(HashService::Hash(HashType::SHA_512, "abc"),
            "ddaf35a193617abacc417349ae20413112e6fa4e89a97ea20a9eeee64b55d39a"
            "2192992a274fc1a836ba3c23a3feebbd454d4423643ce80e2a9ac94fa54ca49f");
}

TEST(Toolkit, KeyedDigestsMatchRfc2202And4231) {
  const char* text = "what do ya want for nothing?";
  EXPECT_EQ(HMacService::HMac(HMacType::HMAC_MD5, "Jefe", text), "750c783e6ab0b503eaa86e310a5db738");
  // The overload without a type uses SHA-256 here as well.
  EXPECT_EQ(HMacService::HMac("Jefe", text), "5bdcc146bf60754e6a042426089575c75a003f089d2739839dec58b964ec3843");
  EXPECT_EQ(HMacService::HMac(HMacType::HMAC_SHA_512, "Jefe", text),
            "164b7a7bfcf819e2e395fbe73b56e0a387bd64222e831fd610270cd7ea250554"
            "9758bf75c05a994a6d034f65f8f0e6fdcaeab1a34d4a6b4b636e070a38bce737");
  // An empty key and an empty text are valid input and give a digest, not an error.
  EXPECT_EQ(HMacService::HMac({}, {}), "b613679a0814d9ec772f95d778c35fc5ff1697c493715653c6c712144292c5ad");
}

TEST(Toolkit, TheCipherIsAes128MatchingNistSp80038a) {
  const Bytes key = FromHex("2b7e151628aed2a6abf7158809cf4f3c");
  const Bytes iv = FromHex("000102030405060708090a0b0c0d0e0f");
  const Bytes cipher = AesCbcEncrypt(key, iv, FromHex("6bc1bee22e409f96e93d7e117393172a"));
  // Just the first block is compared. In CBC it depends on the key, the IV and the first 16 bytes
  // of input alone, so padding behind it has no influence.
  EXPECT_EQ(ToHex(ByteView(cipher).first(kAesBlockSize)), "7649abac8119b246cee98e9b12e9197d");

  // The key and the IV are the first 32 bytes of the derivation.
  const Bytes derived = DeriveKeyBytes(DigestKind::Sha1, AsBytes("secret"), AsBytes("saltsalt"), 100, 32);
  // Decrypting the service's output with separately derived bytes fixes the derivation and the
  // split into key and IV, which a round trip through the service would not reveal.
  const Bytes plain = AesCbcDecrypt(ByteView(derived).first(16), ByteView(derived).last(16),
                                    FromBase64(EncryptionService::Encrypt("secret", "saltsalt", "hello farm")));
  EXPECT_EQ(AsText(plain), "hello farm");
}

// An algorithm object carries state from one call to the next, so the same text encrypts
// differently the second time.
TEST(Toolkit, EachOperationOfAnAlgorithmDrawsTheNextKey) {
  const char* first = "UGXhJ8awkT2joTvzCV6E6Q==";
  AesCbcAlgorithm aes("secret", "saltsalt");
  EXPECT_EQ(aes.Encrypt("hello farm"), first);
  EXPECT_EQ(aes.Encrypt("hello farm"), "eLwAswK1pyWOQjH351W+UQ==");

  // The service starts from the beginning at each call: it repeats the first result and can
  // decrypt it, whatever other objects have done.
  EXPECT_EQ(EncryptionService::Encrypt("secret", "saltsalt", "hello farm"), first);
  EXPECT_EQ(EncryptionService::Decrypt("secret", "saltsalt", first), "hello farm");
  // With this wrong password the failure arrives as an exception, so a caller cannot just test for
  // an empty result.
  EXPECT_THROW(EncryptionService::Decrypt("guess", "saltsalt", first), std::exception);
}

// The tagged form is the hash of the plain text, a dot, and the untagged cipher text. Neither hex
// nor Base64 contains a dot, so the split is unambiguous.
TEST(Toolkit, TheTagCoversThePlainText) {
  const auto decrypt = [](const std::string& text) {
    return EncryptionService::Decrypt(EncryptionType::AES_CBC_SHA_256, "s", "salt", text);
  };
  const std::string body = EncryptionService::Encrypt("s", "salt", "pig");
  EXPECT_EQ(EncryptionService::Encrypt(EncryptionType::AES_CBC_SHA_256, "s", "salt", "pig"),
            HashService::Hash("pig") + "." + body);
  // A doubled dot is tolerated. A tag that belongs to another text gives no value, while a missing
  // tag is malformed input and throws.
  EXPECT_EQ(decrypt(HashService::Hash("pig") + ".." + body), "pig");
  EXPECT_EQ(decrypt(HashService::Hash("cow") + "." + body), std::nullopt);
  EXPECT_THROW(decrypt("." + body), std::invalid_argument);
}

// A fixed stream is used for reading only. Compressors may produce different bytes for the same
// text, so writing is checked by a round trip, with an empty text and one of multi-byte
// characters.
TEST(Toolkit, CompressesToStandardGZip) {
  EXPECT_EQ(CompressService::Decompress("H4sIAAAAAAACA8tIzcnJV0hLLMoFAK7mLb0KAAAA"), "hello farm");
  for (const char* text : {"", "Thời gian"})
    EXPECT_EQ(CompressService::Decompress(CompressService::Compress(text)), text);
}

TEST(Toolkit, AnUnknownAlgorithmIsAnError) {
  EXPECT_THROW(HashService::Hash(HashType{9}, ""), std::invalid_argument);
  EXPECT_THROW(HMacService::HMac(HMacType{9}, "", ""), std::invalid_argument);
  EXPECT_THROW(EncryptionService::Encrypt(EncryptionType{9}, "", "", ""), std::invalid_argument);
  EXPECT_THROW(CompressService::Compress(CompressType{9}, ""), std::invalid_argument);
}

// A position is taken modulo the width of the type: 33 becomes 1 in 32 bits but stays 33 in 64,
// and -1 becomes 31, the sign bit.
TEST(Toolkit, BitPositionsWrapAtTheWidth) {
  EXPECT_EQ(BitwiseService::TurnOn(0, 33), 2);
  EXPECT_EQ(BitwiseService::TurnOn(int64_t{0}, 33), int64_t{1} << 33);
  EXPECT_EQ(BitwiseService::TurnOff(-1, -1), 0x7FFF'FFFF);
  EXPECT_TRUE(BitwiseService::IsOdd(-3));
  // Bits 4 up to but not including 8 of 0x5A are 5, and they replace the four bits from position 8
  // on. In the next line the range from 4 to 4 is empty, so the target is unchanged.
  EXPECT_EQ(BitwiseService::CopyBit(0x5A, 0xFFFF, 4, 8, 8), 0xF5FF);
  EXPECT_EQ(BitwiseService::CopyBit(0x5A, 0xFFFF, 4, 4, 8), 0xFFFF);
  // The part stays in its place and is not shifted down: 0x1234 masked with 0x0FF0 is 0x230.
  EXPECT_EQ(BitwiseService::GetPart(0x1234, 4, 12), 0x230);
}

}  // namespace
}  // namespace zv
