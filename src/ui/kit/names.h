#pragma once

#include <string>
#include <string_view>

#include "engine/text/text_style.h"

namespace zv {
class Text;
}

namespace zv::kit {

/// The smallest that a player's name is drawn at: smaller, it no longer reads on a phone.
inline constexpr float kNameMinSize = 28;

/// A style for a player's name: it shrinks to fit down to `kNameMinSize`, and reads no markup, since names are typed.
TextStyle NameStyle(TextStyle style);

/// What `label` shows of `name` in `room` canvas units of width: the whole name on one line, or on `maxLines` (one or
/// two) broken at a space, "_", "-" or "."; failing that, as much as fits followed by an ellipsis. Every view that
/// shows a name goes through this, so that a long name looks the same wherever it is. The label is left showing it.
std::string FitName(Text& label, std::string_view name, float room, int maxLines = 1);

/// `FitName` in the label's own width.
void ShowName(Text& label, std::string_view name, int maxLines = 1);

}  // namespace zv::kit
