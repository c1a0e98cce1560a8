#pragma once

#include <string_view>
#include <vector>

#include "core/types/game_product_id.h"
#include "engine/serial/field.h"

namespace zv {

ZV_ENUM(ShopUnlockConditionType, REACH_LEVEL, NOT_PURCHASE, CAN_ACTIVE_BATTLE_PASS, AFTER_INTER, MAX_SHOW_IN_SESSION,
        HALLOWEEN_OPEN, MAX_SHOW_IN_DAY, IAP_COUNT);

struct ShopUnlockConditionCsv {
  ShopUnlockConditionType conditionType{};
  /// Only the first counts. A condition that needs one and has none is never met.
  std::vector<int> conditionParams;

  static constexpr auto Fields = std::tuple{Field{"conditionType", &ShopUnlockConditionCsv::conditionType},
                                            Field{"conditionParams", &ShopUnlockConditionCsv::conditionParams}};
};

/// One product's rule. All the conditions of a list must be met.
struct ShopUnlockFeatureCsv {
  GameProductId gameProductId{};
  /// For it to be sold at all.
  std::vector<ShopUnlockConditionCsv> unlockConditions;
  /// Once, for its lobby button; none for no button.
  std::vector<ShopUnlockConditionCsv> buttonConditions;
  /// Each time, for its popup; none for no popup.
  std::vector<ShopUnlockConditionCsv> popupConditions;

  static constexpr auto Fields = std::tuple{Field{"gameProductId", &ShopUnlockFeatureCsv::gameProductId},
                                            Field{"unlockConditions", &ShopUnlockFeatureCsv::unlockConditions}.Sheet(
                                                csv::CsvColumnFormatAttribute("unlock_{0}")),
                                            Field{"buttonConditions", &ShopUnlockFeatureCsv::buttonConditions}.Sheet(
                                                csv::CsvColumnFormatAttribute("button_{0}")),
                                            Field{"popupConditions", &ShopUnlockFeatureCsv::popupConditions}.Sheet(
                                                csv::CsvColumnFormatAttribute("popup_{0}"))};
};

/// The rules, packaged or remote.
struct ShopUnlockFeatureConfigData {
  static constexpr std::string_view kAssetKey = "ShopUnlockFeature.Data.ShopUnlockFeatureConfigData";

  std::vector<ShopUnlockFeatureCsv> shopUnlockFeatures;

  static constexpr auto Fields =
      std::tuple{Field{"shopUnlockFeatures", &ShopUnlockFeatureConfigData::shopUnlockFeatures}};
};

using ShopUnlockFeatureRemoteData = ShopUnlockFeatureConfigData;

}  // namespace zv
