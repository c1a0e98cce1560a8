#pragma once

#include "analytics/tracking/player_tracking_collection.h"
#include "playerdata/records/base_data_repository.h"

namespace zv {

/// Reads and changes the "player_tracking" record, saving every change.
class TrackingDataRepository final : public BaseDataRepository<PlayerTrackingCollection> {
 public:
  using BaseDataRepository::BaseDataRepository;
};

}  // namespace zv
