/*
 * Builds a sign-in nonce by mapping secure random bytes onto a fixed alphabet.
 */
#include "playerdata/auth/firebase_apple_utils.h"

#include <string_view>

#include "engine/crypto/crypto.h"

namespace zv {

std::string FirebaseAppleUtils::GenerateRawNonce() {
  constexpr size_t kLength = 32;
  constexpr std::string_view kAlphabet = "0123456789ABCDEFGHIJKLMNOPQRSTUVXYZabcdefghijklmnopqrstuvwxyz-._";
  // The alphabet has 64 characters, so each one stands for exactly 4 of the 256 byte values.
  // Adding or dropping a single character stops the build.
  static_assert(256 % kAlphabet.size() == 0, "every character has to be equally likely");
  std::string nonce;
  for (const uint8_t byte : SecureRandomBytes(kLength)) nonce += kAlphabet[byte % kAlphabet.size()];
  return nonce;
}

}  // namespace zv
