#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "board/config/theme_ref.h"
#include "engine/serial/field.h"

namespace zv {

/// One theme of the asset, each piece by its picture ("Theme_Meadow/background"). A piece left out has none: without a
/// `Subpath` the road keeps its usual sub-line, and without a `pathBorder` it has no border.
struct ThemeRefData {
  std::string background;
  std::string path;
  std::string Tunnel;
  std::string dot_1;
  std::string dot_2;
  std::string Subpath;
  std::string pathBorder;
  std::string pathcounter;

  ThemeRef ToThemeRef() const;

  static constexpr auto Fields =
      std::tuple{Field{"background", &ThemeRefData::background}, Field{"path", &ThemeRefData::path},
                 Field{"Tunnel", &ThemeRefData::Tunnel},         Field{"dot_1", &ThemeRefData::dot_1},
                 Field{"dot_2", &ThemeRefData::dot_2},           Field{"Subpath", &ThemeRefData::Subpath},
                 Field{"pathBorder", &ThemeRefData::pathBorder}, Field{"pathcounter", &ThemeRefData::pathcounter}};
};

/// The looks that levels take in turn.
struct GameThemeConfig {
  static constexpr std::string_view kAssetKey = "GameThemeConfig";

  std::vector<ThemeRefData> themeRefs;

  static constexpr auto Fields = std::tuple{Field{"themeRefs", &GameThemeConfig::themeRefs}};
};

}  // namespace zv
