/*
 * Looks up avatars and frames in the config's lists and turns their ids into sprite keys. A
 * reward's tag becomes part of its key, and for frames it also marks the premium ones.
 */
#include "lobby/profile/avatar_unlock_config.h"

#include <algorithm>

#include <fmt/format.h>

namespace zv {

// The map is keyed by level, so finding an avatar means walking its values.
bool AvatarUnlockConfig::IsLevelAvatar(int avatarId) const {
  return std::ranges::any_of(avatarLevelUnlock, [&](const auto& entry) { return entry.second == avatarId; });
}

bool AvatarUnlockConfig::IsRewardAvatar(int avatarId) const {
  return std::ranges::count(rewardAvatars, avatarId, &RewardAvatarData::avatarId) > 0;
}

bool AvatarUnlockConfig::IsRewardFrame(int frameId) const {
  return std::ranges::count(rewardFrames, frameId, &RewardFrameData::frameId) > 0;
}

// An id outside the reward list is not premium; the end test must come before the tag is read.
bool AvatarUnlockConfig::IsPremiumFrame(int frameId) const {
  const auto reward = std::ranges::find(rewardFrames, frameId, &RewardFrameData::frameId);
  return reward != rewardFrames.end() && reward->tag == AvatarFrameContant::PREMIUM_TAG;
}

// Avatar 7 gives "avatar_7", or "avatar_gold_7" if it is a reward with the tag "gold".
std::string AvatarUnlockConfig::GetSpriteKey(int avatarId) const {
  const auto reward = std::ranges::find(rewardAvatars, avatarId, &RewardAvatarData::avatarId);
  if (reward == rewardAvatars.end()) return fmt::format("avatar_{0}", avatarId);
  return fmt::format("avatar_{0}_{1}", reward->tag, avatarId);
}

std::string AvatarUnlockConfig::GetFrameSpriteKey(int frameId) const {
  const auto reward = std::ranges::find(rewardFrames, frameId, &RewardFrameData::frameId);
  if (reward == rewardFrames.end()) return fmt::format("frame_{0}", frameId);
  return fmt::format("frame_{0}_{1}", reward->tag, frameId);
}

}  // namespace zv
