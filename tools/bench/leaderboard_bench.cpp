#include "bench/game_run.h"
#include "bench/lobby_tabs.h"
#include "engine/tween/tweens.h"
#include "engine/ui/recycling_list.h"
#include "lobby/leaderboard/sheet_leaderboard.h"
#include "ui/service/ui_service.h"

namespace zv {

/// The hundred rows of the global board, swept up and down at the speed of a fling.
void MeasureLeaderboard(GameRun& run) {
  constexpr float kSweepSeconds = 5;
  Node& menu = UIService::GetScreen(ScreenType::screen_main_menu)->GetNode();
  SelectTab(SheetType::sheet_leaderboard);
  RecyclingList& rows = *menu.GetInChildren<SheetLeaderboard>(true)->GetNode().GetInChildren<RecyclingList>(true);
  Require(run.driver.RunUntil([&] { return rows.CellCount() > 0; }, 60), "the leaderboard did not load");
  run.WatchFor(1);

  const Tween sweep = tween::Value(rows, 0.0f, rows.ScrollSize(), kSweepSeconds, [&](float y) { rows.SetPosition(y); })
                          .Eased(Ease::Linear)
                          .Loops(Tween::kForever, LoopType::Yoyo);
  run.MeasureFrames("leaderboard");
  sweep.Stop();
}

}  // namespace zv
