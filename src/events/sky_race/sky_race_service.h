#pragma once

#include "playerdata/services/base_service.h"

namespace zv {

/// The sky race.
class SkyRaceService final : public BaseService {
  // TODO(events): the service itself.
};

}  // namespace zv
