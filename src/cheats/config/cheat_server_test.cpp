/*
 * Ties one switch to the flag that selects the event schedule's document, and logs the path that
 * results.
 */
#include "cheats/config/cheat_server_test.h"

#include "cheats/panel/cheat_form.h"
#include "engine/base/log.h"
#include "events/schedule/event_schedule_tag.h"

namespace zv {

void CheatServerTest::Build() {
  _useServerTest = CheatForm(GetNode(), "Event schedule").Switch("use_test", "Use the test document");
  _useServerTest->OnValueChanged.Connect([](bool on) {
    EventScheduleTag::SetUseServerTest(on ? 1 : 0);
    // The path is asked for after the flag is set, so the log names the newly chosen document.
    Log::Info(fmt::format("[CheatServerTest] Event live ops doc = {}. Restart app để load lại lịch.",
                          EventScheduleTag::GetEventDocumentPath()));
  });
}

// Set without notifying, so opening the panel neither writes the flag nor logs a change.
void CheatServerTest::OnEnable() { _useServerTest->SetOnWithoutNotify(EventScheduleTag::IsUseServerTest()); }

}  // namespace zv
