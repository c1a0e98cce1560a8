#pragma once

#include "playerdata/services/base_service.h"

namespace zv {

/// The balloon-rise event.
class BalloonRiseService final : public BaseService {
  // TODO(events): the service itself.
};

}  // namespace zv
