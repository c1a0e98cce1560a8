/*
 * Moves the game clock forward by typed amounts and shows the result live. The buttons change the
 * shared offset in `TimeService`, and `OnUpdate` reads the current time back from there.
 */
#include "cheats/time/cheat_time.h"

#include "cheats/panel/cheat_form.h"
#include "core/helpers/input_extension.h"
#include "core/time/time_service.h"

namespace zv {

void CheatTime::Build() {
  // Makes one handler for each unit; the unit is captured by value, as it is a parameter that ends
  // with this call.
  const auto advanceBy = [this](TimeSpan unit) { return Bind(this, [this, unit] { Advance(unit); }); };
  // Replaces the offset, whereas the clock buttons add to theirs.
  const auto setNotiTime = [this] { TimeService::CheatNotiTime = InputExtension::GetIntValue(*_inputNoti); };

  const CheatForm form(GetNode(), "Move the clock");
  _now = form.Note({});
  _input = form.Field("amount", "Amount", "0");
  form.Buttons({{"seconds", "+ Seconds", advanceBy(TimeSpan::FromSeconds(1))},
                {"hours", "+ Hours", advanceBy(TimeSpan::FromHours(1))},
                {"days", "+ Days", advanceBy(TimeSpan::FromDays(1))}});
  _inputNoti = form.Field("early", "Notify early by", "seconds");
  form.Buttons({{"set_early", "Set notification offset", Bind(this, setNotiTime), kit::Tone::Blue}});
}

void CheatTime::OnUpdate() { _now->SetText(TimeService::CurrentTime().Format("Now: ddd dd/MM/yyyy HH:mm:ss UTC")); }

// The offset is in seconds and accumulates over presses: an amount of 3 with the hours button adds
// 3 * 3600 = 10800.
void CheatTime::Advance(TimeSpan unit) const {
  TimeService::CheatTime += InputExtension::GetIntValue(*_input) * unit.TotalSeconds();
}

}  // namespace zv
