/*
 * Holds the record behind the settings: four switches that start on, and a flag that the fan page
 * has paid, which starts off. `SettingDataRepository` reads and changes it, and `SettingService`
 * also builds a default one when the device has none saved.
 */
#pragma once

#include "playerdata/records/base_player_component.h"
#include "playerdata/records/player_collection_name.h"

namespace zv {

/// The switches of the settings modal.
struct SettingCollection : BasePlayerComponent {
  static constexpr std::string_view kCollection = PlayerCollectionName::PLAYER_SETTING;

  bool SettingSound = true;
  bool SettingMusic = true;
  bool SettingNotification = true;
  bool SettingVibration = true;
  bool FanpageRewardClaimed = false;

  // Pairs each member with its stored name and adds them to the base's fields.
  static constexpr auto Fields =
      FieldsOver<BasePlayerComponent>(Field{"SettingSound", &SettingCollection::SettingSound}.Cloud(),
                                      Field{"SettingMusic", &SettingCollection::SettingMusic}.Cloud(),
                                      Field{"SettingNotification", &SettingCollection::SettingNotification}.Cloud(),
                                      Field{"SettingVibration", &SettingCollection::SettingVibration}.Cloud(),
                                      Field{"FanpageRewardClaimed", &SettingCollection::FanpageRewardClaimed}.Cloud());
};

}  // namespace zv
