/*
 * Stretches a plank image between two card centres, turns its arrow toward the later card and in
 * the end fades both out with their node.
 */
#include "seasonal/chain_offer/views/chain_offer_wood_connector.h"

#include <numbers>

#include "core/assets/asset_service.h"
#include "engine/tween/tweens.h"
#include "engine/ui/canvas_group.h"
#include "ui/kit/kit.h"

namespace zv {

void ChainOfferWoodConnector::Build() {
  _image = GetNode().Anchor(anchor::kTopLeft).Add<Image>();
  _arrow = kit::Picture(GetNode(), "arrow", AssetService::LoadChainOfferArrow());
}

void ChainOfferWoodConnector::Join(Vec2 from, Vec2 to, bool turnsAtStart, bool turnsAtEnd) {
  const Vec2 back = from - to;
  const Vec2 middle = (from + to) / 2.0f;
  const bool isLevel = Approximately(from.y, to.y);
  _image->SetSprite(AssetService::LoadChainOfferWood(false));
  _image->SetNativeSize();
  if (isLevel) {
    // The node still has the upright plank's native size here, so the inset is half that width,
    // signed to pull the ends inward: with a width of 60, x from 0 to 500 becomes 30 to 470.
    const float inset = std::copysign(GetNode().Size().x / 2, back.x);
    if (turnsAtStart) from.x -= inset;
    if (turnsAtEnd) to.x += inset;
    _image->SetSprite(AssetService::LoadChainOfferWood(true));
    _image->SetNativeSize();
  }
  const Vec2 least = GetNode().Size();
  const Vec2 centre = (from + to) / 2.0f;
  GetNode()
      .Sized(std::max(least.x, std::abs(to.x - from.x)), std::max(least.y, std::abs(back.y)))
      .SetAnchoredPosition(centre);
  // `middle` was taken before the insets, so the arrow stays halfway between the cards even when
  // only one end is cut short.
  _arrow->GetNode().SetAnchoredPosition(middle - centre);
  // The arrow is drawn pointing down.
  _arrow->GetNode().SetLocalRotation(std::atan2(back.y, back.x) * 180 / std::numbers::pi_v<float> - 90);
}

void ChainOfferWoodConnector::PlayFadeOut(float duration) {
  tween::Fade(GetNode().GetOrAdd<CanvasGroup>(), 0, duration).Eased(Ease::InQuad).OnComplete([this] {
    GetNode().Destroy();
  });
}

}  // namespace zv
