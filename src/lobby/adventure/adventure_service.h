#pragma once

#include "playerdata/services/base_service.h"

namespace zv {

/// The adventure road and the lobby backgrounds that it unlocks.
class AdventureService final : public BaseService {
  // TODO(lobby): the service itself.
};

}  // namespace zv
