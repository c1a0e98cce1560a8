#pragma once

#include <string>

#include "playerdata/services/base_service.h"

namespace zv {

struct Sprite;

/// The player's name, looks and statistics.
class UserProfileService final : public BaseService {
 public:
  // TODO(lobby): the service itself.
  std::string GetPlayerName() const { return "Player"; }
  int GetCurrentAvatarId() const { return 0; }
  int GetCurrentFrameId() const { return 0; }
  int GetBotFrameId(int /*avatarId*/) const { return 0; }
  bool IsPremiumFrame(int /*id*/) const { return false; }
  const Sprite* GetAvatarSprite(int /*id*/) const { return nullptr; }
  const Sprite* GetFrameSprite(int /*id*/) const { return nullptr; }
  bool CanReceiveAvatar(int /*id*/) const { return false; }
  bool CanReceiveFrame(int /*id*/) const { return false; }
  void GrantAvatar(int /*id*/) {}
  void GrantFrame(int /*id*/) {}
  bool CanForceShowProfile() const { return false; }
  bool HasOwnedAvatar(int /*id*/) const { return false; }
};

}  // namespace zv
