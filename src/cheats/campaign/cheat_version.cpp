/*
 * Hands the typed version to the campaign service when the button is pressed.
 */
#include "cheats/campaign/cheat_version.h"

#include "campaign/level/campaign_service.h"
#include "cheats/panel/cheat_form.h"
#include "playerdata/services/player_service.h"

namespace zv {

void CheatVersion::Build() {
  const CheatForm form(GetNode(), "Stored app version");
  _inputField = form.Field("version", "Version", "1.0.0");
  form.Buttons({{"set", "Store version", Bind(this, &CheatVersion::Store)}});
}

// The text goes on exactly as typed, with no trimming or format check here, so an empty field
// passes an empty version.
void CheatVersion::Store() const { PlayerService::CampaignService().Setgameversion(_inputField->Value()); }

}  // namespace zv
