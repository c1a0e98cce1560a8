#pragma once

#include "playerdata/services/base_service.h"

namespace zv {

/// The chain offer.
class ChainOfferService final : public BaseService {
  // TODO(seasonal): the service itself.
};

}  // namespace zv
