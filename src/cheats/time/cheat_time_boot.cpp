/*
 * Adds a configured amount to the game clock's offset as soon as the component is created, and
 * logs the new total.
 */
#include "cheats/time/cheat_time_boot.h"

#include "core/time/time_service.h"
#include "engine/base/log.h"

namespace zv {

void CheatTimeBoot::OnCreate() {
  if (!_settings.applyOnAwake) return;
  // Days win over hours, and hours over seconds. The defaults are all the same span (172800 s = 48
  // h = 2 days), so turning on a shortcut alone changes nothing.
  const TimeSpan amount = _settings.useDayShortcut    ? TimeSpan::FromDays(_settings.days)
                          : _settings.useHourShortcut ? TimeSpan::FromHours(_settings.hours)
                                                      : TimeSpan::FromSeconds(_settings.cheatSeconds);
  // Adds to whatever offset is already there, so several components add up.
  TimeService::CheatTime += amount.TotalSeconds();
  Log::Info(fmt::format("[CheatTimeBoot] Applied CheatTime += {0}s ({1:.2f}h / {2:.2f}d). Total CheatTime = {3}",
                        amount.TotalSeconds(), amount.TotalHours(), amount.TotalDays(), TimeService::CheatTime));
}

}  // namespace zv
