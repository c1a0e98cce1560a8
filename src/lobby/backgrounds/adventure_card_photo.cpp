/*
 * Shows a background through a card's window by sizing and shifting a background view behind a
 * clip mask. Greying depends on whether that view holds a rig, so it is chosen anew for each
 * background.
 */
#include "lobby/backgrounds/adventure_card_photo.h"

#include "engine/ui/clip_mask.h"
#include "lobby/backgrounds/adventure_background_view.h"
#include "ui/kit/basics.h"

namespace zv {

void AdventureCardPhoto::Build() {
  // The frame's inner edge overlaps the picture.
  constexpr float kBleed = 12;
  Node& window = GetNode().SetName(kName).AddChild("window").SetSize(2.0f * (kHoleHalfSize + kBleed));
  window.Add<ClipMask>();
  _view = window.AddChild(kPhotoName).Add<AdventureBackgroundView>();
  kit::Picture(GetNode(), "frame", "Adventure/card_frame");
}

void AdventureCardPhoto::SetBackground(const AdventureBackgroundRef& background, bool grey) {
  const Vec2 size(background.cardWidth, background.cardWidth / background.lobbyAspect);
  // Brings the point cardCenter to the window's middle: at x 0.75 and a width of 400 the shift is
  // 0.25 * -400 = -100.
  _view->GetNode().SetSize(size).SetAnchoredPosition((background.cardCenter - 0.5f) * Vec2(-size.x, size.y));
  _view->Show(background, false);
  // After Show, because the way of greying depends on the assets just loaded.
  SetGray(grey);
}

void AdventureCardPhoto::SetGray(bool grey) {
  const bool isRig = _view->HasSkeleton();
  _view->SetGray(grey && !isRig);
  if (isRig && grey && !_skeletonGray) {
    _skeletonGray = _view->CreateRevealMaterial(colorRevealMaterial);
    _skeletonGray->progress = 0;
  }
  // Null also clears the material that an earlier grey rig left.
  _view->SetMaterial(isRig && grey ? _skeletonGray : nullptr);
}

void AdventureCardPhoto::Release() {
  if (_view) _view->Release();
}

}  // namespace zv
