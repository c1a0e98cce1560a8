#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/text/text_style.h"

namespace zv {

/// What markup says about a character.
struct Markup {
  std::optional<Color> color;
  /// Of the style's size.
  float scale = 1;
  /// Where on the line it starts at the earliest: in ems, plus a fraction of the rectangle's width.
  float indentEms = 0;
  float indentFraction = 0;
  bool bold = false;
  bool italic = false;
  bool struck = false;
  bool underlined = false;
};

struct MarkedCharacter {
  char32_t code;
  /// Where it starts in the source text.
  std::size_t byteOffset;
  Markup markup;
};

/// Decodes UTF-8 and, when the style says so, reads its tags. What is no known, well-formed tag stays as text.
std::vector<MarkedCharacter> ParseRichText(std::string_view text, const TextStyle& style);

}  // namespace zv
