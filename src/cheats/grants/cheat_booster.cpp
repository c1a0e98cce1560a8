/*
 * Lists the booster types by name, and on a press parses the chosen name back and adds the typed
 * quantity through the booster service.
 */
#include "cheats/grants/cheat_booster.h"

#include "campaign/boosters/booster_service.h"
#include "cheats/panel/cheat_form.h"
#include "core/helpers/input_extension.h"
#include "playerdata/services/player_service.h"

namespace zv {

void CheatBooster::Build() {
  std::vector<std::string> names;
  for (const BoosterType type : EnumValues<BoosterType>()) names.push_back(NameOf(type));

  const CheatForm form(GetNode(), "Booster");
  _dropDown = form.Choice("type", "Type", std::move(names));
  _valueInput = form.Field("quantity", "Quantity", "0");
  form.Buttons({{"add", "Add boosters", Bind(this, &CheatBooster::Grant)}});
}

void CheatBooster::Grant() const {
  // value() relies on the caption being one of the names that Build put in the list; one that
  // doesn't parse would throw.
  PlayerService::BoosterService().AddBooster(ParseEnum<BoosterType>(_dropDown->Caption()).value(),
                                             InputExtension::GetIntValue(*_valueInput));
}

}  // namespace zv
