/*
 * Holds one player's profile: the chosen name, avatar and frame, what has been granted, which
 * grants are still unseen, and the win counters. The defaults describe a new player, and the
 * repository compares against them to tell whether a profile has been customized. Fields pairs
 * every member with the name it is stored under.
 */
#pragma once

#include <string>
#include <vector>

#include "core/time/time_service.h"
#include "playerdata/records/base_player_component.h"
#include "playerdata/records/player_collection_name.h"

namespace zv {

/// The player's name, looks and statistics.
struct UserProfileCollection : BasePlayerComponent {
  static constexpr std::string_view kCollection = PlayerCollectionName::PLAYER_USER_PROFILE;

  // Evaluated for each new record: at 1700000000 it gives "Player_1700000000", 17 characters
  // against the 16 allowed for a chosen name. IsDefaultName in the repository relies on this
  // prefix followed by digits, so the two must change together.
  std::string PlayerName = fmt::format("Player_{0}", TimeService::CurrentTime().UnixSeconds());
  int AvatarId = 0;
  /// -1 is no frame.
  int FrameId = -1;
  /// Avatars granted and not yet seen.
  std::vector<int> NotificationIds;
  std::vector<int> OwnedFrames;
  int FirstTryWin = 0;
  // Raised along with CurrentWinStreak and left as it is when that one returns to 0.
  int MaxWinStreak = 0;
  int CurrentWinStreak = 0;
  int NumberFinishedBoatRace = 0;
  /// Without those that everybody has.
  std::vector<int> OwnedAvatars;
  /// Frames granted and not yet seen.
  std::vector<int> FrameNotificationIds;
  bool IsProfileOpened = false;
  // Set after the avatars of levels already reached have been handed over, so that this happens
  // once per record.
  bool HasMigratedLevelAvatars = false;

  static constexpr auto Fields = FieldsOver<BasePlayerComponent>(
      Field{"PlayerName", &UserProfileCollection::PlayerName}.Cloud(),
      Field{"AvatarId", &UserProfileCollection::AvatarId}.Cloud(),
      Field{"FrameId", &UserProfileCollection::FrameId}.Cloud(),
      Field{"NotificationIds", &UserProfileCollection::NotificationIds}.Cloud(),
      Field{"OwnedFrames", &UserProfileCollection::OwnedFrames}.Cloud(),
      Field{"FirstTryWin", &UserProfileCollection::FirstTryWin}.Cloud(),
      Field{"MaxWinStreak", &UserProfileCollection::MaxWinStreak}.Cloud(),
      Field{"CurrentWinStreak", &UserProfileCollection::CurrentWinStreak}.Cloud(),
      Field{"NumberFinishedBoatRace", &UserProfileCollection::NumberFinishedBoatRace}.Cloud(),
      Field{"OwnedAvatars", &UserProfileCollection::OwnedAvatars}.Cloud(),
      Field{"FrameNotificationIds", &UserProfileCollection::FrameNotificationIds}.Cloud(),
      Field{"IsProfileOpened", &UserProfileCollection::IsProfileOpened}.Cloud(),
      Field{"HasMigratedLevelAvatars", &UserProfileCollection::HasMigratedLevelAvatars}.Cloud());
};

}  // namespace zv
