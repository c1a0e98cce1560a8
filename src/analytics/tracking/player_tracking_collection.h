#pragma once

#include <vector>

#include "engine/values/enum.h"
#include "playerdata/records/base_player_component.h"
#include "playerdata/records/player_collection_name.h"

namespace zv {

ZV_ENUM(SessionType, None, First, Other);

/// How far the two interstitial events of the first run have come.
ZV_ENUM(AfInterState, None, Pending_Send_First, Sent_First, Pending_Send_Second, Sent_Second);

/// The lifetime counters that analytics report.
struct PlayerTrackingCollection : BasePlayerComponent {
  static constexpr std::string_view kCollection = PlayerCollectionName::PLAYER_TRACKING;

  int IAPCount = 0;
  int RewardedCount = 0;
  int InterCount = 0;
  int TotalCoinEarn = 0;
  /// Midnight of the day on which the daily event was last sent.
  DateTime TimeRefresh;
  zv::SessionType SessionType = zv::SessionType::None;
  zv::AfInterState AfInterState = zv::AfInterState::None;
  bool HasClickedIAP = false;
  double TotalIAPRevenue = 0;
  /// The campaign level at each purchase.
  std::vector<int> IAPPurchaseLevels;

  static constexpr auto Fields = FieldsOver<BasePlayerComponent>(
      Field{"IAPCount", &PlayerTrackingCollection::IAPCount}.Cloud("iap_count"),
      Field{"RewardedCount", &PlayerTrackingCollection::RewardedCount}.Cloud("rewarded_count"),
      Field{"InterCount", &PlayerTrackingCollection::InterCount}.Cloud("inter_count"),
      Field{"TotalCoinEarn", &PlayerTrackingCollection::TotalCoinEarn}.Cloud("total_coin_earn"),
      Field{"TimeRefresh", &PlayerTrackingCollection::TimeRefresh},
      Field{"SessionType", &PlayerTrackingCollection::SessionType},
      Field{"AfInterState", &PlayerTrackingCollection::AfInterState},
      Field{"HasClickedIAP", &PlayerTrackingCollection::HasClickedIAP}.Cloud("has_clicked_iap"),
      Field{"TotalIAPRevenue", &PlayerTrackingCollection::TotalIAPRevenue}.Cloud("total_iap_revenue"),
      Field{"IAPPurchaseLevels", &PlayerTrackingCollection::IAPPurchaseLevels}.Cloud("iap_purchase_levels"));
};

}  // namespace zv
