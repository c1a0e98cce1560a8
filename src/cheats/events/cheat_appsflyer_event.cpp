/*
 * Gives an event name two routes: the first button calls the attribution SDK directly, the second
 * goes through FirebaseTracker. Each has its own field.
 */
#include "cheats/events/cheat_appsflyer_event.h"

#include "analytics/firebase_tracker.h"
#include "cheats/panel/cheat_form.h"
#include "core/log/log_helper.h"
#include "platform/analytics/attribution_sdk.h"
#include "platform/platform.h"

namespace zv {

void CheatAppsflyerEvent::Build() {
  const CheatForm form(GetNode(), "Attribution event");
  _input = form.Field("name", "Name");
  form.Buttons({{"send", "Send", Bind(this, &CheatAppsflyerEvent::Send)}});
  _inputEventFirebase = form.Field("tracked_name", "Analytics name");
  form.Buttons({{"track", "Send by the tracker (muted)", Bind(this, &CheatAppsflyerEvent::Track), kit::Tone::Blue}});
}

void CheatAppsflyerEvent::Send() const {
  // The name goes out as typed, with no parameters. The log line below records the call, not that
  // the event arrived.
  Platform::Get().Attribution().SendEvent(_input->Value());
  LogHelper::Log("Send AppsFlyer event: " + _input->Value());
}

void CheatAppsflyerEvent::Track() const { FirebaseTracker::LogEvent(_inputEventFirebase->Value()); }

}  // namespace zv
