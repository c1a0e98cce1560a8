#pragma once

#include <string>
#include <string_view>

#include "campaign/profile/player_profile.h"
#include "campaign/resources/resource_owner.h"
#include "core/result/result_code.h"
#include "lobby/profile/avatar_unlock_config.h"
#include "lobby/profile/user_stat_config.h"
#include "playerdata/services/base_service.h"

namespace zv {

struct EndGameStatusMessage;
struct Sprite;
struct Template;

/// The player's name, looks and statistics. Avatars and frames are kept for good, except the premium frames, which
/// last for one season of the pass.
class UserProfileService final : public BaseService, public IPlayerProfile, public IResourceOwner {
 public:
  static constexpr size_t MIN_NAME_LENGTH = 3;
  static constexpr size_t MAX_NAME_LENGTH = 16;

  Task<> Initialize() override;

  bool IsUnlocked() const override;
  /// Whether the lobby should open the editor for a player who has not found it.
  bool CanForceShowProfile() const;
  void SetProfileOpened();
  bool IsEnableUserStat(UserStatType type) const { return _statConfig.IsStatEnabled(type); }

  std::string GetPlayerName() const override;
  int GetCurrentAvatarId() const override;
  int GetCurrentFrameId() const override;
  /// Saves all three when the name is allowed or unchanged, and otherwise nothing.
  ResultCode CheckNameValid(std::string_view newName, int avatarId, int frameId);
  void SetPlayerNameAndAvatar(std::string name, int avatarId, int frameId);
  void SetAvatarAndFrame(int avatarId, int frameId);

  /// Each is null for an id that has no picture.
  const Sprite* GetAvatarSprite(int avatarId) const override;
  const Sprite* GetAvatarSprite() const { return GetAvatarSprite(GetCurrentAvatarId()); }
  const Sprite* GetFrameSprite(int frameId) const override;
  const Template* GetPremiumFrameTemplate(int frameId) const override;
  bool IsPremiumFrame(int frameId) const override;
  /// The frame that a simulated opponent with that avatar wears.
  int GetBotFrameId(int avatarId) const override;
  int RandomAvatarId() const;

  const OrderedMap<int, int>& GetAvatarUnlockData() const;
  const std::vector<RewardAvatarData>& GetRewardAvatars() const;
  const std::vector<int>& GetDefaultFrames() const;
  const std::vector<RewardFrameData>& GetRewardFrames() const;

  bool HasOwnedAvatar(int avatarId) const override;
  bool HasOwnedFrame(int frameId) const;
  /// False for what is owned already, and with an error line for an id that the configuration does not list.
  bool CanReceiveAvatar(int avatarId) const;
  bool CanReceiveFrame(int frameId) const;
  void GrantAvatar(int avatarId);
  void GrantFrame(int frameId);
  /// An avatar or a frame, by its id.
  void Receive(const ResourceItem& item) override;
  bool CanReceive(const ResourceItem& item) const override;
  const Sprite* Icon(const ResourceItem& item) const override;

  // What has been granted and not yet seen.
  bool HasAvatarNotification(int avatarId) const;
  bool HasFrameNotification(int frameId) const;
  bool HasAnyFrameNotification() const;
  bool GetNotification() const override;
  void ClearNotification();
  void PushNotification();

 private:
  void MigrateLevelAvatars();
  void UpdateStatistics(const EndGameStatusMessage& end);
  void RemovePremiumFrames();

  UserStatConfig _statConfig;
};

}  // namespace zv
