/*
 * Fills a theme with sprites looked up by atlas and piece name, such as "Theme_Meadow/path".
 */
#include "board/config/theme_ref.h"

#include <fmt/format.h>

#include "engine/assets/sprite.h"

namespace zv {

ThemeRef ThemeRef::OfAtlas(std::string_view atlas) {
  const auto piece = [atlas](std::string_view name) { return Art(fmt::format("{}/{}", atlas, name)); };
  // Designated initialisers must follow the order in which ThemeRef declares its fields.
  return {.background = piece("background"),
          .path = piece("path"),
          .Tunnel = piece("tunnel"),
          .dot_1 = piece("dot_1"),
          .dot_2 = piece("dot_2"),
          .Subpath = piece("sub_path"),
          .pathBorder = piece("path_border"),
          .pathcounter = piece("path_counter")};
}

}  // namespace zv
