/*
 * Trims, splits, replaces, parses and recodes text. The number parsers share `ParseNumber`, which
 * trims and then insists on using up the whole text. The UTF-8 functions rest on a pair:
 * `PopCodePoint` takes one character off the front of a view and `AppendUtf8` writes one, both by
 * the same two tables. Malformed input turns into U+FFFD instead of stopping the work.
 */
#include "engine/values/text.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>

namespace zv {
namespace {

constexpr std::string_view kBlanks = " \t\n\v\f\r";

constexpr char32_t kReplacementCharacter = 0xFFFD;
constexpr int kBitsPerContinuation = 6;
/// By the number of continuation bytes that follow: the first byte's marker, and the least character written so.
constexpr std::array<uint8_t, 4> kLeadMarker = {0x00, 0xC0, 0xE0, 0xF0};
constexpr std::array<char32_t, 4> kLeastCodePoint = {0, 0x80, 0x800, 0x10000};

// The gap from 0xD800 to 0xDFFF holds the halves of UTF-16 pairs, which are not characters by
// themselves.
bool IsCharacter(char32_t codePoint) { return codePoint <= 0x10FFFF && (codePoint < 0xD800 || codePoint > 0xDFFF); }

char Lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }
char Upper(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

std::string Mapped(std::string_view text, char (*map)(char)) {
  std::string result(text);
  std::ranges::transform(result, result.begin(), map);
  return result;
}

template <class Number>
std::optional<Number> ParseNumber(std::string_view text) {
  text = Trim(text);
  // `std::from_chars` takes a minus but no plus. The plus of "+-5" stays, so that it is refused
  // and not read as -5.
  if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
  Number number{};
  const char* const end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, number);
  // `stop` short of the end refuses "12px", and the last test refuses "inf" and "nan", which
  // `std::from_chars` takes for floating-point types.
  if (error != std::errc() || stop != end || !std::isfinite(number)) return std::nullopt;
  return number;
}

}  // namespace

std::string_view Trim(std::string_view text) {
  const size_t first = text.find_first_not_of(kBlanks);
  if (first == text.npos) return text.substr(text.size());
  return text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

bool IsBlank(std::string_view text) { return Trim(text).empty(); }

std::vector<std::string> Split(std::string_view text, char separator, EmptyParts emptyParts) {
  std::vector<std::string> parts;
  // `<=` lets an empty part follow a final separator: "a," gives "a" and "", and an empty text
  // gives one empty part, if those are kept.
  for (size_t start = 0; start <= text.size();) {
    const size_t end = std::min(text.find(separator, start), text.size());
    if (end > start || emptyParts == EmptyParts::Keep) parts.emplace_back(text.substr(start, end - start));
    start = end + 1;
  }
  return parts;
}

std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to) {
  std::string result;
  // An empty `from` would match at 0 without ever shortening the text, so it ends the loop at
  // once. What is put in is not searched again.
  for (size_t match = text.find(from); !from.empty() && match != text.npos; match = text.find(from)) {
    result.append(text.substr(0, match)).append(to);
    text.remove_prefix(match + from.size());
  }
  return result.append(text);
}

std::string ToLower(std::string_view text) { return Mapped(text, Lower); }
std::string ToUpper(std::string_view text) { return Mapped(text, Upper); }

bool EqualsIgnoreCase(std::string_view left, std::string_view right) {
  return std::ranges::equal(left, right, {}, Lower, Lower);
}

std::optional<int> ParseInt(std::string_view text) { return ParseNumber<int>(text); }
std::optional<int64_t> ParseLong(std::string_view text) { return ParseNumber<int64_t>(text); }
std::optional<float> ParseFloat(std::string_view text) { return ParseNumber<float>(text); }
std::optional<double> ParseDouble(std::string_view text) { return ParseNumber<double>(text); }

std::optional<bool> ParseBool(std::string_view text) {
  if (EqualsIgnoreCase(Trim(text), "true")) return true;
  if (EqualsIgnoreCase(Trim(text), "false")) return false;
  return std::nullopt;
}

char32_t PopCodePoint(std::string_view& text) {
  const auto lead = static_cast<uint8_t>(text.front());
  text.remove_prefix(1);
  if (lead < kLeastCodePoint[1]) return lead;

  const size_t continuations = lead >= kLeadMarker[3] ? 3 : lead >= kLeadMarker[2] ? 2 : lead >= kLeadMarker[1] ? 1 : 0;
  // Only the first byte is gone at this point, so after an error reading resumes at the very next
  // byte. The cut-off pair E2 82 therefore gives two U+FFFD.
  if (continuations == 0 || text.size() < continuations) return kReplacementCharacter;
  // E2 82 AC, for example: E2 less its marker is 2, then 2 << 6 | 0x02 is 0x82, and 0x82 << 6 |
  // 0x2C is 0x20AC.
  char32_t codePoint = lead - kLeadMarker[continuations];
  for (const char next : text.substr(0, continuations)) {
    if ((next & 0xC0) != 0x80) return kReplacementCharacter;
    codePoint = codePoint << kBitsPerContinuation | (next & 0x3F);
  }
  // A character written with more bytes than it needs is refused too: C0 80 comes to 0, which is
  // below the 0x80 that two bytes start from.
  if (codePoint < kLeastCodePoint[continuations] || !IsCharacter(codePoint)) return kReplacementCharacter;
  text.remove_prefix(continuations);
  return codePoint;
}

void AppendUtf8(std::string& text, char32_t codePoint) {
  if (!IsCharacter(codePoint)) codePoint = kReplacementCharacter;
  // Starts from the longest form and steps down; the table's first entry, 0, ends the search.
  // 0x20AC is below 0x10000 but not 0x800, so two continuation bytes follow.
  size_t continuations = kLeastCodePoint.size() - 1;
  while (codePoint < kLeastCodePoint[continuations]) --continuations;
  text += static_cast<char>(kLeadMarker[continuations] | codePoint >> (continuations * kBitsPerContinuation));
  while (continuations-- > 0)
    text += static_cast<char>(0x80 | (codePoint >> (continuations * kBitsPerContinuation) & 0x3F));
}

std::u32string DecodeUtf8(std::string_view text) {
  std::u32string codePoints;
  while (!text.empty()) codePoints += PopCodePoint(text);
  return codePoints;
}

std::string EncodeUtf8(std::u32string_view codePoints) {
  std::string text;
  for (const char32_t codePoint : codePoints) AppendUtf8(text, codePoint);
  return text;
}

size_t Utf8Length(std::string_view text) { return DecodeUtf8(text).size(); }

std::string_view Utf8Prefix(std::string_view text, size_t count) {
  std::string_view rest = text;
  // `rest` stays a tail of `text`, so the difference in size is the length of the prefix. A
  // malformed byte counts as a character and is kept unchanged.
  for (; count > 0 && !rest.empty(); --count) PopCodePoint(rest);
  return text.substr(0, text.size() - rest.size());
}

}  // namespace zv
