/*
 * Converts bytes to and from Base64, by way of OpenSSL, and hexadecimal text; the decoders throw
 * rather than return a partial result.
 */
#include "engine/values/bytes.h"

#include <algorithm>
#include <charconv>
#include <stdexcept>

#include <fmt/format.h>
#include <openssl/evp.h>

namespace zv {

std::string ToBase64(ByteView bytes) {
  // Each group of three bytes, the last perhaps incomplete, takes four characters: 4 bytes give 6
  // / 3 * 4 = 8. OpenSSL also writes a final zero, which lands on the string's own terminator.
  std::string text((bytes.size() + 2) / 3 * 4, '\0');
  EVP_EncodeBlock(reinterpret_cast<uint8_t*>(text.data()), bytes.data(), static_cast<int>(bytes.size()));
  return text;
}

Bytes FromBase64(std::string_view text) {
  std::string digits(text);
  std::erase_if(digits, [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; });
  if (digits.empty()) return {};

  // OpenSSL takes "=" anywhere and counts the padding as data, so the padding is dealt with here.
  const size_t padding = digits.ends_with("==") ? 2 : digits.ends_with('=') ? 1 : 0;
  // The first "=" must be where the padding starts, so "A===" is refused: it is at 1, not at 4 -
  // 2. Decoding runs only after this check, so the buffer fits.
  const bool wellPadded =
      digits.size() % 4 == 0 && std::min(digits.find('='), digits.size()) == digits.size() - padding;
  Bytes bytes(digits.size() / 4 * 3);
  if (!wellPadded ||
      EVP_DecodeBlock(bytes.data(), AsBytes(digits).data(), static_cast<int>(digits.size())) != std::ssize(bytes)) {
    throw std::invalid_argument("The text is not valid Base64");
  }
  // "TQ==" decodes to three bytes, of which the two from the padding are cut off.
  bytes.resize(bytes.size() - padding);
  return bytes;
}

std::string ToHex(ByteView bytes) { return fmt::format("{:02x}", fmt::join(bytes, "")); }

Bytes FromHex(std::string_view text) {
  constexpr int kBase = 16;
  Bytes bytes;
  for (; text.size() >= 2; text.remove_prefix(2)) {
    const char* const end = text.data() + 2;
    // Parsing stops short of the end if either character is no digit, as in "0g". The pair then
    // stays in the text, as a single last character does, and causes the throw below.
    if (std::from_chars(text.data(), end, bytes.emplace_back(), kBase).ptr != end) break;
  }
  if (!text.empty()) throw std::invalid_argument("The text is not pairs of hexadecimal digits");
  return bytes;
}

}  // namespace zv
