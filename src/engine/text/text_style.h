#pragma once

#include "engine/base/color.h"
#include "engine/base/math.h"

namespace zv {

class Font;

enum class TextAlign { Left, Center, Right };
enum class TextVAlign { Top, Middle, Bottom };

/// How a text looks and how it sits in its rectangle. Lengths are in the node's units; the outline and the shadow
/// shrink along with the letters.
struct TextStyle {
  /// The height of the em square.
  float size = 48;
  Color color = kWhite;
  /// Multiplies the letters' colour at their feet, fading out towards their tops.
  Color footTint = kWhite;
  /// Grows outwards, by a fifth of `size` at most.
  float outlineWidth = 0;
  Color outlineColor = kBlack;
  /// The shadow has the shape of the outline. There is none while the offset is zero.
  Vec2 shadowOffset{0};
  Color shadowColor = kBlack;
  TextAlign align = TextAlign::Center;
  TextVAlign verticalAlign = TextVAlign::Middle;
  /// Breaks lines at the rectangle's width.
  bool wrap = false;
  /// Makes the letters smaller, down to `minSize`, until they fit. A side of the rectangle that is 0 sets no limit.
  bool shrinkToFit = true;
  float minSize = 0;
  /// From one baseline to the next, in ems.
  float lineSpacing = 1.2f;
  /// Reads <color=#RRGGBB[AA]|name>, <b>, <i>, <s>, <u>, <size=N|N%>, <indent=N|N%> and <br>. Switch it off for
  /// whatever a player typed.
  bool richText = true;
  /// Null for the default.
  const Font* font = nullptr;

  bool operator==(const TextStyle&) const = default;
};

}  // namespace zv
