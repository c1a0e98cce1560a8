#pragma once

#include "playerdata/services/base_service.h"

namespace zv {

/// Applies and changes the player's settings.
class SettingService final : public BaseService {
  // TODO(ui): the service itself.
};

}  // namespace zv
