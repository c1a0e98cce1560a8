#pragma once

#include "playerdata/services/base_service.h"

namespace zv {

/// The packs on sale, their limits and their rewards.
class ShopService final : public BaseService {
  // TODO(commerce): the service itself.
};

}  // namespace zv
