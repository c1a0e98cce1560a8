#pragma once

#include "playerdata/services/base_service.h"

namespace zv {

/// Keeps the lifetime counters that analytics, ad targeting and the shop's conditions read (through
/// `PlayerDataContext::TrackingData()`), and sends the attribution events that follow from them.
class TrackingService final : public BaseService {
 public:
  Task<> Initialize() override;

  static void AddTotalGoldEarn(int earnCount);
  /// A purchase was completed.
  static void IncreaseIAP();
  /// `price` is the product's list price.
  static void AddIAPRevenue(float price);
  /// A purchase was started.
  static void MarkClickedIAP();
  /// An ad of that kind has paid revenue.
  static void IncreaseRewarded();
  static void IncreaseInter();
  /// The player has gone back to playing: reports it after the first two interstitials of the first run.
  static void CheckSendAfInterResumeGameplay();

 private:
  static void CheckSession();
  static void OnNewDay();
  static void CheckChangeAfInterState();
};

}  // namespace zv
