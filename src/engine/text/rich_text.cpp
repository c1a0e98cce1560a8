/*
 * Splits marked-up text into characters that each carry the markup in force at their place.
 * ParseRichText walks the source once: LeadingTag cuts out a possible tag, OpenTags reads it and
 * keeps what is open, and the combined Markup is copied into the characters that follow. Whatever
 * OpenTags refuses is decoded as ordinary text, from its opening bracket on.
 */
#include "engine/text/rich_text.h"

#include <charconv>
#include <map>

#include "engine/values/text.h"

namespace zv {
namespace {

// In bytes, both brackets included. It bounds the search for a closing bracket, so a text full of
// "<" does not cost a scan to its end for each.
constexpr std::size_t kLongestTag = 32;
constexpr float kLargestScale = 10;

// Names are matched in lower case only; anything else is left to Color::Parse.
std::optional<Color> ParseColor(std::string_view text) {
  static const std::map<std::string_view, std::uint32_t> kNamed = {
      {"black", 0x000000}, {"blue", 0x0000FF},   {"cyan", 0x00FFFF},    {"green", 0x00FF00},
      {"grey", 0x808080},  {"lime", 0x00FF00},   {"magenta", 0xFF00FF}, {"orange", 0xFF8000},
      {"red", 0xFF0000},   {"purple", 0xA020F0}, {"white", 0xFFFFFF},   {"yellow", 0xFFFF00}};
  const auto named = kNamed.find(text);
  return named != kNamed.end() ? Color::Rgb(named->second) : Color::Parse(text);
}

struct Length {
  float value = 0;
  /// `value` is then a fraction.
  bool percent = false;
};

// Takes "50%" as the fraction 0.5 and "12" as 12. The number must fill the whole text, so "12px"
// and an empty value are refused, as are negative numbers, and the "inf" and "nan" that from_chars
// would accept.
std::optional<Length> ParseLength(std::string_view text) {
  Length length{.percent = text.ends_with('%')};
  if (length.percent) text.remove_suffix(1);
  const char* last = text.data() + text.size();
  const auto [end, error] = std::from_chars(text.data(), last, length.value);
  if (error != std::errc() || end != last || !std::isfinite(length.value) || length.value < 0) return {};
  if (length.percent) length.value /= 100;
  return length;
}

/// The tags that are open, each kind on a stack of its own so that they may overlap.
class OpenTags {
 public:
  explicit OpenTags(float fontSize) : _fontSize(fontSize) {}

  /// False when `tag`, given without its brackets, is none.
  bool Read(std::string_view tag) {
    const bool closing = tag.starts_with('/');
    if (closing) tag.remove_prefix(1);
    const std::string_view name = tag.substr(0, tag.find('='));
    // Skips the equals sign. The minimum keeps a tag without a value, such as "b", from reaching
    // past its end, which would make substr throw.
    std::string_view value = tag.substr(std::min(tag.size(), name.size() + 1));
    if (value.size() >= 2 && value.starts_with('"') && value.ends_with('"')) value = value.substr(1, value.size() - 2);

    if (name == "color") return Change(_colors, closing, ParseColor(value));
    if (name == "size") return Change(_sizes, closing, ParseLength(value));
    if (name == "indent") return Change(_indents, closing, ParseLength(value));
    // Compared with the whole tag, so "b=1" is no tag. These are plain switches and do not nest:
    // the first "</b>" ends bold however often it was opened.
    bool* flag = tag == "b"   ? &_flags.bold
                 : tag == "i" ? &_flags.italic
                 : tag == "s" ? &_flags.struck
                 : tag == "u" ? &_flags.underlined
                              : nullptr;
    if (flag) *flag = !closing;
    return flag != nullptr;
  }

  // Only the innermost tag of a kind counts; sizes do not multiply. A size of 50% within one of
  // 200% gives a scale of 0.5, not 1.
  Markup Current() const {
    Markup markup = _flags;
    if (!_colors.empty()) markup.color = _colors.back();
    if (!_sizes.empty()) markup.scale = std::min(Relative(_sizes.back()), kLargestScale);
    if (!_indents.empty())
      (_indents.back().percent ? markup.indentFraction : markup.indentEms) = Relative(_indents.back());
    return markup;
  }

 private:
  template <class T>
  static bool Change(std::vector<T>& stack, bool closing, const std::optional<T>& value) {
    // A closing tag with nothing to close is still accepted, and so vanishes from the text. An
    // opening tag with a bad value is not, and stays visible.
    if (closing && !stack.empty()) stack.pop_back();
    if (!closing && value) stack.push_back(*value);
    return closing || value;
  }

  // Lengths without a percent sign are in the units of the style's size: 24 in a style of size 48
  // gives 0.5.
  float Relative(Length length) const { return length.percent ? length.value : length.value / _fontSize; }

  float _fontSize;
  Markup _flags;
  std::vector<Color> _colors;
  std::vector<Length> _sizes;
  std::vector<Length> _indents;
};

/// What stands between the angle brackets that `text` starts with; empty when it starts with none.
std::string_view LeadingTag(std::string_view text) {
  // "<>" gives an empty tag, the same answer as no tag, so it stays as text.
  const std::size_t end = text.starts_with('<') ? text.substr(0, kLongestTag).find('>') : std::string_view::npos;
  return end == std::string_view::npos ? std::string_view() : text.substr(1, end - 1);
}

}  // namespace

// Byte offsets point into the source, tags included, and rise from one character to the next: in
// "<b>x</b>" the x has offset 3. The layout's caret search relies on that order.
std::vector<MarkedCharacter> ParseRichText(std::string_view text, const TextStyle& style) {
  std::vector<MarkedCharacter> characters;
  OpenTags tags(style.size);
  Markup markup;
  for (std::string_view rest = text; !rest.empty();) {
    const std::size_t offset = text.size() - rest.size();
    const std::string_view tag = style.richText ? LeadingTag(rest) : std::string_view();
    if (tag == "br") {
      characters.push_back({U'\n', offset, markup});
    } else if (!tag.empty() && tags.Read(tag)) {
      markup = tags.Current();
    } else {
      // PopCodePoint itself takes the bytes off `rest`, hence the `continue` past the removal
      // below, which is for tags and their two brackets.
      characters.push_back({PopCodePoint(rest), offset, markup});
      continue;
    }
    rest.remove_prefix(tag.size() + 2);
  }
  return characters;
}

}  // namespace zv
