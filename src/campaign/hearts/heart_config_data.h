#pragma once

#include <string_view>
#include <vector>

#include "engine/serial/field.h"

namespace zv {

struct HeartConfig {
  int maxHeart = 0;
  /// Seconds for one heart to grow back.
  int timeToRegenHeart = 0;
  /// The coin price of a full refill.
  int goldToByHeart = 0;

  static constexpr auto Fields =
      std::tuple{Field{"maxHeart", &HeartConfig::maxHeart}, Field{"timeToRegenHeart", &HeartConfig::timeToRegenHeart},
                 Field{"goldToByHeart", &HeartConfig::goldToByHeart}};
};

/// The terms of the hearts. Only the first row counts, and reading throws when there is none.
struct HeartConfigData {
  static constexpr std::string_view kAssetKey = "Heart.Model.DataCsv.HeartConfigData";

  std::vector<HeartConfig> heartConfig;

  int MaxHeart() const { return heartConfig.at(0).maxHeart; }
  int TimeToRegenHeart() const { return heartConfig.at(0).timeToRegenHeart; }
  int CoinToByHeart() const { return heartConfig.at(0).goldToByHeart; }

  static constexpr auto Fields = std::tuple{Field{"heartConfig", &HeartConfigData::heartConfig}};
};

}  // namespace zv
