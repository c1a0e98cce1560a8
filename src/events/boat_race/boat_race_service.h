#pragma once

#include "playerdata/services/base_service.h"

namespace zv {

/// The boat race.
class BoatRaceService final : public BaseService {
  // TODO(events): the service itself.
};

}  // namespace zv
