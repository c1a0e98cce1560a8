/*
 * Each setter changes the record in memory and saves it at once, so callers need no save of their
 * own.
 */
#include "commerce/rate_us/rate_us_data_repository.h"

namespace zv {

void RateUsDataRepository::SetHasRated(bool hasRated) {
  MutablePlayerData().HasRated = hasRated;
  Save();
}

void RateUsDataRepository::SetLastTimeShowRateUs(DateTime time) {
  MutablePlayerData().LastTimeShowRateUs = time;
  Save();
}

}  // namespace zv
