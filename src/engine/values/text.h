#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <fmt/format.h>

/// Text is UTF-8 throughout. Blanks and letter case are those of ASCII, whatever the device's locale.
namespace zv {

/// A view into `text`, without the blanks at either end.
std::string_view Trim(std::string_view text);
/// Whether the text is empty or all blanks.
bool IsBlank(std::string_view text);

enum class EmptyParts { Keep, Drop };
std::vector<std::string> Split(std::string_view text, char separator, EmptyParts emptyParts = EmptyParts::Keep);

/// Joins anything that `fmt` can format.
std::string Join(const auto& items, std::string_view separator) {
  return fmt::format("{}", fmt::join(items, separator));
}

std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to);
std::string ToLower(std::string_view text);
std::string ToUpper(std::string_view text);
bool EqualsIgnoreCase(std::string_view left, std::string_view right);

/// The whole text, apart from blanks around it, must be one decimal number that fits the type and is finite.
std::optional<int> ParseInt(std::string_view text);
std::optional<int64_t> ParseLong(std::string_view text);
std::optional<float> ParseFloat(std::string_view text);
std::optional<double> ParseDouble(std::string_view text);
/// "true" or "false", in any letter case.
std::optional<bool> ParseBool(std::string_view text);

/// Takes the first character off a text that is not empty. A byte that is not valid UTF-8 gives U+FFFD.
char32_t PopCodePoint(std::string_view& text);
void AppendUtf8(std::string& text, char32_t codePoint);
std::u32string DecodeUtf8(std::string_view text);
std::string EncodeUtf8(std::u32string_view codePoints);
/// The number of characters.
size_t Utf8Length(std::string_view text);
/// A view of the first `count` characters.
std::string_view Utf8Prefix(std::string_view text, size_t count);

}  // namespace zv
