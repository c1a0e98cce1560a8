#pragma once

#include "playerdata/services/base_service.h"

namespace zv {

/// Keeps the lifetime counters that analytics report.
class TrackingService final : public BaseService {
  // TODO(analytics): the service itself.
};

}  // namespace zv
