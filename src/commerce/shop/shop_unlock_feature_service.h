#pragma once

#include "playerdata/services/base_service.h"

namespace zv {

/// Decides when a pack, its lobby button and its popup are on offer.
class ShopUnlockFeatureService final : public BaseService {
  // TODO(commerce): the service itself.
};

}  // namespace zv
