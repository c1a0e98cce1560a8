#include "lobby/leaderboard/leaderboard_avatar_frame.h"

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
  _shinyEffect->SetActive(profile.IsPremiumFrame(frameId));
  const Sprite* sprite = profile.GetFrameSprite(frameId);
  _frameImage->SetEnabled(sprite != nullptr);
  if (sprite) _frameImage->SetSprite(sprite);
}

}  // namespace zv
