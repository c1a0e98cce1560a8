#pragma once

#include "engine/base/color.h"
#include "engine/navigation/view.h"
#include "ui/service/view_types.h"

namespace zv {

class AvatarElementController;
class AvatarPortrait;
class FrameElementController;
class Image;
class PremiumNameStyle;
class TextField;

/// Where the player types a name and picks an avatar and a frame. Only Done saves. Its argument is an action to run
/// when it has closed, whichever way.
class ModalUserProfile final : public ModalOf<Action> {
 public:
  static constexpr Color TAB_UNSELECTED_COLOR{0.6f, 0.6f, 0.6f, 1};

 private:
  void Build() override;
  void BuildPreview(Node& row);
  Image& BuildTab(Node& content, const std::string& name, float x, bool isFrameTab);
  Task<> Initialize(Action args) override;
  void DidEnter() override;
  void DidExit() override;

  void ShowTab(bool isFrameTab);
  void ChangeAvatar(int avatarId);
  void ChangeFrame(int frameId);
  void OnDone();

  Ref<AvatarPortrait> _portrait;
  Ref<TextField> _playerNameTxt;
  Ref<PremiumNameStyle> _playerNameStyle;
  Ref<AvatarElementController> _avatarElementController;
  Ref<FrameElementController> _frameElementController;
  Ref<Image> _avatarTab;
  Ref<Image> _frameTab;
  Ref<Node> _frameTabNotiObj;
  Action _onClose;
  int _selectedAvatarId = 0;
  int _selectedFrameId = 0;
};

template <>
struct ViewBinding<ModalType::modal_user_profile> : Binds<ModalUserProfile> {};

}  // namespace zv
