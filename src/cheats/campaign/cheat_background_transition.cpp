/*
 * Fills a dropdown and a switch in the cheat panel, then reads both back on a press to start the
 * transition on the main menu. The mode travels as text: the enum's names become the choices, and
 * the chosen caption is parsed back into the enum.
 */
#include "cheats/campaign/cheat_background_transition.h"

#include "cheats/panel/cheat_form.h"
#include "lobby/menu/screen_main_menu.h"
#include "ui/service/ui_service.h"

namespace zv {

void CheatBackgroundTransition::Build() {
  std::vector<std::string> modes;
  for (const AdventureColorRevealMode mode : EnumValues<AdventureColorRevealMode>()) modes.push_back(NameOf(mode));

  const CheatForm form(GetNode(), "Lobby background");
  _mode = form.Choice("mode", "Colour from", std::move(modes));
  _solidEdge = form.Switch("solid_edge", "Hard edge");
  _solidEdge->SetOn(true);
  form.Note("Open the road on a card first.");
  form.Buttons({{"replay", "Replay", Bind(this, &CheatBackgroundTransition::Replay)}});
}

void CheatBackgroundTransition::Replay() const {
  auto* menu = UIService::GetScreen<ScreenMainMenu>(ScreenType::screen_main_menu);
  if (!menu) return;
  // A caption that is no mode's name falls back to center.
  const auto mode = ParseEnum<AdventureColorRevealMode>(_mode->Caption()).value_or(AdventureColorRevealMode::center);
  const bool solidEdge = _solidEdge->IsOn();
  // Both controls are read before this call, so the replay needs nothing more from the panel once
  // the modals are closing.
  UIService::CloseAllModals();
  menu->TestBackgroundTransition(mode, solidEdge);
}

}  // namespace zv
