#pragma once

#include "playerdata/services/base_service.h"

namespace zv {

/// The Halloween event.
class HalloweenService final : public BaseService {
  // TODO(seasonal): the service itself.
};

}  // namespace zv
