/*
 * Turns a theme's picture names into the pictures the board draws with, leaving a null for each
 * empty name so that the board can tell a missing piece.
 */
#include "campaign/level/game_theme_config.h"

#include "engine/assets/sprite.h"

namespace zv {

ThemeRef ThemeRefData::ToThemeRef() const {
  const auto picture = [](const std::string& key) { return key.empty() ? nullptr : Art(key); };
  return {.background = picture(background),
          .path = picture(path),
          .Tunnel = picture(Tunnel),
          .dot_1 = picture(dot_1),
          .dot_2 = picture(dot_2),
          .Subpath = picture(Subpath),
          .pathBorder = picture(pathBorder),
          .pathcounter = picture(pathcounter)};
}

}  // namespace zv
