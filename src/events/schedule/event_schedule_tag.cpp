/*
 * Keeps the choice of schedule document in the preferences; a stored value other than 1 means the
 * live one.
 */
#include "events/schedule/event_schedule_tag.h"

#include "platform/platform.h"
#include "platform/preferences.h"

namespace zv {

bool EventScheduleTag::IsUseServerTest() { return Platform::Get().Prefs().GetInt(USER_SERVER_TEST) == 1; }

void EventScheduleTag::SetUseServerTest(int useTest) {
  Preferences& prefs = Platform::Get().Prefs();
  prefs.SetInt(USER_SERVER_TEST, useTest);
  prefs.Save();
}

}  // namespace zv
