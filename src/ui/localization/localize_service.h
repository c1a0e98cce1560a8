#pragma once

#include "playerdata/services/base_service.h"

namespace zv {

/// The player's language and its texts.
class LocalizeService final : public BaseService {
  // TODO(ui): the service itself.
};

}  // namespace zv
