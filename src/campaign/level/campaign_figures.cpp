/*
 * Gives the analytics a set of callbacks rather than values, so each figure is worked out when it
 * is asked for. The level, coins and boosters come from the running game's data, while the saved
 * level is read back from the device.
 */
#include "campaign/level/campaign_figures.h"

#include <utility>

#include "analytics/player_figures.h"
#include "campaign/boosters/booster_data_repository.h"
#include "campaign/boosters/booster_service.h"
#include "campaign/level/campaign_data_repository.h"
#include "campaign/money/money_service.h"
#include "playerdata/context/player_data_context.h"
#include "playerdata/records/save_load_helper.h"

namespace zv {

void ReportCampaignFigures() {
  PlayerFigures::SetSource({
      .currentLevel = [] { return PlayerDataContext::CampaignData().CurrentLevel(); },
      .savedLevel =
          [] {
            // This reads the stored record, not the one in memory, so the two levels can differ.
            // Without a record the level counts as 1.
            const auto campaign = SaveLoadHelper::LoadFromDevice<PlayerCampaignCollection>();
            return campaign ? campaign->CurrentLevel : 1;
          },
      .coins = [] { return MoneyService::GetMoney(MoneyType::coin); },
      .boosters =
          [] {
            const auto& stock = PlayerDataContext::BoosterData().PlayerData().BoosterInGame;
            std::vector<std::pair<int, int>> boosters;
            boosters.reserve(std::size(BoosterService::BoosterTypes));
            // Walking the fixed list of types gives each one an entry, even when the stock holds
            // none of it.
            for (const BoosterType type : BoosterService::BoosterTypes) {
              boosters.emplace_back(std::to_underlying(type), stock.ValueOr(type));
            }
            return boosters;
          },
  });
}

}  // namespace zv
