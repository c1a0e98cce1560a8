#pragma once

#include "playerdata/services/base_service.h"

namespace zv {

/// Hearts gate play: a lost level costs one, and they grow back on the game clock.
class HeartService final : public BaseService {
  // TODO(campaign): the service itself.
};

}  // namespace zv
