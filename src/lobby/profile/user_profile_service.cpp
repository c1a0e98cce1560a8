/*
 * Decides what may happen to the player's profile and leaves the storing to the repository behind
 * Data(). Initialize subscribes to game, account and season messages, which then drive the
 * statistics, the avatar migration and the removal of premium frames. Grants go through a check
 * against the configuration and the owned ids, then into the record, and last to the notification
 * service so that the badge is refreshed. Edits from the player pass through CheckNameValid, which
 * either saves or returns the reason for refusing.
 */
#include "lobby/profile/user_profile_service.h"

#include <algorithm>

#include "campaign/level/campaign_data_repository.h"
#include "campaign/level/campaign_messages.h"
#include "commerce/badges/notification_service.h"
#include "core/assets/asset_service.h"
#include "core/config/config_service.h"
#include "core/log/log_helper.h"
#include "core/messenger/world_messenger.h"
#include "engine/assets/template.h"
#include "engine/base/random.h"
#include "engine/values/text.h"
#include "events/boat_race/boat_race_messages.h"
#include "lobby/profile/banned_word_config_data.h"
#include "lobby/profile/change_frame_message.h"
#include "lobby/profile/user_profile_data_repository.h"
#include "playerdata/auth/binding_data_selected_message.h"
#include "playerdata/context/player_data_context.h"
#include "remoteconfig/m_firebase_remote_config.h"
#include "remoteconfig/remote_config_param.h"
#include "seasonal/season_pass/battle_pass_messages.h"

