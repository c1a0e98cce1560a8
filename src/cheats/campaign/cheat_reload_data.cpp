/*
 * Lays out a note, an id field that is never read, and a grey button with an empty action.
 */
#include "cheats/campaign/cheat_reload_data.h"

#include "cheats/panel/cheat_form.h"

namespace zv {

void CheatReloadData::Build() {
  const CheatForm form(GetNode(), "Reload data");
  form.Note("Has no effect: restart the app instead.");
  form.Field("id", "Id");
  form.Buttons({{"reload", "Reload", {}, kit::Tone::Grey}});
}

}  // namespace zv
