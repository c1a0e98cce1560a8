/*
 * Builds the mascot and season timer that the pass's views share, and lifts single nodes over
 * their surroundings by giving them a canvas of their own.
 */
#include "seasonal/season_pass/views/battle_pass_look.h"

#include "engine/tween/tweens.h"
#include "engine/ui/canvas.h"
#include "playerdata/services/player_service.h"
#include "seasonal/season_pass/battle_pass_service.h"
#include "ui/counters/time_remain_ui.h"
#include "ui/kit/kit.h"
#include "ui/localization/localize_service.h"
#include "ui/service/ui_service.h"

namespace zv {

Node& AddPassMascot(Node& parent) {
  Node& mascot = parent.AddChild("mascot");
  Node& pig = kit::Picture(mascot, "pig", "BattlePass_Atlas/king").SetPivot({0.43f, 0.08f}).At(0, -200).GetNode();
  // Height grows as width shrinks, and the low pivot keeps the feet in place.
  tween::Scale(pig, Vec3(0.985f, 1.035f, 1), 1.1f).Eased(Ease::InOutSine).Loops(Tween::kForever, LoopType::Yoyo);
  return mascot;
}

TimeRemainUI& AddSeasonTimer(Node& parent) {
  auto& timer = parent.AddChild("timer").Add<TimeRemainUI>();
  // It keeps this text when the season is over already.
  timer.Label().SetText(Localized("battle_pass_ended"));
  timer.SetData(PlayerService::BattlePassService().GetTimeEndEvent());
  return timer;
}

void RaiseAboveOverlays(Node& node, bool raised) {
  // The old canvas goes first, whether raising or lowering. Raising needs a canvas among the
  // parents: order 10 there gives 11 here.
  if (Canvas* own = node.Get<Canvas>()) own->Destroy();
  if (raised) node.Add<Canvas>(node.GetInParents<Canvas>()->SortingOrder() + 1);
}

}  // namespace zv
