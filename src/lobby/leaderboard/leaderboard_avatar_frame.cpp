/*
 * Builds the frame's picture and its glitter once, after which SetFrame only swaps the sprite and
 * switches the glitter.
 */
#include "lobby/leaderboard/leaderboard_avatar_frame.h"

#include "campaign/profile/avatar_frame_view.h"
#include "engine/ui/image.h"
#include "lobby/profile/frame_glitter.h"
#include "lobby/profile/user_profile_service.h"
#include "playerdata/services/player_service.h"
#include "ui/kit/basics.h"

namespace zv {

void LeaderboardAvatarFrame::Build() {
  _frameImage = kit::Picture(GetNode(), "picture", nullptr).Stretch();
  _shinyEffect = AddFrameGlitter(GetNode());
}

void LeaderboardAvatarFrame::SetFrame(int frameId) {
  const UserProfileService& profile = PlayerService::UserProfileService();
  // Set both ways, since a refilled row may still glitter from its last player.
  _shinyEffect->SetActive(profile.IsPremiumFrame(frameId));
  AvatarFrameView::ShowAtNativeSize(*_frameImage, profile.GetFrameSprite(frameId));
}

}  // namespace zv
