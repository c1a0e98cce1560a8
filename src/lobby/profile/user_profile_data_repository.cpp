/*
 * Changes the profile record in memory and then saves it, while the reading methods only look
 * things up. Owned ids and unseen ids are separate lists: a grant writes to both, clearing the
 * notifications empties only the unseen ones, and removing frames takes them out of both. Methods
 * that find nothing to change, such as a second SetProfileOpened, return without saving.
 */
#include "lobby/profile/user_profile_data_repository.h"

#include <algorithm>

#include "lobby/profile/avatar_unlock_config.h"

namespace zv {
namespace {

bool Holds(const std::vector<int>& ids, int id) { return std::ranges::find(ids, id) != ids.end(); }

void AddOnce(std::vector<int>& ids, int id) {
  if (!Holds(ids, id)) ids.push_back(id);
}

bool IsDefaultName(std::string_view name) {
  constexpr std::string_view kPrefix = "Player_";
  // The size test is needed because a bare "Player_" has no character after the prefix for the
  // digit search to reject. "Player_17" passes, "Player_" and "Player_1a" do not.
  return name.starts_with(kPrefix) && name.size() > kPrefix.size() &&
         name.find_first_not_of("0123456789", kPrefix.size()) == std::string_view::npos;
}

}  // namespace

bool UserProfileDataRepository::IsProfileCustomized() const {
  return !IsDefaultName(PlayerName()) || AvatarId() != 0 || FrameId() != AvatarFrameContant::NO_FRAME_ID;
}

void UserProfileDataRepository::SetPlayerNameAndAvatar(std::string name, int avatarId, int frameId) {
  MutablePlayerData().PlayerName = std::move(name);
  // The save in this call covers the name as well, so the name has to be set first.
  SetAvatarAndFrame(avatarId, frameId);
}

void UserProfileDataRepository::SetAvatarAndFrame(int avatarId, int frameId) {
  MutablePlayerData().AvatarId = avatarId;
  MutablePlayerData().FrameId = frameId;
  Save();
}

void UserProfileDataRepository::SetProfileOpened() {
  if (IsProfileOpened()) return;
  MutablePlayerData().IsProfileOpened = true;
  Save();
}

bool UserProfileDataRepository::HasOwnedAvatar(int id) const { return Holds(OwnedAvatars(), id); }

bool UserProfileDataRepository::HasOwnedFrame(int id) const { return Holds(PlayerData().OwnedFrames, id); }

void UserProfileDataRepository::AddOwnedAvatar(int id) {
  // Appended without looking for a duplicate, so the caller must have checked that the avatar is
  // not owned yet; UserProfileService does so through CanReceiveAvatar.
  MutablePlayerData().OwnedAvatars.push_back(id);
  AddOnce(MutablePlayerData().NotificationIds, id);
  Save();
}

void UserProfileDataRepository::AddOwnedFrame(int id) {
  MutablePlayerData().OwnedFrames.push_back(id);
  AddOnce(MutablePlayerData().FrameNotificationIds, id);
  Save();
}

void UserProfileDataRepository::MigrateLevelAvatars(const std::vector<int>& ids) {
  // These avatars are not added to NotificationIds, so the migration marks nothing as unseen.
  for (const int id : ids) AddOnce(MutablePlayerData().OwnedAvatars, id);
  MutablePlayerData().HasMigratedLevelAvatars = true;
  Save();
}

bool UserProfileDataRepository::RemoveFrames(const std::function<bool(int)>& matches) {
  UserProfileCollection& profile = MutablePlayerData();
  // Both lists are always filtered, as the sum needs both counts. A frame that is owned and unseen
  // therefore counts as 2, but only zero or not zero matters below.
  const auto removed =
      std::erase_if(profile.OwnedFrames, matches) + std::erase_if(profile.FrameNotificationIds, matches);
  // Tested apart from the lists, so a matching frame is taken off even if it was not listed as
  // owned.
  const bool wasWorn = matches(profile.FrameId);
  if (removed == 0 && !wasWorn) return false;
  if (wasWorn) profile.FrameId = AvatarFrameContant::NO_FRAME_ID;
  Save();
  return true;
}

bool UserProfileDataRepository::HasAvatarNotification(int id) const { return Holds(PlayerData().NotificationIds, id); }

bool UserProfileDataRepository::HasFrameNotification(int id) const {
  return Holds(PlayerData().FrameNotificationIds, id);
}

void UserProfileDataRepository::ClearNotification() {
  MutablePlayerData().NotificationIds.clear();
  MutablePlayerData().FrameNotificationIds.clear();
  Save();
}

void UserProfileDataRepository::IncreaseFirstTryWinWithWinStreak() {
  ++MutablePlayerData().FirstTryWin;
  // Also saves, which covers the first-try count raised above.
  IncreaseCurrentWinStreak();
}

void UserProfileDataRepository::IncreaseCurrentWinStreak() {
  UserProfileCollection& profile = MutablePlayerData();
  ++profile.CurrentWinStreak;
  // With a best of 5 and a current streak of 5, the next win makes both 6. After a reset the best
  // stays 6 until the current streak reaches 7.
  profile.MaxWinStreak = std::max(profile.MaxWinStreak, profile.CurrentWinStreak);
  Save();
}

void UserProfileDataRepository::ResetCurrentWinStreak() {
  MutablePlayerData().CurrentWinStreak = 0;
  Save();
}

void UserProfileDataRepository::IncreaseNumberFinishedBoatRace() {
  ++MutablePlayerData().NumberFinishedBoatRace;
  Save();
}

}  // namespace zv
