/*
 * Keeps three switches, one for each mode, in step with the stored mode. Turning one on stores its
 * mode, and enabling the component sets them all from what is stored.
 */
#include "cheats/config/cheat_remote_config.h"

#include "cheats/panel/cheat_form.h"

namespace zv {

void CheatRemoteConfig::Build() {
  const CheatForm form(GetNode(), "Remote configuration");
  form.Note("Restart the app after a change.");
  AddSwitch(form, RemoteConfigMode::Remote, "remote", "Remote");
  AddSwitch(form, RemoteConfigMode::TestRemote, "test", "Test (the test_ keys)");
  AddSwitch(form, RemoteConfigMode::Local, "local", "Local (packaged values)");
}

void CheatRemoteConfig::AddSwitch(const CheatForm& form, RemoteConfigMode mode, const std::string& name,
                                  std::string label) {
  Toggle& toggle = form.Switch(name, std::move(label));
  // The first call adds the group and the later ones find it, so all the switches share one.
  toggle.SetGroup(GetNode().GetOrAdd<ToggleGroup>());
  toggle.OnValueChanged.Connect([mode](bool on) {
    // Going from Remote to Local also turns Remote off, and that change must store nothing.
    if (on) SetMode(mode);
  });
  _toggles[mode] = toggle;
}

void CheatRemoteConfig::OnEnable() {
  // Without notifying, or merely showing the stored mode would store it again.
  for (const auto& [mode, toggle] : _toggles) toggle->SetOnWithoutNotify(mode == Mode());
}

}  // namespace zv
