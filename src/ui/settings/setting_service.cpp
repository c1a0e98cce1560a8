/*
 * Links the saved settings to audio and vibration, and grants the fan page's reward. The setters
 * for sound, music and vibration save first and then apply the whole stored record, so what is
 * heard and felt follows what is stored. The only state kept here is the reward that waits to be
 * shown.
 */
#include "ui/settings/setting_service.h"

#include "campaign/resources/resource_service.h"
#include "core/config/config_service.h"
#include "core/types/money_type.h"
#include "engine/window/device.h"
#include "playerdata/context/player_data_context.h"
#include "playerdata/records/save_load_helper.h"
#include "ui/audio/audio_utils.h"
#include "ui/haptics/vibration_helper.h"
#include "ui/settings/fanpage_config_data.h"
#include "ui/settings/setting_collection.h"
#include "ui/settings/setting_data_repository.h"

namespace zv {
namespace {

SettingDataRepository& Saved() { return PlayerDataContext::SettingData(); }

// Takes a record as its argument, so that it also serves one read from the device without the
// repository. The notification switch has no effect here.
void Apply(const SettingCollection& settings) {
  AudioUtils::EnableMusic(settings.SettingMusic);
  AudioUtils::EnableSound(settings.SettingSound);
  VibrationHelper::isEnableVibrate = settings.SettingVibration;
}

void ApplySwitches() { Apply(Saved().PlayerData()); }

}  // namespace

Task<> SettingService::Initialize() {
  ApplySwitches();
  return BaseService::Initialize();
}

void SettingService::ApplyDeviceSwitches() {
  const auto saved = SaveLoadHelper::LoadFromDevice<SettingCollection>();
  // With nothing saved, the defaults apply, which are all on.
  Apply(saved ? *saved : SettingCollection());
}

bool SettingService::IsSoundOn() const { return Saved().IsSoundOn(); }
bool SettingService::IsMusicOn() const { return Saved().IsMusicOn(); }
bool SettingService::IsVibrationOn() const { return Saved().IsVibrationOn(); }
bool SettingService::IsNotificationOn() const { return Saved().IsNotificationOn(); }

void SettingService::SetSound(bool on) {
  Saved().SetSound(on);
  ApplySwitches();
}

void SettingService::SetMusic(bool on) {
  Saved().SetMusic(on);
  ApplySwitches();
}

void SettingService::SetVibration(bool on) {
  Saved().SetVibration(on);
  ApplySwitches();
}

void SettingService::SetNotification(bool on) { Saved().SetNotification(on); }

bool SettingService::IsFanpageRewardClaimed() const { return Saved().IsFanpageRewardClaimed(); }

int SettingService::FanpageRewardCoin() const { return ConfigService::Get<FanpageConfigData>().RewardCoin(); }

void SettingService::OpenFanpage() {
  if (!IsFanpageRewardClaimed()) {
    // The list is only for display: the coins themselves are added below, so whoever takes it must
    // not grant them again.
    _pendingFanpageRewards = {{ResourceType::money, static_cast<int>(MoneyType::coin), FanpageRewardCoin()}};
    // Set before the coins are added, so that a later call finds it and pays nothing.
    Saved().SetFanpageRewardClaimed();
    ResourceService::AddAll(_pendingFanpageRewards, "fanpage");
  }
  Device::Get().OpenUrl(ConfigService::Get<FanpageConfigData>().Url());
}

std::vector<ResourceItem> SettingService::TryTakePendingFanpageReward() {
  // Leaves the list empty, so a second call returns no items.
  return std::exchange(_pendingFanpageRewards, {});
}

}  // namespace zv
