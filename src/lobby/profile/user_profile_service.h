#pragma once

#include <string>
#include <string_view>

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
class UserProfileService final : public BaseService {
 public:
  static constexpr size_t MIN_NAME_LENGTH = 3;
  static constexpr size_t MAX_NAME_LENGTH = 16;

  Task<> Initialize() override;

  bool IsUnlocked() const;
  /// Whether the lobby should open the editor for a player who has not found it.
  bool CanForceShowProfile() const;
  void SetProfileOpened();
  bool IsEnableUserStat(UserStatType type) const { return _statConfig.IsStatEnabled(type); }

  std::string GetPlayerName() const;
  int GetCurrentAvatarId() const;
  int GetCurrentFrameId() const;
  /// Saves all three when the name is allowed or unchanged, and otherwise nothing.
  ResultCode CheckNameValid(std::string_view newName, int avatarId, int frameId);
  void SetPlayerNameAndAvatar(std::string name, int avatarId, int frameId);
  void SetAvatarAndFrame(int avatarId, int frameId);

  /// Each is null for an id that has no picture.
  const Sprite* GetAvatarSprite(int avatarId) const;
  const Sprite* GetAvatarSprite() const { return GetAvatarSprite(GetCurrentAvatarId()); }
  const Sprite* GetFrameSprite(int frameId) const;
  const Template* GetPremiumFrameTemplate(int frameId) const;
  bool IsPremiumFrame(int frameId) const;
  /// The frame that a simulated opponent with that avatar wears.
  int GetBotFrameId(int avatarId) const;
  int RandomAvatarId() const;

  const OrderedMap<int, int>& GetAvatarUnlockData() const;
  const std::vector<RewardAvatarData>& GetRewardAvatars() const;
  const std::vector<int>& GetDefaultFrames() const;
  const std::vector<RewardFrameData>& GetRewardFrames() const;

  bool HasOwnedAvatar(int avatarId) const;
  bool HasOwnedFrame(int frameId) const;
  /// False for what is owned already, and with an error line for an id that the configuration does not list.
  bool CanReceiveAvatar(int avatarId) const;
  bool CanReceiveFrame(int frameId) const;
  void GrantAvatar(int avatarId);
  void GrantFrame(int frameId);

  // What has been granted and not yet seen.
  bool HasAvatarNotification(int avatarId) const;
  bool HasFrameNotification(int frameId) const;
  bool HasAnyFrameNotification() const;
  bool GetNotification() const;
  void ClearNotification();
  void PushNotification();

 private:
  void MigrateLevelAvatars();
  void UpdateStatistics(const EndGameStatusMessage& end);
  void RemovePremiumFrames();

  UserStatConfig _statConfig;
};

}  // namespace zv
