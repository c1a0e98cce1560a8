#pragma once

#include "campaign/level/player_campaign_collection.h"
#include "playerdata/records/base_data_repository.h"

namespace zv {

/// Reads and changes the "player_campaign" record, saving every change.
class CampaignDataRepository final : public BaseDataRepository<PlayerCampaignCollection> {
 public:
  using BaseDataRepository::BaseDataRepository;

  /// The level to play next.
  int CurrentLevel() const { return PlayerData().CurrentLevel; }
};

}  // namespace zv
