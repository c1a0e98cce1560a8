#pragma once

#include <map>
#include <string>
#include <string_view>

#include "engine/scene/component.h"
#include "engine/values/enum.h"

namespace zv {

class CheatForm;
class Toggle;

/// Which remote values the game reads: the live ones, those whose keys start with "test_", or none.
ZV_ENUM(RemoteConfigMode, Remote, TestRemote, Local);

/// The developers' choice of remote values, kept on the device, and the switches that make it.
class CheatRemoteConfig final : public Component {
 public:
  static constexpr std::string_view KeyEnableTest = "EnableTestRemoteConfig";

  static RemoteConfigMode Mode();
  static void SetMode(RemoteConfigMode mode);
  static bool IsEnableTest() { return Mode() == RemoteConfigMode::TestRemote; }
  static bool IsLocalOnly() { return Mode() == RemoteConfigMode::Local; }

 private:
  void Build() override;
  void OnEnable() override;
  void AddSwitch(const CheatForm& form, RemoteConfigMode mode, const std::string& name, std::string label);

  std::map<RemoteConfigMode, Ref<Toggle>> _toggles;
};

}  // namespace zv
