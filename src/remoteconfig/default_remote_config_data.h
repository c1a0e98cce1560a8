/*
 * A plain record that gathers the general settings into one asset, with Fields naming the
 * serialized entry for each member; a converted remote record replaces one member at a time.
 */
#pragma once

#include <string_view>

#include "remoteconfig/records/general_records.h"
#include "remoteconfig/records/mini_pack_remote_config.h"
#include "remoteconfig/records/path_tuning_remote_config.h"

namespace zv {

/// The packaged copy of the general records, which holds wherever no remote one does.
struct DefaultRemoteConfigData {
  // The remote form of this record comes inside an outer RemoteConfigData, so the conversion
  // copies the inner member out.
  GameplayRemoteConfig gameplayRemoteConfig;
  VersionRemoteConfig versionRemoteConfig;
  GameThemeRemoteConfig gameThemeRemoteConfig;
  ReviveRemoteConfig reviveRemoteConfig;
  UIGameFlowRemoteConfig uIGameFlowRemoteConfig;
  LoopLevelRemoteConfig loopLevelRemoteConfig;
  CurrencyRemoteConfig currencyRemoteConfig;
  // Handed out only if this asset has loaded or a remote table has replaced the member; otherwise
  // the zeros here would pass for a real table.
  PathTuningRemoteConfig pathTuningRemoteConfig;
  PathCounterRemoteConfig pathCounterRemoteConfig;
  MiniPackRemoteConfig miniPackRemoteConfig;

  static constexpr std::string_view kAssetKey = "DefaultRemoteConfigData";

  // The quoted names are the serialized ones, so renaming a member must leave its text alone or
  // existing data no longer reaches it.
  static constexpr auto Fields =
      std::tuple{Field{"gameplayRemoteConfig", &DefaultRemoteConfigData::gameplayRemoteConfig},
                 Field{"versionRemoteConfig", &DefaultRemoteConfigData::versionRemoteConfig},
                 Field{"gameThemeRemoteConfig", &DefaultRemoteConfigData::gameThemeRemoteConfig},
                 Field{"reviveRemoteConfig", &DefaultRemoteConfigData::reviveRemoteConfig},
                 Field{"uIGameFlowRemoteConfig", &DefaultRemoteConfigData::uIGameFlowRemoteConfig},
                 Field{"loopLevelRemoteConfig", &DefaultRemoteConfigData::loopLevelRemoteConfig},
                 Field{"currencyRemoteConfig", &DefaultRemoteConfigData::currencyRemoteConfig},
                 Field{"pathTuningRemoteConfig", &DefaultRemoteConfigData::pathTuningRemoteConfig},
                 Field{"pathCounterRemoteConfig", &DefaultRemoteConfigData::pathCounterRemoteConfig},
                 Field{"miniPackRemoteConfig", &DefaultRemoteConfigData::miniPackRemoteConfig}};
};

}  // namespace zv
