#pragma once

#include <optional>
#include <string_view>

#include "core/types/ad_placement.h"
#include "core/types/ad_type.h"
#include "core/types/booster_type.h"
#include "core/types/money_type.h"
#include "core/types/resource_item.h"
#include "core/types/tutorial_type.h"

namespace zv {

/// The ad network's own events. They are sent at once, and not at all in developer mode.
class ApplovinTracker {
 public:
  /// A view that offers a rewarded ad is shown.
  static void LogRewardedAdOpportunity(RewardedAdPlacement adPlacement);
  /// An ad has paid revenue, or was clicked. A banner has no placement.
  static void LogAdView(AdType adType, std::optional<std::string_view> adPlacement);
  static void LogAdClicked(AdType adType, std::optional<std::string_view> adPlacement);

  static void LogLevelStart(int level);
  static void LogLevelComplete(int level);
  /// `value` is negative for a use.
  static void LogVirtualResourceTransaction(ResourceType resourceType, int resourceId, int value);
  static void LogVirtualMoneyTransaction(MoneyType moneyType, int value);
  static void LogTutorialComplete(TutorialType tutorialType);
  /// A booster was used.
  static void LogUserProp(BoosterType boosterType);
  static void LogGameShopEnter();
  static void LogAppOpen();
};

}  // namespace zv
