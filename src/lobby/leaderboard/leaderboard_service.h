#pragma once

#include "playerdata/services/base_service.h"

namespace zv {

/// Submits the player's level and fetches the rankings.
class LeaderboardService final : public BaseService {
  // TODO(lobby): the service itself.
};

}  // namespace zv
