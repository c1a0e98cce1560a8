#pragma once

#include "lobby/settings/modal_setting_gameplay.h"
#include "ui/kit/buttons.h"
#include "ui/service/view_types.h"

namespace zv {

class Text;

/// The settings in the lobby: the four switches, the account, gift codes, links, and who the player is.
class ModalSetting final : public ModalSettingGameplay {
  void Build() override;
  void BuildLinks(Node& parent);
  void BuildFanpage(Node& parent);
  void BuildFooter(Node& parent);
  /// The fan page's reward shows when the player is back from the browser.
  void OnAppFocus(bool focused) override;

  void ShowIdentity();
  void OnClickAccount();
  void OnClickFanpage();

  Ref<kit::LabelButton> _fanpage;
  Ref<Text> _playerId;
  Ref<Text> _version;
};

template <>
struct ViewBinding<ModalType::modal_setting> : Binds<ModalSetting> {};

}  // namespace zv
