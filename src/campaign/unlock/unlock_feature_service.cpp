/*
 * Tells from which level a feature is open and whether the player has reached it. `Initialize`
 * fills the one shared table and has to run before any question is asked, since they all read it
 * through `Lookup`. Questions about boosters are first turned into features by `FeatureOf`.
 */
#include "campaign/unlock/unlock_feature_service.h"

#include <algorithm>

#include "campaign/level/campaign_data_repository.h"
#include "core/log/log_helper.h"
#include "engine/base/process_state.h"
#include "playerdata/context/player_data_context.h"
#include "remoteconfig/m_firebase_remote_config.h"

namespace zv {
namespace {

const Owned<UnlockFeatureRemoteData> table;

// A missing feature is logged and answered with level 0, which `IsUnlock` treats as closed.
FeatureInfo Lookup(FeatureType type) {
  const auto row = std::ranges::find(table->featureInfos, type, &FeatureInfo::featureType);
  if (row != table->featureInfos.end()) return *row;
  LogHelper::LogError("Can not get feature");
  return {.featureType = FeatureType::none};
}

}  // namespace

void UnlockFeatureService::Initialize(const UnlockFeatureConfigData& config) {
  const auto remote = MFirebaseRemoteConfig::TryGetRemoteData<UnlockFeatureRemoteData>(
      RemoteConfigParam::GetRemoteConfigKey(RemoteConfigParam::UNLOCK_FEATURE_REMOTE_CONFIG));
  // The tables are not merged: a feature missing from a filled remote table is not looked for in
  // the packaged one.
  const bool useRemote = remote && !remote->featureInfos.empty();
  table = useRemote ? *remote : config.ToRemoteData();
  LogHelper::Log(useRemote ? "Load Unlock Feature Remote Config" : "Load Unlock Feature Local Config");
}

int UnlockFeatureService::GetLevelUnlock(FeatureType type) { return Lookup(type).levelUnlock; }

bool UnlockFeatureService::IsComingSoon(FeatureType type) { return Lookup(type).isComingSoon; }

bool UnlockFeatureService::IsUnlock(FeatureType type) {
  // With an unlock level of 5, a player at 4 finds the feature closed and one at 5 finds it open,
  // unless it is coming soon.
  const int level = GetLevelUnlock(type);
  // A missing row is closed here already, so it is looked up, and complained of, once.
  if (level <= 0 || PlayerDataContext::CampaignData().CurrentLevel() < level) return false;
  return !IsComingSoon(type);
}

// Written out case by case, so the two enums need not agree in values or order.
FeatureType UnlockFeatureService::FeatureOf(BoosterType booster) {
  switch (booster) {
    case BoosterType::UNDO:
      return FeatureType::booster_undo;
    case BoosterType::SHUFFLE:
      return FeatureType::booster_shuffle;
    case BoosterType::EXTRA_CAPACITY:
      return FeatureType::booster_extra_capacity;
    case BoosterType::REMOVE_ITEM:
      return FeatureType::booster_remove_item;
    default:
      return FeatureType::none;
  }
}

bool UnlockFeatureService::IsUnlockBooster(BoosterType booster, int& level) {
  // `level` is set whether or not the booster is unlocked, and is 0 when its feature has no row.
  level = GetLevelUnlock(FeatureOf(booster));
  return IsUnlockBooster(booster);
}

}  // namespace zv
