/*
 * Sends the typed name straight to the analytics SDK, with no parameters, and then logs it.
 */
#include "cheats/events/cheat_firebase_event.h"

#include "cheats/panel/cheat_form.h"
#include "core/log/log_helper.h"
#include "platform/analytics/analytics_sdk.h"
#include "platform/platform.h"

namespace zv {

void CheatFirebaseEvent::Build() {
  const CheatForm form(GetNode(), "Analytics event");
  _input = form.Field("name", "Name");
  form.Buttons({{"send", "Send", Bind(this, &CheatFirebaseEvent::Send)}});
}

void CheatFirebaseEvent::Send() const {
  Platform::Get().Analytics().LogEvent(_input->Value());
  // Written once the call returns, so it shows that the event was handed over, not that it was
  // received.
  LogHelper::Log("Send Firebase event: " + _input->Value());
}

}  // namespace zv
