#pragma once

#include "playerdata/services/base_service.h"

namespace zv {

/// Decides when to ask for a rating.
class RateUsService final : public BaseService {
  // TODO(commerce): the service itself.
};

}  // namespace zv
