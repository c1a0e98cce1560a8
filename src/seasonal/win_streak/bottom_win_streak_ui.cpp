/*
 * Puts the streak's strip, title, crown and countdown under one content node, so that a single
 * switch shows or hides them together. Build makes the parts, and OnEnable sets the switch and the
 * countdown anew.
 */
#include "seasonal/win_streak/bottom_win_streak_ui.h"

#include "playerdata/services/player_service.h"
#include "seasonal/win_streak/current_win_streak_ui.h"
#include "seasonal/win_streak/win_streak_service.h"
#include "ui/counters/time_remain_ui.h"
#include "ui/kit/kit.h"
#include "ui/localization/localize_service.h"

namespace zv {

void BottomWinStreakUI::Build() {
  _content = GetNode().AddChild("content").Stretch();
  // The top inset leaves the strip its own height at the bottom: in a node 200 high it is 200 -
  // 132 = 68.
  Node& strip = _content->AddChild("strip").Stretch(0, GetNode().Size().y - CurrentWinStreakUI::kHeight, 0, 0);
  _strip = strip.Add<CurrentWinStreakUI>(false);
  kit::Picture(*_content, "crown", "Lobby/crown").Anchor(anchor::kTopLeft).At(62, -20).Sized(96, 96);
  kit::Label(*_content, "title", Localized("win_streak_title"), kit::Aligned(kit::kNumber, TextAlign::Left))
      .Anchor(anchor::kTopLeft)
      .At(340, -22)
      .Sized(440, 72);
  _timeRemainUI = _content->AddChild("timer").Anchor(anchor::kTopRight).At(-150, -22).Add<TimeRemainUI>();
}

void BottomWinStreakUI::OnEnable() {
  const WinStreakService& streak = PlayerService::WinStreakService();
  // The component's own node stays active, so a later OnEnable can show the content again.
  _content->SetActive(streak.IsOpenEvent());
  _timeRemainUI->SetData(streak.GetTimeEndEvent(), {.onFinish = Bind(this, [this] { _content->SetActive(false); })});
}

}  // namespace zv
