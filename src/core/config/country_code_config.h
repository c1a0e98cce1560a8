#pragma once

#include <string>
#include <string_view>

#include "engine/serial/field.h"
#include "engine/values/ordered_map.h"

namespace zv {

/// The ISO 3166 country codes.
struct CountryCodeConfig {
  static constexpr std::string_view kAssetKey = "Config.CountryCodeConfig";

  OrderedMap<std::string, std::string> alpha2ToAlpha3;

  /// Empty for a code that is not in the table.
  std::string GetAlpha3(std::string_view alpha2) const { return alpha2ToAlpha3.ValueOr(alpha2); }

  static constexpr auto Fields = std::tuple{Field{"alpha2ToAlpha3", &CountryCodeConfig::alpha2ToAlpha3}};
};

}  // namespace zv
