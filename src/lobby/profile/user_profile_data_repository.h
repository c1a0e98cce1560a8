#pragma once

#include <functional>

#include "lobby/profile/user_profile_collection.h"
#include "playerdata/records/base_data_repository.h"

namespace zv {

/// Reads and changes the "player_user_profile" record, saving every change.
class UserProfileDataRepository final : public BaseDataRepository<UserProfileCollection> {
 public:
  using BaseDataRepository::BaseDataRepository;

  std::string PlayerName() const { return PlayerData().PlayerName; }
  int AvatarId() const { return PlayerData().AvatarId; }
  int FrameId() const { return PlayerData().FrameId; }
  bool IsProfileOpened() const { return PlayerData().IsProfileOpened; }
  /// The name, the avatar or the frame is no longer the one that the player started with.
  bool IsProfileCustomized() const;
  void SetPlayerNameAndAvatar(std::string name, int avatarId, int frameId);
  void SetAvatarAndFrame(int avatarId, int frameId);
  void SetProfileOpened();

  bool HasMigratedLevelAvatars() const { return PlayerData().HasMigratedLevelAvatars; }
  const std::vector<int>& OwnedAvatars() const { return PlayerData().OwnedAvatars; }
  bool HasOwnedAvatar(int id) const;
  bool HasOwnedFrame(int id) const;
  /// These two also mark it as unseen.
  void AddOwnedAvatar(int id);
  void AddOwnedFrame(int id);
  void MigrateLevelAvatars(const std::vector<int>& ids);
  /// Also takes a matching frame off the avatar. False when there was none to remove.
  bool RemoveFrames(const std::function<bool(int)>& matches);

  bool HasAvatarNotification(int id) const;
  bool HasFrameNotification(int id) const;
  bool HasAnyFrameNotification() const { return !PlayerData().FrameNotificationIds.empty(); }
  bool GetNotification() const { return !PlayerData().NotificationIds.empty() || HasAnyFrameNotification(); }
  void ClearNotification();

  int FirstTryWin() const { return PlayerData().FirstTryWin; }
  int MaxWinStreak() const { return PlayerData().MaxWinStreak; }
  int CurrentWinStreak() const { return PlayerData().CurrentWinStreak; }
  int NumberFinishedBoatRace() const { return PlayerData().NumberFinishedBoatRace; }
  void IncreaseFirstTryWinWithWinStreak();
  void IncreaseCurrentWinStreak();
  void ResetCurrentWinStreak();
  void IncreaseNumberFinishedBoatRace();
};

}  // namespace zv
