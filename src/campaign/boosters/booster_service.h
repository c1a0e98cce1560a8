#pragma once

#include "playerdata/services/base_service.h"

namespace zv {

/// The stock of boosters, and their unlocking.
class BoosterService final : public BaseService {
  // TODO(campaign): the service itself.
};

}  // namespace zv
