#pragma once

#include <string_view>

#include "engine/serial/field.h"

namespace zv {

struct MoneyConfig {
  static constexpr std::string_view kAssetKey = "Currency.Model.MoneyConfig";

  /// What a new player starts with.
  int openingCoin = 0;

  static constexpr auto Fields = std::tuple{Field{"openingCoin", &MoneyConfig::openingCoin}};
};

}  // namespace zv
