/*
 * Leads both point buttons into AddWinStreakPoint, which checks the amount before the service gets
 * it. One button takes the typed number, the other `cheatPoint`. The notification button is
 * independent of both.
 */
#include "cheats/grants/cheat_win_streak_point.h"

#include "cheats/panel/cheat_form.h"
#include "commerce/notifications/mobile_notification_service.h"
#include "engine/base/log.h"
#include "engine/values/text.h"
#include "playerdata/services/player_service.h"
#include "seasonal/win_streak/win_streak_service.h"

namespace zv {

void CheatWinStreakPoint::Build() {
  const auto notify = [] { PlayerService::MobileNotificationService().CheatSchedule(); };

  const CheatForm form(GetNode(), "Win streak");
  _input = form.Field("points", "Points");
  // The second label is made from `cheatPoint` now, while a press reads it again. Changing it
  // after this changes the points added but not the label.
  form.Buttons({{"add", "Add points", Bind(this, &CheatWinStreakPoint::Grant)},
                {"add_one", fmt::format("+{}", cheatPoint), Bind(this, &CheatWinStreakPoint::AddCheatPoint)}});
  form.Buttons({{"notify", "Test notification", notify, kit::Tone::Blue}});
}

void CheatWinStreakPoint::Grant() const {
  if (const auto points = ParseInt(_input->Value())) AddWinStreakPoint(*points);
}

void CheatWinStreakPoint::AddWinStreakPoint(int points) {
  // Zero and negative amounts are logged and refused, so 1 is the smallest that reaches the
  // service.
  if (points <= 0) return Log::Error("Cheat point must be greater than 0");
  PlayerService::WinStreakService().CheatAddPoint(points);
}

}  // namespace zv
