/*
 * Builds one cell of the editor's grids: a button with an avatar or a frame, under a lock, a
 * selection mark and a badge. A tap reports the item's id; the mark changes only when the owner
 * calls ShowSelected.
 */
#include "lobby/profile/avatar_element_ui.h"

#include "campaign/profile/avatar_frame_view.h"
#include "lobby/profile/user_profile_service.h"
#include "playerdata/services/player_service.h"
#include "ui/kit/kit.h"

namespace zv {

void AvatarElementUI::Build() {
  const auto button = kit::BareButton(GetNode(), "select").Stretch();
  // A locked item still shows, but its button takes no taps, so it can't be selected.
  button->SetInteractable(!_item.locked);
  button->OnClick.Connect(this, &AvatarElementUI::OnTapped);
  Node& face = button.GetNode();
  if (_kind == Kind::Avatar) {
    BuildAvatar(face);
  } else {
    BuildFrame(face);
  }
  if (_item.locked) kit::Picture(face, "lock", "Kit/icon_lock").Anchor(anchor::kBottomRight).At(-34, 36).Sized(72, 72);

  // Hidden until ShowSelected. The tick is its child, so one switch covers both.
  _selectedObj = kit::Picture(face, "selected", "Profile/selection").Stretch(-8).SetActive(false).GetNode();
  kit::Picture(*_selectedObj, "tick", "Profile/selection_tick").Anchor(anchor::kBottomRight).At(-28, 28).Sized(68, 68);
  _notificationObj = kit::Badge(face, "badge").At(-22, -22).SetActive(_item.hasNotification).GetNode();
}

void AvatarElementUI::BuildAvatar(Node& face) const {
  kit::Picture(face, "picture", PlayerService::UserProfileService().GetAvatarSprite(_item.id)).Stretch(4);
}

void AvatarElementUI::BuildFrame(Node& face) const {
  if (_item.id == AvatarFrameContant::NO_FRAME_ID) kit::Picture(face, "none", "Profile/no_frame").Stretch(10);
  face.AddChild("frame").Stretch(2).Add<AvatarFrameView>().SetFrame(_item.id, _item.locked);
}

void AvatarElementUI::ShowSelected(bool selected) { _selectedObj->SetActive(selected); }

void AvatarElementUI::OnTapped() {
  // Hides only this cell's badge; the saved notification is not touched here.
  _notificationObj->SetActive(false);
  _onSelected(_item.id);
}

}  // namespace zv
