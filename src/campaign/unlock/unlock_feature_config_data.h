#pragma once

#include <string_view>
#include <vector>

#include "engine/serial/field.h"
#include "engine/values/enum.h"

namespace zv {

ZV_ENUM(FeatureType, none = -1, shop = 0, booster_undo, booster_shuffle, booster_extra_capacity, booster_remove_item,
        win_streak, battle_pass);

struct FeatureInfo {
  FeatureType featureType = FeatureType::shop;
  /// 0 for never.
  int levelUnlock = 0;
  /// Announced, but closed.
  bool isComingSoon = false;

  static constexpr auto Fields =
      std::tuple{Field{"featureType", &FeatureInfo::featureType}, Field{"levelUnlock", &FeatureInfo::levelUnlock},
                 Field{"isComingSoon", &FeatureInfo::isComingSoon}};
};

/// The table of unlock levels. Of two rows for one feature, the first counts.
struct UnlockFeatureRemoteData {
  std::vector<FeatureInfo> featureInfos;

  static constexpr auto Fields = std::tuple{Field{"featureInfos", &UnlockFeatureRemoteData::featureInfos}};
};

/// The packaged table.
struct UnlockFeatureConfigData {
  static constexpr std::string_view kAssetKey = "Feature.UnlockFeatureConfigData";

  std::vector<FeatureInfo> featureInfos;

  UnlockFeatureRemoteData ToRemoteData() const { return {featureInfos}; }

  static constexpr auto Fields = std::tuple{Field{"featureInfos", &UnlockFeatureConfigData::featureInfos}};
};

}  // namespace zv
