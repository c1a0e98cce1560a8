#pragma once

#include "playerdata/services/base_service.h"

namespace zv {

struct Sprite;

/// The player's name, looks and statistics.
class UserProfileService final : public BaseService {
 public:
  // TODO(lobby): the service itself.
  const Sprite* GetAvatarSprite(int /*id*/) const { return nullptr; }
  const Sprite* GetFrameSprite(int /*id*/) const { return nullptr; }
  bool CanReceiveAvatar(int /*id*/) const { return false; }
  bool CanReceiveFrame(int /*id*/) const { return false; }
  void GrantAvatar(int /*id*/) {}
  void GrantFrame(int /*id*/) {}
};

}  // namespace zv
