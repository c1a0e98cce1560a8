/*
 * Manages the stock of boosters on top of the saved record, and gives each booster its opening
 * stock when the campaign reaches it. `Initialize` settles the opening amounts first, then marks
 * boosters already reached without a grant, and listens for level changes only while one is
 * locked. The saved unlock mark keeps a later level change from granting twice.
 */
#include "campaign/boosters/booster_service.h"

#include <algorithm>

#include "campaign/boosters/booster_data_repository.h"
#include "campaign/boosters/booster_messages.h"
#include "campaign/boosters/booster_ui_manager.h"
#include "campaign/level/campaign_service.h"
#include "campaign/resources/resource_service.h"
#include "campaign/unlock/unlock_feature_service.h"
#include "core/config/config_service.h"
#include "core/log/log_helper.h"
#include "core/messenger/world_messenger.h"
#include "playerdata/context/player_data_context.h"
#include "playerdata/services/player_service.h"
#include "remoteconfig/m_firebase_remote_config.h"

namespace zv {
namespace {

const BoosterConfigData& Config() { return ConfigService::Get<BoosterConfigData>(); }
BoosterDataRepository& Data() { return PlayerDataContext::BoosterData(); }

bool IsReached(BoosterType type) { return UnlockFeatureService::IsUnlockBooster(type); }

}  // namespace

BoosterType BoosterService::GetBoosterTypeByFeatureType(FeatureType feature) {
  // Compares the feature of each booster type with the one asked for.
  const auto found = std::ranges::find(BoosterTypes, feature, UnlockFeatureService::FeatureOf);
  return found == BoosterTypes.end() ? BoosterType::NONE : *found;
}

Task<> BoosterService::Initialize() {
  // A remote record replaces the configured one as a whole. A booster it leaves out starts with 0,
  // even if the configuration gives it 3.
  _openingStock =
      MFirebaseRemoteConfig::TryGetRemoteData<BoosterDefaultValueRemoteConfig>(RemoteConfigParam::OPENING_BOOSTER)
          .value_or(Config().ToBoosterDefaultValueRemoteConfig());
  CheckUnlocksWithoutGrant();
  return BaseService::Initialize();
}

void BoosterService::CheckUnlocksWithoutGrant() {
  bool hasChanged = false;
  bool isAnyLocked = false;
  for (const BoosterType type : BoosterTypes) {
    if (Data().IsUnlockBooster(type)) continue;
    if (IsReached(type)) {
      // Left unsaved here, so that several unlocks share the one save after the loop.
      Data().UnlockBoosterNotSave(type);
      LogHelper::LogWarningFormat("BoosterService Unlock booster type: {0}", type);
      hasChanged = true;
    } else {
      isAnyLocked = true;
    }
  }
  if (hasChanged) Data().Save();

  // This method can run again, so the old subscription goes first; if nothing is locked any more,
  // none replaces it.
  _levelChanges.Unsubscribe();
  if (isAnyLocked) _levelChanges = WorldMessenger::Sub<ChangeLevelMessage>(this, &BoosterService::GrantNewlyUnlocked);
}

void BoosterService::GrantNewlyUnlocked() {
  for (const BoosterType type : BoosterTypes) {
    if (!IsReached(type) || Data().IsUnlockBooster(type)) continue;
    // Marked before the grant, so the next level change skips this booster.
    Data().UnlockBooster(type);
    AddBooster(type, _openingStock.GetDefaultValue(type));
  }
  if (std::ranges::all_of(BoosterTypes, IsReached)) _levelChanges.Unsubscribe();
}

int BoosterService::GetCount(BoosterType type) const { return Data().GetBoosterValue(type); }

BoosterConfig BoosterService::GetConfig(BoosterType type) const { return Config().GetConfig(type); }

void BoosterService::AddBooster(BoosterType type, int quantity) {
  Data().AddBooster(type, quantity);
  // Published after the record has changed, so a listener that asks for the count gets the new
  // one.
  WorldMessenger::Pub(BoosterAddedMessage{type});
}

void BoosterService::UseBoosterData(BoosterType type, int quantity) {
  // Rounds beyond the stock take nothing: using 3 of 2 leaves 0. A quantity of 0 or less does
  // nothing.
  for (int i = 0; i < quantity; ++i) Data().UseBooster(type);
}

bool BoosterService::Use(BoosterType type, std::string_view placement) {
  if (!HasBooster(type)) return false;
  // The spending goes through `ResourceService` so that it is reported; changing the record
  // directly would skip that.
  ResourceService::Sub({ResourceType::booster, static_cast<int>(type), 1}, "level_play",
                       PlayerService::CampaignService().LevelTracking(), placement);
  WorldMessenger::Pub(BoosterUsedMessage{type});
  return true;
}

BoosterButton* BoosterService::FindButton(BoosterType type) const {
  return BoosterUIManager ? BoosterUIManager->GetBoosterButton(type) : nullptr;
}

}  // namespace zv
