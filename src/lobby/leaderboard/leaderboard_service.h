#pragma once

#include "playerdata/services/base_service.h"

namespace zv {

/// Submits the player's level and fetches the rankings.
class LeaderboardService final : public BaseService {
 public:
  // TODO(lobby): the service itself.
  bool IsUnlocked() const { return false; }
};

}  // namespace zv
