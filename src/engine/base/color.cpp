/*
 * Converts colours from and to hexadecimal text, with a byte for each channel.
 */
#include "engine/base/color.h"

#include <charconv>

#include <fmt/format.h>

#include "engine/base/math.h"

namespace zv {

std::optional<Color> Color::Parse(std::string_view text) {
  if (!text.starts_with('#') || (text.size() != 7 && text.size() != 9)) return std::nullopt;
  std::uint32_t digits = 0;
  // Parsing must reach the end of the text, so "#12G456" is refused. In "#FF000080" the low byte,
  // 128, gives an alpha of about 0.5.
  const auto [end, error] = std::from_chars(text.data() + 1, text.data() + text.size(), digits, 16);
  if (error != std::errc{} || end != text.data() + text.size()) return std::nullopt;
  return text.size() == 7 ? Rgb(digits) : Rgb(digits >> 8, static_cast<float>(digits & 0xFF) / 255);
}

std::string Color::ToHex() const {
  const auto byte = [](float channel) { return RoundToInt(Clamp01(channel) * 255); };
  return fmt::format("#{:02X}{:02X}{:02X}{:02X}", byte(r), byte(g), byte(b), byte(a));
}

}  // namespace zv
