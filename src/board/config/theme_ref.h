#pragma once

#include <string_view>

namespace zv {

struct Sprite;

/// The look of a level: its backdrop and its road. Any piece may be null.
struct ThemeRef {
  const Sprite* background = nullptr;
  const Sprite* path = nullptr;
  const Sprite* Tunnel = nullptr;
  const Sprite* dot_1 = nullptr;
  const Sprite* dot_2 = nullptr;
  const Sprite* Subpath = nullptr;
  const Sprite* pathBorder = nullptr;
  const Sprite* pathcounter = nullptr;

  /// From a theme's atlas, such as "Theme_Meadow".
  static ThemeRef OfAtlas(std::string_view atlas);
};

}  // namespace zv
