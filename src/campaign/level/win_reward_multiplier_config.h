#pragma once

#include <string_view>
#include <vector>

#include "core/types/difficulty_type.h"
#include "core/types/resource_item.h"

namespace zv {

/// How much more a hard or an extreme level pays, and of what.
struct WinRewardMultiplierConfigCsv {
  int hardMultiplier = 0;
  int extremeMultiplier = 0;
  std::vector<ResourceType> multiplyTokens;

  static WinRewardMultiplierConfigCsv Default() { return {2, 3, {ResourceType::money}}; }
  /// At least 1.
  int GetMultiplier(DifficultyType difficulty, ResourceType token) const;

  static constexpr auto Fields =
      std::tuple{Field{"hardMultiplier", &WinRewardMultiplierConfigCsv::hardMultiplier},
                 Field{"extremeMultiplier", &WinRewardMultiplierConfigCsv::extremeMultiplier},
                 Field{"multiplyTokens", &WinRewardMultiplierConfigCsv::multiplyTokens}};
};

/// The packaged multipliers. Only the first row counts.
struct WinRewardMultiplierConfigData {
  static constexpr std::string_view kAssetKey = "Campaign.Model.DataCsv.WinRewardMultiplierConfigData";

  std::vector<WinRewardMultiplierConfigCsv> rows;

  WinRewardMultiplierConfigCsv Config() const {
    return rows.empty() ? WinRewardMultiplierConfigCsv::Default() : rows.front();
  }

  static constexpr auto Fields = std::tuple{Field{"rows", &WinRewardMultiplierConfigData::rows}};
};

}  // namespace zv
