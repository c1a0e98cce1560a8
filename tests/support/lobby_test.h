#pragma once

#include "campaign/level/player_campaign_collection.h"
#include "support/game_test.h"

namespace zv {

/// The whole game, for a player who starts in the lobby.
class LobbyTest : public GameTest {
 protected:
  void SeedLevel(int level) {
    PlayerCampaignCollection campaign;
    campaign.CurrentLevel = level;
    Seed(campaign);
  }

  /// Boots to the home sheet, with the road cut down to its first node so that it does not open by itself.
  void EnterHome(int level) {
    SeedLevel(level);
    SetRemoteConfig("adventure_common_remote_config", R"({"maxId": 1})");
    Drive("until sheet_adventure/play\n wait 2");
  }
};

}  // namespace zv
