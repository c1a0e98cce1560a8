#pragma once

#include <map>
#include <string>

#include "engine/scene/component.h"
#include "remoteconfig/remote_config_mode.h"

namespace zv {

class CheatForm;
class Toggle;

/// The switches that make the developers' choice of remote values, and that choice itself (`Mode`, `IsEnableTest`,
/// `IsLocalOnly`, `SetMode`): the remote configuration, which lies below the cheats, reads it as
/// `RemoteConfigModeSetting`.
class CheatRemoteConfig final : public Component, public RemoteConfigModeSetting {
 private:
  void Build() override;
  void OnEnable() override;
  void AddSwitch(const CheatForm& form, RemoteConfigMode mode, const std::string& name, std::string label);

  std::map<RemoteConfigMode, Ref<Toggle>> _toggles;
};

}  // namespace zv
