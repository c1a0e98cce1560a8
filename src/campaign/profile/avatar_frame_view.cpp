/*
 * Shows a profile frame either as a plain sprite or as an instantiated premium template. A locked
 * frame, `staticPremium` or a missing template leads to the sprite, so the template is the special
 * case.
 */
#include "campaign/profile/avatar_frame_view.h"

#include "campaign/profile/player_profile.h"
#include "engine/assets/sprite.h"
#include "engine/assets/template.h"
#include "engine/ui/image.h"
#include "ui/kit/basics.h"

namespace zv {

void AvatarFrameView::Build() { _frameImage = kit::Picture(GetNode(), "picture", nullptr).Stretch(); }

void AvatarFrameView::ShowAtNativeSize(Image& image, const Sprite* sprite) {
  image.SetSprite(sprite);
  image.SetEnabled(sprite != nullptr);
  if (!sprite) return;
  // Anchored around the parent's middle, it follows the parent's size as a frame drawn `kFrameSide` across would.
  const Vec2 share = sprite->size / kFrameSide;
  // With no size delta the anchors alone give the size. A sprite 380 wide has a share of 1.25, so
  // it spans -0.125 to 1.125 of the parent.
  image.GetNode().SetAnchors(Vec2(0.5f) - share / 2.0f, Vec2(0.5f) + share / 2.0f).SetSizeDelta(Vec2(0)).At(0, 0);
}

void AvatarFrameView::SetFrame(int frameId, bool locked) {
  // The last premium frame goes first, or it would stay on top of the new choice.
  if (_premiumFrame) _premiumFrame->Destroy();

  const IPlayerProfile& profile = PlayerProfile();
  const bool wantsGlitter = profile.IsPremiumFrame(frameId) && !locked && !staticPremium;
  const Template* premium = wantsGlitter ? profile.GetPremiumFrameTemplate(frameId) : nullptr;
  // The sprite gives way to the template, so the two are not drawn over each other.
  ShowAtNativeSize(*_frameImage, premium ? nullptr : profile.GetFrameSprite(frameId));
  _frameImage->SetColor(locked ? LOCKED_COLOR : kWhite);
  if (premium) _premiumFrame = premium->Instantiate(_frameImage->GetNode());
}

}  // namespace zv
