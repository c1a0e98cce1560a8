/*
 * Reads an SVG file's size, scale, pivot and slice borders from the attributes of its root tag, by
 * plain text search rather than an XML parser.
 */
#include "content/drawing.h"

#include <algorithm>
#include <cctype>
#include <optional>

namespace zv::content {
namespace {

// The result excludes the closing `>`, and is a view into `source`, which must outlive it.
std::string_view RootTag(std::string_view source) {
  const auto start = source.find("<svg");
  if (start == std::string_view::npos) Fail("there is no <svg> element");
  return source.substr(start, source.find('>', start) - start);
}

// The space required before the name keeps `width` from matching inside `stroke-width`. The value
// ends at the same quote character that opens it, single or double.
std::optional<std::string_view> Attribute(std::string_view tag, std::string_view name) {
  const std::string opening = fmt::format("{}=", name);
  for (auto at = tag.find(opening); at != std::string_view::npos; at = tag.find(opening, at + 1)) {
    const std::string_view quoted = tag.substr(at + opening.size());
    if (std::isspace(static_cast<unsigned char>(tag[at - 1])) && !quoted.empty()) {
      return quoted.substr(1, quoted.find(quoted.front(), 1) - 1);
    }
  }
  return std::nullopt;
}

// A missing attribute gives back the defaults passed in; a present one must hold exactly `Count`
// numbers.
template <std::size_t Count>
std::array<double, Count> Numbers(std::string_view tag, std::string_view name, std::array<double, Count> numbers) {
  if (const auto text = Attribute(tag, name)) {
    const auto words = Words(*text);
    if (words.size() != Count) Fail("{} takes {} number(s)", name, Count);
    At(name, [&] { std::ranges::transform(words, numbers.begin(), ParseNumber); });
  }
  return numbers;
}

double Positive(std::string_view tag, std::string_view name, double fallback) {
  const double value = Numbers<1>(tag, name, {fallback})[0];
  if (value <= 0) Fail("the <svg> element needs a {} above 0", name);
  return value;
}

}  // namespace

Drawing Drawing::Read(const Path& file) {
  Drawing drawing{.file = file, .source = ReadBytes(file)};
  const std::string_view tag = RootTag(drawing.source);
  // The fallback of 0 makes width and height mandatory, since `Positive` rejects it.
  drawing.width = Positive(tag, "width", 0);
  drawing.height = Positive(tag, "height", 0);
  drawing.pixelsPerUnit = Positive(tag, "data-ppu", drawing.pixelsPerUnit);
  drawing.pivot = Numbers(tag, "data-pivot", drawing.pivot);
  drawing.slice = Numbers(tag, "data-slice", drawing.slice);

  // Borders may meet but not overlap: at width 100, left 50 and right 50 pass, while 60 and 50
  // fail.
  const auto [left, top, right, bottom] = drawing.slice;
  if (std::ranges::min(drawing.slice) < 0 || left + right > drawing.width || top + bottom > drawing.height) {
    Fail("the borders of data-slice do not fit the drawing");
  }
  return drawing;
}

}  // namespace zv::content
