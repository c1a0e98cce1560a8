#pragma once

#include "commerce/ads/player_ads_collection.h"
#include "playerdata/records/base_data_repository.h"

namespace zv {

/// Reads and changes the "player_ads" record, saving every change.
class AdsDataRepository final : public BaseDataRepository<PlayerAdsCollection> {
 public:
  using BaseDataRepository::BaseDataRepository;
};

}  // namespace zv
