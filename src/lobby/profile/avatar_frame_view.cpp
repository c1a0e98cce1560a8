/*
 * Draws a frame as a plain sprite, or as a premium template placed under the same image node. Each
 * SetFrame first destroys the template of an earlier call.
 */
#include "lobby/profile/avatar_frame_view.h"

#include "engine/assets/template.h"
#include "lobby/profile/user_profile_service.h"
#include "playerdata/services/player_service.h"
#include "ui/kit/basics.h"

namespace zv {

void AvatarFrameView::Build() { _frameImage = kit::Picture(GetNode(), "picture", nullptr).Stretch(); }

void AvatarFrameView::SetFrame(int frameId, bool locked) {
  if (_premiumFrame) _premiumFrame->Destroy();

  const UserProfileService& profile = PlayerService::UserProfileService();
  const bool wantsGlitter = profile.IsPremiumFrame(frameId) && !locked && !staticPremium;
  // Null for a locked frame or with staticPremium, and then the plain sprite is drawn instead.
  const Template* premium = wantsGlitter ? profile.GetPremiumFrameTemplate(frameId) : nullptr;
  _frameImage->SetSprite(premium ? nullptr : profile.GetFrameSprite(frameId));
  _frameImage->SetColor(locked ? LOCKED_COLOR : kWhite);
  if (premium) _premiumFrame = premium->Instantiate(_frameImage->GetNode());
}

}  // namespace zv
