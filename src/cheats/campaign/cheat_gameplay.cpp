/*
 * Publishes a message for each press and leaves the level itself alone. CheatLevelinteraction
 * subscribes to both messages, so the panel needs no pointer to it.
 */
#include "cheats/campaign/cheat_gameplay.h"

#include "cheats/campaign/cheat_messages.h"
#include "cheats/panel/cheat_form.h"
#include "core/messenger/world_messenger.h"

namespace zv {

void CheatGameplay::Build() {
  const CheatForm form(GetNode(), "Level being played");
  form.Buttons({{"win", "Win", [] { WorldMessenger::Pub<CheatWinMessage>(); }},
                {"lose", "Lose", [] { WorldMessenger::Pub<CheatLoseMessage>(); }, kit::Tone::Red}});
}

}  // namespace zv
