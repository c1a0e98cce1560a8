/*
 * Shows the player's portrait as a button that opens the statistics modal. The portrait is read
 * anew when the node is enabled, when a ChangeFrameMessage comes, and when the modal runs the
 * action given to it.
 */
#include "lobby/profile/avatar_ui.h"

#include "commerce/badges/notification_observer.h"
#include "core/messenger/world_messenger.h"
#include "lobby/profile/avatar_portrait.h"
#include "lobby/profile/change_frame_message.h"
#include "lobby/profile/modal_user_stats.h"
#include "lobby/profile/user_profile_service.h"
#include "playerdata/services/player_service.h"
#include "ui/kit/kit.h"
#include "ui/service/ui_service.h"

namespace zv {

void AvatarUI::Build() {
  const auto button = kit::BareButton(GetNode(), "profile").Sized(170, 170);
  button->OnClick.Connect(this, &AvatarUI::OpenProfile);
  _portrait = button.GetNode().AddChild("portrait").Stretch().Add<AvatarPortrait>();
  Node& badge = kit::Badge(button.GetNode(), "badge").At(-22, -22).GetNode();
  GetNode().Add<NotificationObserver>(NotificationType::UserProfile, badge);
}

// Messages are missed while the node is disabled, so the portrait is loaded here before the
// subscription starts again.
void AvatarUI::OnEnable() {
  LoadAvatar();
  _changeFrameSub = WorldMessenger::Sub<ChangeFrameMessage>(this, &AvatarUI::LoadAvatar);
}

void AvatarUI::LoadAvatar() { _portrait->ShowPlayer(); }

void AvatarUI::CheckUnlock() { GetNode().SetActive(PlayerService::UserProfileService().IsUnlocked()); }

void AvatarUI::OpenProfile() {
  // The statistics modal runs this action each time its editor has closed, not when it closes
  // itself.
  UIService::OpenModal<ModalType::modal_user_stats>(Bind(this, &AvatarUI::LoadAvatar),
                                                    {.closeWhenClickOnBackDrop = true});
}

}  // namespace zv
