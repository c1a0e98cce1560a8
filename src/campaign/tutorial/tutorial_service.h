#pragma once

#include "playerdata/services/base_service.h"

namespace zv {

/// Decides when a tutorial runs.
class TutorialService final : public BaseService {
  // TODO(campaign): the service itself.
};

}  // namespace zv
