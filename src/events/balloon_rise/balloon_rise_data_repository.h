#pragma once

#include "events/balloon_rise/player_balloon_rise_collection.h"
#include "playerdata/records/base_data_repository.h"

namespace zv {

/// Reads and changes the "player_balloon_rise" record, saving every change.
class BalloonRiseDataRepository final : public BaseDataRepository<PlayerBalloonRiseCollection> {
 public:
  using BaseDataRepository::BaseDataRepository;
};

}  // namespace zv
