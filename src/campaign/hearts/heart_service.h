#pragma once

#include <functional>
#include <string>

#include "campaign/hearts/buy_heart_result.h"
#include "core/time/update_modules.h"
#include "engine/values/time_span.h"
#include "playerdata/services/base_service.h"

namespace zv {

/// Hearts gate play: a lost level costs one, and they grow back on the game clock. Changes are announced by
/// `HeartChangedMessage`.
class HeartService final : public BaseService, public IUpdateRealTime {
 public:
  Task<> Initialize() override;
  /// Gives a new record its full hearts: at start-up, and when the cloud save has replaced the record.
  void FillIfNeverFilled();
  void UpdateRealTime(float deltaTime) override;

  int GetValueHeart() const;
  int MaxHeart() const;
  /// Without the extra ones.
  int MaxHeartDefault() const;
  bool IsFull() const { return GetValueHeart() >= MaxHeart(); }
  bool CanAddHeart() const { return !IsFull(); }
  bool IsInHeartInfinity() const;

  /// Countdown texts: to the next heart, and to the end of unlimited hearts.
  std::string GetTimeToAddHeart() const;
  std::string GetTimeHeartInfinity() const;
  /// Negative while the hearts are full.
  TimeSpan GetTimeToRegenFullHeart() const;

  /// Does nothing during unlimited hearts, or with none left.
  void UseHeart();
  void AddHeart(int count, bool pushTracking = false);
  void AddHeartInfinity(double seconds);
  /// Replaces the number of extra slots; any at all fill the hearts.
  void SetExtraMaxHeart(int quantity);

  BuyHeartResult BuyFullHeart();
  /// An ad that is closed early gives no result.
  void BuyHeartByAds(std::function<void(BuyHeartResult)> callback);

 private:
  bool NeedsHearts() const { return !IsInHeartInfinity() && !IsFull(); }
  void TickRegen();
  void TickInfinity();
};

}  // namespace zv
