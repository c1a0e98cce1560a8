#pragma once

#include "analytics/tracking/player_tracking_collection.h"
#include "playerdata/records/base_data_repository.h"

namespace zv {

/// Reads and changes the "player_tracking" record, saving every change.
class TrackingDataRepository final : public BaseDataRepository<PlayerTrackingCollection> {
 public:
  using BaseDataRepository::BaseDataRepository;

  zv::AfInterState AfInterState() const { return PlayerData().AfInterState; }
  zv::SessionType SessionType() const { return PlayerData().SessionType; }
  DateTime TimeRefresh() const { return PlayerData().TimeRefresh; }
  int GetIapCount() const { return PlayerData().IAPCount; }
  int GetRewardedCount() const { return PlayerData().RewardedCount; }
  int GetInterCount() const { return PlayerData().InterCount; }
  int TotalCoinEarn() const { return PlayerData().TotalCoinEarn; }
  bool HasClickedIAP() const { return PlayerData().HasClickedIAP; }
  double TotalIAPRevenue() const { return PlayerData().TotalIAPRevenue; }
  const std::vector<int>& IAPPurchaseLevels() const { return PlayerData().IAPPurchaseLevels; }

  void SetAfInterState(zv::AfInterState state);
  void SetSessionType(zv::SessionType type);
  void AddTotalGoldEarn(int earnCount);
  void IncreaseIAP(int currentLevel);
  void MarkClickedIAP();
  /// Keeps the total in whole cents. A price that is not above 0 changes nothing.
  void AddIAPRevenue(float price);
  void IncreaseRewarded();
  void IncreaseInter();
  /// Notes that today's event has been sent.
  void NewDay();
};

}  // namespace zv
