/*
 * Gathers marked-up rows in one string, then writes them to a label and sets its parent's height.
 */
#include "cheats/info/cheat_info_text.h"

#include <fmt/format.h>

#include "engine/scene/node.h"
#include "engine/ui/text.h"

namespace zv {

void CheatInfoText::AppendHeader(std::string_view title) {
  // The first header gets no blank line above it.
  if (!_text.empty()) _text += '\n';
  _text += fmt::format("<b><color={}>{}</color></b>\n", HEADER_COLOR, title);
}

void CheatInfoText::AppendRow(std::string_view label, std::string_view value) {
  _text += fmt::format("<color={}>{}</color><indent={}><b>{}</b></indent>\n", LABEL_COLOR, label, VALUE_INDENT, value);
}

void CheatInfoText::SetText(Text& label) const {
  // Drops the trailing newlines, which would add empty height; for an empty text `npos + 1` is 0,
  // giving an empty string.
  label.SetText(_text.substr(0, _text.find_last_not_of('\n') + 1));
  Node& parent = *label.GetNode().Parent();
  const float width = parent.Size().x;
  parent.Sized(width, label.PreferredSize(width).y);
}

}  // namespace zv
