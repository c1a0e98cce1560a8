/*
 * Takes a typed date and time and moves the game clock there through `CheatTimeUtils`, which does
 * the parsing and the checks.
 */
#include "cheats/time/cheat_date_time.h"

#include "cheats/panel/cheat_form.h"
#include "cheats/time/cheat_time_utils.h"
#include "engine/base/log.h"

namespace zv {

void CheatDateTime::Build() {
  const CheatForm form(GetNode(), "Go to a date (UTC)");
  _input = form.Field("date", "Date", "dd/MM/yy");
  _inputHour = form.Field("hour", "Time", "hh:mm");
  form.Buttons({{"set", "Set the clock", Bind(this, &CheatDateTime::Apply)}});
}

void CheatDateTime::Apply() const {
  const auto target = CheatTimeUtils::TryParseTarget(_input->Value(), _inputHour->Value());
  // A parse error is passed on as the outcome, so the clock is left alone and one log line serves
  // both kinds of failure.
  const auto outcome = target ? CheatTimeUtils::TryApply(*target) : std::unexpected(target.error());
  // Success and failure both carry text; they differ in the log level.
  Log::Write(outcome ? LogLevel::Info : LogLevel::Warning, "[CheatDateTime] " + (outcome ? *outcome : outcome.error()));
}

}  // namespace zv
