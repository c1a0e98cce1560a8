#pragma once

#include <string>
#include <string_view>

#include "engine/text/text_style.h"

namespace zv {
class Text;
class TextField;
}  // namespace zv

namespace zv::kit {

/// The smallest that a player's name is drawn at: smaller, it no longer reads on a phone.
inline constexpr float kNameMinSize = 28;
/// A name that is too long for its view shrinks to this share of the view's size for names, and no further.
inline constexpr float kNameShrinkFloor = 0.7f;

/// The smallest that a name in a style of that size is drawn at.
float NameFloor(float size);

/// A style for a player's name: one line, which shrinks to fit down to `NameFloor`, and reads no markup, since names
/// are typed.
TextStyle NameStyle(TextStyle style);

/// What `label` shows of `name` in `room` canvas units of width: the whole name on one line, at the label's size or
/// shrunk as far as `NameFloor`; failing that, as much as fits at that floor followed by an ellipsis. It never wraps.
/// Every view that shows a name goes through this, so that a long name looks the same wherever it is. The label is left
/// showing it.
std::string FitName(Text& label, std::string_view name, float room);

/// `FitName` in the label's own width.
void ShowName(Text& label, std::string_view name);

/// While the field is not being edited, it shows its value as a name, by `FitName`; while it is, the whole value,
/// scrolled to the caret.
void ShowValueAsName(zv::TextField& field);

}  // namespace zv::kit
