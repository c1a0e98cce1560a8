#pragma once

#include <vector>

#include "core/types/resource_item.h"
#include "playerdata/services/base_service.h"

namespace zv {

/// Keeps the player's four switches and applies them to sound and haptics; pays for the first visit to the fan page.
class SettingService final : public BaseService {
 public:
  Task<> Initialize() override;
  /// Applies the device's saved switches before the player's data has loaded, so that start-up's own modals keep
  /// quiet too. `Initialize` applies the loaded record again, which may be the cloud's.
  static void ApplyDeviceSwitches();

  bool IsSoundOn() const;
  bool IsMusicOn() const;
  bool IsVibrationOn() const;
  bool IsNotificationOn() const;
  void SetSound(bool on);
  void SetMusic(bool on);
  void SetVibration(bool on);
  /// Counts from the next time that notifications are scheduled.
  void SetNotification(bool on);

  bool IsFanpageRewardClaimed() const;
  int FanpageRewardCoin() const;
  /// Opens the page in the browser, and the first time grants the reward.
  void OpenFanpage();
  /// The reward that has been granted but not yet shown; empty when there is none. It is handed over once.
  std::vector<ResourceItem> TryTakePendingFanpageReward();

 private:
  std::vector<ResourceItem> _pendingFanpageRewards;
};

}  // namespace zv
