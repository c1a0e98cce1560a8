#pragma once

#include "playerdata/services/base_service.h"

namespace zv {

/// The season pass.
class BattlePassService final : public BaseService {
  // TODO(seasonal): the service itself.
};

}  // namespace zv
