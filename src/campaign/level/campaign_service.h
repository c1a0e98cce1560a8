#pragma once

#include "playerdata/services/base_service.h"

namespace zv {

/// Numbers the levels and sees each through from its start to its end.
class CampaignService final : public BaseService {
  // TODO(campaign): the service itself.
};

}  // namespace zv
