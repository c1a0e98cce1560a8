/*
 * Writes a step's worth, such as "x5" for 5 points, and keeps the current-step flag for callers.
 */
#include "seasonal/win_streak/win_streak_point_item.h"

#include "ui/kit/kit.h"

namespace zv {

void WinStreakPointItem::Build() { _pointText = kit::Label(GetNode(), "point", {}, kit::kNumber).Stretch(); }

void WinStreakPointItem::SetData(int point, bool isCurrentStreak) {
  _pointText->SetText(fmt::format("x{0}", point));
  _isCurrentStreak = isCurrentStreak;
}

}  // namespace zv
