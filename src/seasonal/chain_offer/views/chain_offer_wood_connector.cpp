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

void ChainOfferWoodConnector::Join(Vec2 from, Vec2 to) {
  const Vec2 back = from - to;
  _image->SetSprite(AssetService::LoadChainOfferWood(Approximately(from.y, to.y)));
  _image->SetNativeSize();
  // Both ends lie under the cards, so the planks need no mitre where the chain turns.
  const Vec2 least = GetNode().Size();
  GetNode()
      .Sized(std::max(least.x, std::abs(back.x)), std::max(least.y, std::abs(back.y)))
      .SetAnchoredPosition((from + to) / 2.0f);
  // The arrow is drawn pointing down.
  _arrow->GetNode().SetLocalRotation(std::atan2(back.y, back.x) * 180 / std::numbers::pi_v<float> - 90);
}

void ChainOfferWoodConnector::PlayFadeOut(float duration) {
  tween::Fade(GetNode().GetOrAdd<CanvasGroup>(), 0, duration).Eased(Ease::InQuad).OnComplete([this] {
    GetNode().Destroy();
  });
}

}  // namespace zv
