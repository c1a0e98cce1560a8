/*
 * Joins an avatar picture and a frame view in one node. Both ways to show a pair go through the
 * two setters, so the editor can also change one half alone.
 */
#include "lobby/profile/avatar_portrait.h"

#include "campaign/profile/avatar_frame_view.h"
#include "lobby/profile/user_profile_service.h"
#include "playerdata/services/player_service.h"
#include "ui/kit/basics.h"

namespace zv {

void AvatarPortrait::Build() {
  _avatarImage = kit::Picture(GetNode(), "face", nullptr).Stretch();
  // The scale is 256 / 304, about 0.84: in a node 304 wide the face takes 256.
  _avatarImage->GetNode().SetLocalScale(1 / AvatarFrameView::kSizeOverAvatar);
  _frameView = GetNode().AddChild("frame").Stretch().Add<AvatarFrameView>();
}

void AvatarPortrait::Show(int avatarId, int frameId) {
  SetAvatar(avatarId);
  SetFrame(frameId);
}

void AvatarPortrait::ShowPlayer() {
  const UserProfileService& profile = PlayerService::UserProfileService();
  Show(profile.GetCurrentAvatarId(), profile.GetCurrentFrameId());
}

void AvatarPortrait::SetAvatar(int avatarId) {
  _avatarImage->SetSprite(PlayerService::UserProfileService().GetAvatarSprite(avatarId));
}

// A portrait's frame is never drawn as locked.
void AvatarPortrait::SetFrame(int frameId) { _frameView->SetFrame(frameId, false); }

}  // namespace zv
