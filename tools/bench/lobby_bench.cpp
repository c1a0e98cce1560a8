#include "bench/game_run.h"
#include "bench/lobby_tabs.h"
#include "drive/screen_query.h"
#include "lobby/adventure/adventure_service.h"
#include "playerdata/services/player_service.h"
#include "ui/service/ui_service.h"

namespace zv {

/// The home sheet at its fullest: the animated background, with the button of every event.
void MeasureLobby(GameRun& run) {
  constexpr float kPopupSeconds = 2;
  constexpr int kMostPopups = 20;
  PlayerService::AdventureService().ClaimReachedNodes(AdventureClaimSource::tab_click);
  for (int popup = 0; popup < kMostPopups; ++popup) {
    UIService::CloseModal();
    SelectTab(SheetType::sheet_adventure);
    run.WatchFor(kPopupSeconds);
  }
  Require(!UIService::GetTopModal(), "a popup stayed open");
  Require(!FindShown("sheet_adventure/play").empty(), "the home sheet is not shown");
  run.MeasureFrames("lobby");
}

}  // namespace zv
