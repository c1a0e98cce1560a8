#pragma once

#include "core/messenger/subscription.h"
#include "core/types/game_product_id.h"
#include "engine/scene/component.h"

namespace zv {

class Text;

/// Keeps a label at a product's price, which changes when the store becomes ready. It listens only while enabled.
///
///     const auto buy = kit::TextButton(card, "buy", "");
///     buy.GetNode().Add<PriceLabel>(buy->PriceLabel(), GameProductId::battle_pass_premium);
class PriceLabel final : public Component {
 public:
  PriceLabel(Text& label, GameProductId productId);

 private:
  void OnEnable() override;
  void OnDisable() override;
  void Refresh();

  Ref<Text> _label;
  GameProductId _productId;
  Subscription _iapReady;
};

}  // namespace zv
