#include "ui/kit/names.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/scene/node.h"
#include "engine/ui/text.h"
#include "engine/values/text.h"

namespace zv::kit {
namespace {

constexpr std::string_view kEllipsis = "…";

bool IsWordBreak(char c) { return c == ' ' || c == '_' || c == '-' || c == '.'; }

/// The longest start of `text` that fits with an ellipsis after it.
std::string CutToFit(std::string_view text, const auto& fits) {
  for (std::size_t kept = Utf8Length(text); kept-- > 0;) {
    std::string cut(Utf8Prefix(text, kept));
    while (!cut.empty() && cut.back() == ' ') cut.pop_back();
    cut += kEllipsis;
    if (fits(cut)) return cut;
  }
  return std::string(kEllipsis);
}

}  // namespace

TextStyle NameStyle(TextStyle style) {
  style.minSize = std::max(style.minSize, kNameMinSize);
  style.shrinkToFit = true;
  style.wrap = false;
  style.richText = false;
  return style;
}

std::string FitName(Text& label, std::string_view name, float room, int maxLines) {
  const float smallest = std::max(label.Style().minSize, std::min(kNameMinSize, label.Style().size));
  const float shrink = smallest / label.Style().size;
  const auto fits = [&](std::string_view shown) {
    label.SetText(std::string(shown));
    return label.PreferredSize().x * shrink <= room;
  };
  const auto show = [&](std::string text) {
    label.SetText(text);
    return text;
  };
  if (fits(name)) return show(std::string(name));
  if (maxLines >= 2) {
    // The break nearest the middle whose first line fits; the second is cut if it must be.
    const std::size_t middle = name.size() / 2;
    std::size_t best = std::string_view::npos;
    for (std::size_t at = 1; at + 1 < name.size(); ++at) {
      if (!IsWordBreak(name[at - 1])) continue;
      const std::string_view head = name.substr(0, name[at - 1] == ' ' ? at - 1 : at);
      if (head.empty() || !fits(head)) continue;
      const auto distance = [middle](std::size_t i) { return i > middle ? i - middle : middle - i; };
      if (best == std::string_view::npos || distance(at) < distance(best)) best = at;
    }
    if (best != std::string_view::npos) {
      const std::string_view head = name.substr(0, name[best - 1] == ' ' ? best - 1 : best);
      const std::string_view tail = name.substr(best);
      const std::string second = fits(tail) ? std::string(tail) : CutToFit(tail, fits);
      return show(fmt::format("{}\n{}", head, second));
    }
  }
  return show(CutToFit(name, fits));
}

void ShowName(Text& label, std::string_view name, int maxLines) {
  FitName(label, name, label.GetNode().Size().x, maxLines);
}

}  // namespace zv::kit
