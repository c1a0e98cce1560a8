#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/serial/field.h"

namespace zv {

/// The looks that levels take in turn.
struct GameThemeConfig {
  static constexpr std::string_view kAssetKey = "GameThemeConfig";

  /// The atlas of each; see `ThemeRef::OfAtlas`.
  std::vector<std::string> themeRefs;

  static constexpr auto Fields = std::tuple{Field{"themeRefs", &GameThemeConfig::themeRefs}};
};

}  // namespace zv
