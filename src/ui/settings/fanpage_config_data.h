#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/serial/field.h"

namespace zv {

struct FanpageCsv {
  std::string url;
  int rewardCoin = 0;

  static constexpr auto Fields =
      std::tuple{Field{"url", &FanpageCsv::url}, Field{"rewardCoin", &FanpageCsv::rewardCoin}};
};

/// The game's fan page, and what the first visit to it pays. Only the first row counts.
struct FanpageConfigData {
  static constexpr std::string_view kAssetKey = "Setting.FanpageConfigData";

  std::vector<FanpageCsv> rows;

  const std::string& Url() const { return rows.at(0).url; }
  int RewardCoin() const { return rows.at(0).rewardCoin; }

  static constexpr auto Fields = std::tuple{Field{"rows", &FanpageConfigData::rows}};
};

}  // namespace zv
