#pragma once

#include "campaign/hearts/buy_heart_result.h"
#include "playerdata/services/base_service.h"

namespace zv {

/// Hearts gate play: a lost level costs one, and they grow back on the game clock.
class HeartService final : public BaseService {
 public:
  // TODO(campaign): the service itself.
  Task<> Initialize() override;
  void UseHeart() {}
  bool IsInHeartInfinity() const { return false; }
  bool CanAddHeart() const { return false; }
  int GetValueHeart() const { return DefaultMaxHeart(); }
  int DefaultMaxHeart() const { return 5; }
  std::string GetTimeHeartInfinity() const { return {}; }
  std::string GetTimeToAddHeart() const { return {}; }
  /// Gives a new record its full hearts: at start-up, and when the cloud save has replaced the record.
  void FillIfNeverFilled();
  int MaxHeart() const { return DefaultMaxHeart(); }
  void AddHeart(int /*count*/, bool /*pushTracking*/) {}
  void AddHeartInfinity(int /*seconds*/) {}
  void SetExtraMaxHeart(int /*quantity*/) {}
  BuyHeartResult BuyFullHeart() { return BuyHeartResult::FULL; }
};

}  // namespace zv
