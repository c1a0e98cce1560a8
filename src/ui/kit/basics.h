#pragma once

#include <string>

#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "ui/kit/theme.h"
#include "ui/kit/widget.h"

namespace zv::kit {

/// A sprite at its drawn size. Resized, a sliced one stretches (with finer borders when it is small) and any other
/// keeps its shape. While it has no sprite it draws nothing.
Widget<Image> Picture(Node& parent, std::string name, const Sprite* sprite);
/// The same, by "ATLAS/SPRITE".
Widget<Image> Picture(Node& parent, std::string name, std::string_view art);
/// Fills the parent with a picture, cropped to any screen's shape.
Widget<Image> CoverBackground(Node& parent, std::string name, const Sprite* sprite);

/// Text that shrinks to fit its box. The box is 720 wide, and one line high; three for a style that wraps.
Widget<Text> Label(Node& parent, std::string name, std::string text, const TextStyle& style = kBody);

/// Slowly turning rays, to go behind a prize. 700 across.
Widget<Image> SunRays(Node& parent, std::string name, Color color = kSun);
/// Shows that something is being waited for. 160 across.
Widget<Image> Spinner(Node& parent, std::string name);

/// Centres its active children side by side, or one under the other. They keep their own sizes. It has no size itself,
/// so give it one when it stands in another row or column.
Node& Row(Node& parent, std::string name, float spacing = 24);
Node& Column(Node& parent, std::string name, float spacing = 24);

}  // namespace zv::kit
