#include "bench/game_run.h"
#include "engine/tween/tweens.h"
#include "engine/ui/recycling_list.h"
#include "engine/ui/toggle.h"
#include "lobby/leaderboard/sheet_leaderboard.h"
#include "ui/service/ui_service.h"
#include "ui/tabs/menu_toggle_ui.h"

namespace zv {

/// The hundred rows of the global board, swept up and down at the speed of a fling.
void MeasureLeaderboard(Driver& driver, GameFigures& figures) {
  constexpr float kSweepSeconds = 5;
  Node& menu = UIService::GetScreen(ScreenType::screen_main_menu)->GetNode();
  for (MenuToggleUI* tab : menu.GetAllInChildren<MenuToggleUI>()) {
    if (tab->SheetType() == SheetType::sheet_leaderboard) tab->Toggle().SetOn(true);
  }
  RecyclingList& rows = *menu.GetInChildren<SheetLeaderboard>(true)->GetNode().GetInChildren<RecyclingList>(true);
  Require(driver.RunUntil([&] { return rows.CellCount() > 0; }, 60), "the leaderboard did not load");
  driver.RunFor(1);

  const Tween sweep = tween::Value(rows, 0.0f, rows.ScrollSize(), kSweepSeconds, [&](float y) { rows.SetPosition(y); })
                          .Eased(Ease::Linear)
                          .Loops(Tween::kForever, LoopType::Yoyo);
  figures["leaderboard"] = MeasureFrames(driver);
  sweep.Stop();
}

}  // namespace zv
