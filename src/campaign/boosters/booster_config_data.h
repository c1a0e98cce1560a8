#pragma once

#include <string>
#include <string_view>

#include "core/types/booster_type.h"
#include "engine/serial/field.h"
#include "engine/values/ordered_map.h"

namespace zv {

/// How one booster is presented and sold.
struct BoosterConfig {
  /// How many `price` coins buy, and how many one rewarded ad does.
  int numberBuy = 0;
  int numberBuyAds = 0;
  int price = 0;
  std::string name;
  std::string description;

  static constexpr auto Fields =
      std::tuple{Field{"numberBuy", &BoosterConfig::numberBuy}, Field{"numberBuyAds", &BoosterConfig::numberBuyAds},
                 Field{"price", &BoosterConfig::price}, Field{"name", &BoosterConfig::name},
                 Field{"description", &BoosterConfig::description}};
};

/// The stock that each booster comes with when it unlocks; the remote record "opening_booster".
struct BoosterDefaultValueRemoteConfig {
  OrderedMap<BoosterType, int> defaultValue;

  int GetDefaultValue(BoosterType type) const {
    const int* value = defaultValue.Find(type);
    return value ? *value : 0;
  }

  static constexpr auto Fields =
      std::tuple{Field{"defaultValue", &BoosterDefaultValueRemoteConfig::defaultValue}.AtLeast(0)};
};

struct BoosterConfigData {
  static constexpr std::string_view kAssetKey = "Booster.Model.DataCsv.BoosterConfigData";

  OrderedMap<BoosterType, BoosterConfig> configs;
  OrderedMap<BoosterType, int> defaultValue;

  /// All zero and empty for a type without a row.
  BoosterConfig GetConfig(BoosterType type) const {
    const BoosterConfig* config = configs.Find(type);
    return config ? *config : BoosterConfig{};
  }
  BoosterDefaultValueRemoteConfig ToBoosterDefaultValueRemoteConfig() const { return {defaultValue}; }

  static constexpr auto Fields = std::tuple{Field{"configs", &BoosterConfigData::configs},
                                            Field{"defaultValue", &BoosterConfigData::defaultValue}};
};

}  // namespace zv
