#pragma once

#include "playerdata/services/base_service.h"

namespace zv {

/// The win-streak event.
class WinStreakService final : public BaseService {
 public:
  // TODO(seasonal): the service itself.
  bool IsInWinStreak() const { return false; }
};

}  // namespace zv
