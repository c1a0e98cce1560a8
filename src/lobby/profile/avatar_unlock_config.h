#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/serial/field.h"
#include "engine/values/ordered_map.h"

namespace zv {

struct AvatarFrameContant {
  static constexpr int NO_FRAME_ID = -1;
  static constexpr std::string_view PREMIUM_TAG = "premium";
};

struct RewardAvatarData {
  int avatarId = 0;
  std::string tag;

  static constexpr auto Fields =
      std::tuple{Field{"avatarId", &RewardAvatarData::avatarId}, Field{"tag", &RewardAvatarData::tag}};
};

struct RewardFrameData {
  int frameId = 0;
  std::string tag;

  static constexpr auto Fields =
      std::tuple{Field{"frameId", &RewardFrameData::frameId}, Field{"tag", &RewardFrameData::tag}};
};

/// When the profile opens, and which avatars and frames there are.
struct AvatarUnlockConfig {
  static constexpr std::string_view kAssetKey = "UserProfile.AvatarUnlockConfig";

  int levelUnlock = 0;
  int levelForceShow = 0;
  /// Campaign level to avatar id. A save is given those up to its level once; after that they come only as rewards.
  OrderedMap<int, int> avatarLevelUnlock;
  std::vector<int> defaultAvatars;
  std::vector<RewardAvatarData> rewardAvatars;
  std::vector<int> defaultFrames;
  std::vector<RewardFrameData> rewardFrames;

  bool IsLevelAvatar(int avatarId) const;
  bool IsRewardAvatar(int avatarId) const;
  bool IsRewardFrame(int frameId) const;
  bool IsPremiumFrame(int frameId) const;
  /// The names of the pictures in the avatar atlas.
  std::string GetSpriteKey(int avatarId) const;
  std::string GetFrameSpriteKey(int frameId) const;

  static constexpr auto Fields = std::tuple{Field{"levelUnlock", &AvatarUnlockConfig::levelUnlock},
                                            Field{"levelForceShow", &AvatarUnlockConfig::levelForceShow},
                                            Field{"avatarLevelUnlock", &AvatarUnlockConfig::avatarLevelUnlock},
                                            Field{"defaultAvatars", &AvatarUnlockConfig::defaultAvatars},
                                            Field{"rewardAvatars", &AvatarUnlockConfig::rewardAvatars},
                                            Field{"defaultFrames", &AvatarUnlockConfig::defaultFrames},
                                            Field{"rewardFrames", &AvatarUnlockConfig::rewardFrames}};
};

}  // namespace zv
