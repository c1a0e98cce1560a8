#pragma once

#include "seasonal/halloween/halloween_board.h"
#include "seasonal/halloween/halloween_item_catalog.h"
#include "ui/kit/kit.h"

namespace zv {

/// A candy on the board. One without a sprite is a coloured tile with its id and size.
class HalloweenItemView final : public Component {
 public:
  /// The node has its size already. `definition` may be null.
  void Setup(const HalloweenPlacedItem& item, const HalloweenItemDefinition* definition, bool collected);
  void SetupArt(const Sprite* sprite, int rotation);
  /// Hides the view once its art has taken the place and shape of `target`.
  Task<> FlyArtTo(Ref<Node> target, Ref<Node> flyLayer, float delay, float duration);

 private:
  void Build() override;

  Ref<Image> _background;
  Ref<Image> _art;
  Ref<Text> _label;
};

}  // namespace zv
