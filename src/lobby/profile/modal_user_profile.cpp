/*
 * Runs the profile editor: a preview on top, and below it two tabs that switch between the avatar
 * grid and the frame grid. A tap in a grid changes the selected id and the preview, while the name
 * stays in its text field. Done hands all three to the service and closes the modal only if they
 * are accepted.
 */
#include "lobby/profile/modal_user_profile.h"

#include "campaign/profile/premium_name_style.h"
#include "lobby/profile/avatar_portrait.h"
#include "lobby/profile/element_grid.h"
#include "lobby/profile/user_profile_service.h"
#include "playerdata/services/player_service.h"
#include "ui/kit/kit.h"
#include "ui/localization/localize_service.h"
#include "ui/service/ui_service.h"

namespace zv {
namespace {

/// Longer than any allowed name, so that the rules refuse one with a message.
constexpr int kLongestInput = 32;

UserProfileService& Service() { return PlayerService::UserProfileService(); }

}  // namespace

void ModalUserProfile::Build() {
  const auto dialog = kit::Dialog(GetNode(), Localized("profile_edit_title"), 1500, Bind(this, &Modal::Close));
  Node& content = dialog.content;
  BuildPreview(content.AddChild("preview").Anchor(anchor::kTop).At(0, -125));

  // The tabs are 388 wide and centred at -200 and 200, which leaves a gap of 12 between them.
  _avatarTab = BuildTab(content, "avatar", -200, false);
  _frameTab = BuildTab(content, "frame", 200, true);
  _frameTabNotiObj = kit::Badge(_frameTab->GetNode(), "badge").GetNode();

  // Both grids fill the same well, and ShowTab keeps just one of them active.
  Node& well = kit::Well(content, "choices").Stretch(0, 400, 0, 190);
  _avatarElementController = well.AddChild("avatars").Stretch(8).Add<AvatarElementController>();
  _frameElementController = well.AddChild("frames").Stretch(8).Add<FrameElementController>();

  kit::TextButton(content, "done", Localized("profile_done"))
      .Anchor(anchor::kBottom)
      .At(0, 80)
      ->OnClick.Connect(this, &ModalUserProfile::OnDone);
}

void ModalUserProfile::BuildPreview(Node& row) {
  _portrait = row.AddChild("portrait").At(-280, 0).Sized(250, 250).Add<AvatarPortrait>();
  _playerNameTxt = kit::TextField(row, "name", Localized("profile_name_placeholder")).At(75, 0).Sized(440, 116);
  _playerNameTxt->characterLimit = kLongestInput;
  _playerNameTxt->TextArea().Stretch(20, 14, 16, 14);
  _playerNameTxt->Label().SetFontSize(38);
  _playerNameStyle = _playerNameTxt->Label().GetNode().Add<PremiumNameStyle>();
  kit::ShowValueAsName(*_playerNameTxt);
  // Only selects the text for typing over; nothing is saved by it.
  kit::IconButton(row, "edit_name", Art("Kit/icon_edit")).At(352, 0).Sized(100, 108)->OnClick.Connect(this, [this] {
    _playerNameTxt->SelectAll();
  });
}

// The name makes both keys: "avatar" gives the node "avatar_tab" and the text
// "profile_tab_avatar". The plate is returned for ShowTab to tint.
Image& ModalUserProfile::BuildTab(Node& content, const std::string& name, float x, bool isFrameTab) {
  const auto tab = kit::BareButton(content, name + "_tab").Anchor(anchor::kTop).At(x, -326).Sized(388, 120);
  tab->OnClick.Connect(this, [this, isFrameTab] { ShowTab(isFrameTab); });
  Image& plate = kit::Picture(tab.GetNode(), "plate", "Kit/button_blue").Stretch();
  kit::Label(tab.GetNode(), "label", Localized("profile_tab_" + name),
             kit::Outlined(54, kWhite, kit::OutlineOf(kit::Tone::Blue)))
      .Stretch(30, 6, 30, 22);
  return plate;
}

Task<> ModalUserProfile::Initialize(Action args) {
  _onClose = std::move(args);
  UserProfileService& service = Service();
  service.SetProfileOpened();
  // The grids mark the saved ids without calling back, so the preview and the selected ids must be
  // set here. Otherwise Done could send the initial zeros.
  ChangeAvatar(service.GetCurrentAvatarId());
  ChangeFrame(service.GetCurrentFrameId());
  _playerNameTxt->SetValue(service.GetPlayerName());
  _avatarElementController->Initialize(service, Bind(this, &ModalUserProfile::ChangeAvatar));
  _frameElementController->Initialize(service, Bind(this, &ModalUserProfile::ChangeFrame));
  _frameTabNotiObj->SetActive(service.HasAnyFrameNotification());
  // Opening on the avatars leaves the frame tab's badge in place until the player goes there.
  ShowTab(false);
  return {};
}

// The hidden grid is enabled too, so that switching tabs needs no further step.
void ModalUserProfile::DidEnter() {
  _avatarElementController->EnableScrollRect(true);
  _frameElementController->EnableScrollRect(true);
}

// Runs however the modal was closed, so notifications are cleared even if Done was not tapped. The
// action is optional.
void ModalUserProfile::DidExit() {
  if (_onClose) _onClose();
  Service().ClearNotification();
}

void ModalUserProfile::ShowTab(bool isFrameTab) {
  _avatarElementController->GetNode().SetActive(!isFrameTab);
  _frameElementController->GetNode().SetActive(isFrameTab);
  _avatarTab->SetColor(isFrameTab ? TAB_UNSELECTED_COLOR : kWhite);
  _frameTab->SetColor(isFrameTab ? kWhite : TAB_UNSELECTED_COLOR);
  if (isFrameTab) _frameTabNotiObj->SetActive(false);
}

void ModalUserProfile::ChangeAvatar(int avatarId) {
  _selectedAvatarId = avatarId;
  _portrait->SetAvatar(avatarId);
}

// The name takes its premium look from the frame being tried on, not from the saved one.
void ModalUserProfile::ChangeFrame(int frameId) {
  _selectedFrameId = frameId;
  _portrait->SetFrame(frameId);
  _playerNameStyle->SetPremium(Service().IsPremiumFrame(frameId));
}

void ModalUserProfile::OnDone() {
  Service().ClearNotification();
  // Despite its name, the call takes the avatar and the frame as well, and it is the one place
  // where the choices leave the modal. When it refuses, the modal stays open with everything as
  // entered, and the player can try again.
  const ResultCode result = Service().CheckNameValid(_playerNameTxt->Value(), _selectedAvatarId, _selectedFrameId);
  if (result.IsSuccess()) {
    Close();
  } else {
    UIService::ShowLogicCodePopup(result.LogicCode);
  }
}

}  // namespace zv
