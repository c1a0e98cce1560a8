#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace zv {

using Bytes = std::vector<uint8_t>;
using ByteView = std::span<const uint8_t>;

/// The same memory, seen the other way.
inline ByteView AsBytes(std::string_view text) { return {reinterpret_cast<const uint8_t*>(text.data()), text.size()}; }
inline std::string_view AsText(ByteView bytes) { return {reinterpret_cast<const char*>(bytes.data()), bytes.size()}; }

inline Bytes ToBytes(std::string_view text) { return {text.begin(), text.end()}; }

/// The standard alphabet, padded, on one line.
std::string ToBase64(ByteView bytes);
/// Skips blanks and line breaks. Throws `std::invalid_argument` for anything else that is not Base64.
Bytes FromBase64(std::string_view text);

/// Two lower-case digits a byte.
std::string ToHex(ByteView bytes);
/// Takes either letter case. Throws `std::invalid_argument` for text that is not pairs of hexadecimal digits.
Bytes FromHex(std::string_view text);

}  // namespace zv