namespace zv {
namespace {

const AvatarUnlockConfig& Config() { return ConfigService::Get<AvatarUnlockConfig>(); }
UserProfileDataRepository& Data() { return PlayerDataContext::UserProfileData(); }
int CurrentLevel() { return PlayerDataContext::CampaignData().CurrentLevel(); }

bool HasReached(std::string_view remoteKey, int packagedLevel) {
  // A remote value takes precedence over the packaged level. With 10 packaged and 15 sent
  // remotely, a player at level 12 has not reached it; without the remote value they have.
  return CurrentLevel() >= MFirebaseRemoteConfig::GetLongValue(remoteKey).value_or(packagedLevel);
}

bool IsWellFormed(std::string_view lowerCaseName) {
  return lowerCaseName.size() >= UserProfileService::MIN_NAME_LENGTH &&
         lowerCaseName.size() <= UserProfileService::MAX_NAME_LENGTH &&
         lowerCaseName.find_first_not_of("abcdefghijklmnopqrstuvwxyz0123456789 -_") == std::string_view::npos;
}

bool HasBannedWord(std::string_view lowerCaseName) {
  return std::ranges::any_of(ConfigService::Get<BannedWordConfigData>().bannedWords,
                             [&](const std::string& word) { return lowerCaseName.contains(word); });
}

}  // namespace

Task<> UserProfileService::Initialize() {
  // Selecting binding data can bring in a record that has not been migrated yet, so the migration
  // is tried again then; the flag in the record makes a repeat harmless.
  WorldMessenger::Sub<BindingDataSelectedMessage>(this, &UserProfileService::MigrateLevelAvatars);
  WorldMessenger::Sub(this, &UserProfileService::UpdateStatistics);
  WorldMessenger::Sub<BoatRaceCompletedAllStageMessage>(this, [] { Data().IncreaseNumberFinishedBoatRace(); });
  // Premium frames go at either end of a season change. When both messages arrive, the second
  // removes nothing unless such a frame was gained in between, and then it returns without
  // announcing a change.
  WorldMessenger::Sub<BattlePassEndSeasonMessage>(this, &UserProfileService::RemovePremiumFrames);
  WorldMessenger::Sub<BattlePassStartSeasonMessage>(this, &UserProfileService::RemovePremiumFrames);
  _statConfig = MFirebaseRemoteConfig::TryGetRemoteData<UserStatConfig>(RemoteConfigParam::USER_STAT_CONFIG)
                    .value_or(UserStatConfig{});
  MigrateLevelAvatars();
  return BaseService::Initialize();
}

void UserProfileService::MigrateLevelAvatars() {
  if (Data().HasMigratedLevelAvatars()) return;
  std::vector<int> reached;
  // The map runs from level to avatar. With entries at levels 5, 10 and 20, a player at level 10
  // gets the first two, since the current level itself counts.
  for (const auto& [level, avatarId] : GetAvatarUnlockData()) {
    if (level <= CurrentLevel()) reached.push_back(avatarId);
  }
  // Called even with an empty list, because it also sets the flag that ends the migration.
  Data().MigrateLevelAvatars(reached);
}

void UserProfileService::UpdateStatistics(const EndGameStatusMessage& end) {
  if (end.Status != EndGameStatus::WIN) {
    // A game left without any interaction does not break the streak; one that was played and not
    // won does.
    if (end.HasInteracted) Data().ResetCurrentWinStreak();
  } else if (end.Attempt == 1) {
    Data().IncreaseFirstTryWinWithWinStreak();
  } else {
    Data().IncreaseCurrentWinStreak();
  }
}

void UserProfileService::RemovePremiumFrames() {
  // False means that no premium frame was owned, unseen or worn, so there is neither a badge to
  // refresh nor a frame change to announce.
  if (!Data().RemoveFrames([this](int frameId) { return IsPremiumFrame(frameId); })) return;
  PushNotification();
  WorldMessenger::Pub<ChangeFrameMessage>();
}

bool UserProfileService::IsUnlocked() const {
  return HasReached(RemoteConfigParam::LEVEL_UNLOCK_USER_PROFILE, Config().levelUnlock);
}

bool UserProfileService::CanForceShowProfile() const {
  // Opening the profile or changing the name, avatar or frame ends this for good or for as long as
  // the change lasts. Both level conditions must hold: with unlock at 10 and force show at 8,
  // nothing happens before level 10.
  return !Data().IsProfileOpened() && !Data().IsProfileCustomized() && IsUnlocked() &&
         HasReached(RemoteConfigParam::LEVEL_FORCE_SHOW_USER_PROFILE, Config().levelForceShow);
}

void UserProfileService::SetProfileOpened() { Data().SetProfileOpened(); }

std::string UserProfileService::GetPlayerName() const { return Data().PlayerName(); }
int UserProfileService::GetCurrentAvatarId() const { return Data().AvatarId(); }
int UserProfileService::GetCurrentFrameId() const { return Data().FrameId(); }

ResultCode UserProfileService::CheckNameValid(std::string_view newName, int avatarId, int frameId) {
  // Trimmed first, so that spaces around an unchanged name do not make it look new.
  const std::string name(Trim(newName));
  // The name that a player starts with is longer than one they may choose, so a kept name is not tested.
  if (name == GetPlayerName()) {
    SetAvatarAndFrame(avatarId, frameId);
    return {};
  }
  // Lower case is used for the checks only; the name is saved with the capitals that the player
  // typed.
  const std::string lowerCaseName = ToLower(name);
  if (!IsWellFormed(lowerCaseName)) return {LogicCode::NAME_IS_INVALID};
  if (HasBannedWord(lowerCaseName)) return {LogicCode::NAME_CONTAIN_BANNED_WORD};
  SetPlayerNameAndAvatar(name, avatarId, frameId);
  return {};
}

void UserProfileService::SetPlayerNameAndAvatar(std::string name, int avatarId, int frameId) {
  Data().SetPlayerNameAndAvatar(std::move(name), avatarId, frameId);
}

void UserProfileService::SetAvatarAndFrame(int avatarId, int frameId) { Data().SetAvatarAndFrame(avatarId, frameId); }

const Sprite* UserProfileService::GetAvatarSprite(int avatarId) const {
  return AssetService::LoadAvatar(Config().GetSpriteKey(avatarId));
}

const Sprite* UserProfileService::GetFrameSprite(int frameId) const {
  // Having no frame is an ordinary state, so it is answered before the configuration is asked for
  // a key.
  if (frameId == AvatarFrameContant::NO_FRAME_ID) return nullptr;
  return AssetService::LoadFrame(Config().GetFrameSpriteKey(frameId));
}

const Template* UserProfileService::GetPremiumFrameTemplate(int frameId) const {
  // Uses the same key lookup as GetFrameSprite but loads a Template, so it is meant for ids that
  // IsPremiumFrame accepts.
  return AssetService::Load<Template>(Config().GetFrameSpriteKey(frameId)).get();
}

bool UserProfileService::IsPremiumFrame(int frameId) const { return Config().IsPremiumFrame(frameId); }

int UserProfileService::GetBotFrameId(int avatarId) const {
  const std::vector<int>& frames = GetDefaultFrames();
  // An empty list would make the remainder below divide by zero, and a negative id would turn into
  // a huge index when cast.
  if (frames.empty() || avatarId < 0) return AvatarFrameContant::NO_FRAME_ID;
  // The same avatar gets the same frame as long as the list is unchanged: with 3 frames, avatar 7
  // takes index 1.
  return frames[static_cast<size_t>(avatarId) % frames.size()];
}

int UserProfileService::RandomAvatarId() const {
  const OrderedMap<int, int>& avatars = GetAvatarUnlockData();
  if (avatars.empty()) return 0;
  // The key is the level and the value is the avatar, hence `second`.
  return std::next(avatars.begin(), Random::Shared().Range(0, static_cast<int>(avatars.size())))->second;
}

const OrderedMap<int, int>& UserProfileService::GetAvatarUnlockData() const { return Config().avatarLevelUnlock; }
const std::vector<RewardAvatarData>& UserProfileService::GetRewardAvatars() const { return Config().rewardAvatars; }
const std::vector<int>& UserProfileService::GetDefaultFrames() const { return Config().defaultFrames; }
const std::vector<RewardFrameData>& UserProfileService::GetRewardFrames() const { return Config().rewardFrames; }

bool UserProfileService::HasOwnedAvatar(int avatarId) const {
  // Default avatars belong to everybody and are looked up in the configuration, as the record does
  // not list them.
  return std::ranges::count(Config().defaultAvatars, avatarId) > 0 || Data().HasOwnedAvatar(avatarId);
}

bool UserProfileService::HasOwnedFrame(int frameId) const { return Data().HasOwnedFrame(frameId); }

bool UserProfileService::CanReceiveAvatar(int avatarId) const {
  // Level avatars can be granted as well as reward avatars. An id in neither list is logged and
  // refused, which is different from the silent refusal of one already owned.
  if (Config().IsRewardAvatar(avatarId) || Config().IsLevelAvatar(avatarId)) return !HasOwnedAvatar(avatarId);
  LogHelper::LogErrorFormat("[UserProfile] Avatar {0} không phải avatar cũ, chưa khai báo trong rewardAvatars",
                            avatarId);
  return false;
}

bool UserProfileService::CanReceiveFrame(int frameId) const {
  if (Config().IsRewardFrame(frameId)) return !HasOwnedFrame(frameId);
  LogHelper::LogErrorFormat("[UserProfile] Frame {0} chưa khai báo trong rewardFrames", frameId);
  return false;
}

void UserProfileService::GrantAvatar(int avatarId) {
  // Keeps the owned list free of duplicates, since the repository appends without checking. A
  // repeated grant does nothing.
  if (!CanReceiveAvatar(avatarId)) return;
  Data().AddOwnedAvatar(avatarId);
  PushNotification();
}

void UserProfileService::GrantFrame(int frameId) {
  if (!CanReceiveFrame(frameId)) return;
  Data().AddOwnedFrame(frameId);
  PushNotification();
}

void UserProfileService::Receive(const ResourceItem& item) {
  // Items of other types are ignored here, while CanReceive answers true for them, so that answer
  // does not mean that this service will store the item.
  if (item.ResourceType == ResourceType::avatar) GrantAvatar(item.Id);
  if (item.ResourceType == ResourceType::frame) GrantFrame(item.Id);
}

bool UserProfileService::CanReceive(const ResourceItem& item) const {
  if (item.ResourceType == ResourceType::avatar) return CanReceiveAvatar(item.Id);
  if (item.ResourceType == ResourceType::frame) return CanReceiveFrame(item.Id);
  return true;
}

const Sprite* UserProfileService::Icon(const ResourceItem& item) const {
  if (item.ResourceType == ResourceType::avatar) return GetAvatarSprite(item.Id);
  if (item.ResourceType == ResourceType::frame) return GetFrameSprite(item.Id);
  return nullptr;
}

bool UserProfileService::HasAvatarNotification(int avatarId) const { return Data().HasAvatarNotification(avatarId); }
bool UserProfileService::HasFrameNotification(int frameId) const { return Data().HasFrameNotification(frameId); }
bool UserProfileService::HasAnyFrameNotification() const { return Data().HasAnyFrameNotification(); }
bool UserProfileService::GetNotification() const { return Data().GetNotification(); }

void UserProfileService::ClearNotification() {
  Data().ClearNotification();
  // The badge is refreshed after the lists are emptied, so that it is worked out from the new
  // state.
  PushNotification();
}

void UserProfileService::PushNotification() { NotificationService::PushNotification(NotificationType::UserProfile); }

}  // namespace zv
