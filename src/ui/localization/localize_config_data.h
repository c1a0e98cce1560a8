#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/serial/field.h"

namespace zv {

struct LocalizeConfig {
  /// A locale code.
  std::string key;
  /// The font file for its script; empty for the default font.
  std::string font;

  static constexpr auto Fields = std::tuple{Field{"key", &LocalizeConfig::key}, Field{"font", &LocalizeConfig::font}};
};

/// The supported locales.
struct LocalizeConfigData {
  static constexpr std::string_view kAssetKey = "Localize.LocalizeConfigData";

  std::vector<LocalizeConfig> configs;

  /// Null for a locale that is not supported.
  const LocalizeConfig* Find(std::string_view code) const {
    for (const LocalizeConfig& config : configs) {
      if (config.key == code) return &config;
    }
    return nullptr;
  }

  static constexpr auto Fields = std::tuple{Field{"configs", &LocalizeConfigData::configs}};
};

}  // namespace zv
