#pragma once

#include "playerdata/services/base_service.h"

namespace zv {

/// Numbers the levels and sees each through from its start to its end.
class CampaignService final : public BaseService {
 public:
  // TODO(campaign): the service itself.
  /// It holds the player's record.
  bool HasPlayerData() const { return false; }
  std::string LevelTracking() const { return {}; }
  bool HasPlayerActedThisLevel() const { return false; }
  void ReturnToLobby() {}
  void SetLevel(int /*level*/) {}
};

}  // namespace zv
