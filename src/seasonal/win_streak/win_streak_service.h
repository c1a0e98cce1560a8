#pragma once

#include "playerdata/services/base_service.h"

namespace zv {

/// The win-streak event.
class WinStreakService final : public BaseService {
  // TODO(seasonal): the service itself.
};

}  // namespace zv
