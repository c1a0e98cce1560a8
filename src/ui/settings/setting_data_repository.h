/*
 * Gives named access to the settings record. The getters read it directly, while the setters share
 * one private method that writes the chosen member and saves. Nothing here touches sound or
 * vibration: the caller applies a changed switch.
 */
#pragma once

#include "playerdata/records/base_data_repository.h"
#include "ui/settings/setting_collection.h"

namespace zv {

/// Reads and changes the "player_setting" record, saving every change.
class SettingDataRepository final : public BaseDataRepository<SettingCollection> {
 public:
  using BaseDataRepository::BaseDataRepository;

  bool IsSoundOn() const { return PlayerData().SettingSound; }
  bool IsMusicOn() const { return PlayerData().SettingMusic; }
  bool IsVibrationOn() const { return PlayerData().SettingVibration; }
  bool IsNotificationOn() const { return PlayerData().SettingNotification; }
  bool IsFanpageRewardClaimed() const { return PlayerData().FanpageRewardClaimed; }

  void SetSound(bool on) { Set(&SettingCollection::SettingSound, on); }
  void SetMusic(bool on) { Set(&SettingCollection::SettingMusic, on); }
  void SetVibration(bool on) { Set(&SettingCollection::SettingVibration, on); }
  void SetNotification(bool on) { Set(&SettingCollection::SettingNotification, on); }
  // Goes one way: no method here clears the flag again.
  void SetFanpageRewardClaimed() { Set(&SettingCollection::FanpageRewardClaimed, true); }

 private:
  // The pointer to member picks the switch. It saves even when the value stays the same.
  void Set(bool SettingCollection::* flag, bool on) {
    MutablePlayerData().*flag = on;
    Save();
  }
};

}  // namespace zv
