#pragma once

#include "commerce/rate_us/player_rate_us_collection.h"
#include "playerdata/records/base_data_repository.h"

namespace zv {

/// Reads and changes the "player_rate_us" record, saving every change.
class RateUsDataRepository final : public BaseDataRepository<PlayerRateUsCollection> {
 public:
  using BaseDataRepository::BaseDataRepository;

  bool HasRated() const { return PlayerData().HasRated; }
  void SetHasRated(bool hasRated);
  DateTime LastTimeShowRateUs() const { return PlayerData().LastTimeShowRateUs; }
  void SetLastTimeShowRateUs(DateTime time);
};

}  // namespace zv
