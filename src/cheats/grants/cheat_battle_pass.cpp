/*
 * Parses the typed token count and has the season pass service earn it.
 */
#include "cheats/grants/cheat_battle_pass.h"

#include "cheats/panel/cheat_form.h"
#include "engine/values/text.h"
#include "playerdata/services/player_service.h"
#include "seasonal/season_pass/battle_pass_service.h"

namespace zv {

void CheatBattlePass::Build() {
  const CheatForm form(GetNode(), "Season pass");
  _inputField = form.Field("tokens", "Tokens");
  form.Buttons({{"add", "Add tokens", Bind(this, &CheatBattlePass::Grant)}});
}

void CheatBattlePass::Grant() const {
  // Text that doesn't parse as an integer is ignored without a log line. No range is checked here,
  // so the service gets the number as parsed.
  if (const auto tokens = ParseInt(_inputField->Value())) PlayerService::BattlePassService().EarnToken(*tokens);
}

}  // namespace zv
