#include "bench/game_run.h"
#include "campaign/level/campaign_service.h"
#include "core/scene/navigation_helper.h"
#include "lobby/adventure/adventure_service.h"
#include "playerdata/services/player_service.h"
#include "ui/service/ui_service.h"

namespace zv {

/// The home sheet at its fullest: the animated background, with every feature unlocked.
void MeasureLobby(Driver& driver, GameFigures& figures) {
  constexpr int kLevel = 45;
  constexpr float kPopupSeconds = 2;
  constexpr int kMostPopups = 20;
  PlayerService::CampaignService().ReturnToLobby();
  PlayerService::CampaignService().SetLevel(kLevel);
  PlayerService::AdventureService().ClaimReachedNodes(AdventureClaimSource::tab_click);
  const Task<> arrival = NavigationHelper::GotoLobby();
  Require(driver.RunUntil([&] { return arrival.IsDone(); }, 60) && !arrival.HasFailed(), "the lobby did not open");
  for (int popup = 0; popup < kMostPopups; ++popup) {
    UIService::CloseModal();
    driver.RunFor(kPopupSeconds);
  }
  Require(!UIService::GetTopModal(), "a popup stayed open");
  figures["lobby"] = MeasureFrames(driver);
}

}  // namespace zv
