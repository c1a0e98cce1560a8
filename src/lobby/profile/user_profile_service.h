#pragma once

#include "playerdata/services/base_service.h"

namespace zv {

/// The player's name, looks and statistics.
class UserProfileService final : public BaseService {
  // TODO(lobby): the service itself.
};

}  // namespace zv
