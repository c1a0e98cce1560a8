#pragma once

#include "core/types/game_product_id.h"
#include "engine/scene/component.h"

namespace zv {

class Text;

/// Keeps a label at a product's price, which changes when the store becomes ready.
///
///     const auto buy = kit::TextButton(card, "buy", "");
///     buy.GetNode().Add<PriceLabel>(buy->PriceLabel(), GameProductId::battle_pass_premium);
class PriceLabel final : public Component {
 public:
  PriceLabel(Text& label, GameProductId productId);

 private:
  void OnCreate() override;
  void OnEnable() override { Refresh(); }
  void Refresh();

  Ref<Text> _label;
  GameProductId _productId;
};

}  // namespace zv
