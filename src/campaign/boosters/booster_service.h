#pragma once

#include <string_view>

#include "campaign/boosters/booster_type.h"
#include "playerdata/services/base_service.h"

namespace zv {

/// The stock of boosters, and their unlocking.
class BoosterService final : public BaseService {
  // TODO(campaign): the service itself.
 public:
  /// The start-up check: notes the boosters that the level has unlocked, and grants nothing. It runs again when the
  /// cloud save has replaced the record.
  void CheckUnlocksWithoutGrant() {}
  /// Spends one booster for a use; false when there is none.
  bool Use(BoosterType /*type*/, std::string_view /*placement*/) { return true; }
  int GetCount(BoosterType) const { return 0; }
  void AddBooster(BoosterType, int /*quantity*/) {}
  void UseBoosterData(BoosterType, int /*quantity*/) {}
};

}  // namespace zv
