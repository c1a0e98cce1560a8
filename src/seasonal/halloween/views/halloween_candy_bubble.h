#pragma once

#include "seasonal/halloween/halloween_board.h"
#include "seasonal/halloween/halloween_item_catalog.h"
#include "seasonal/halloween/views/view_pool.h"
#include "ui/kit/kit.h"

namespace zv {

/// The speech bubble that shows a stage's candies: each a silhouette until it is collected.
class HalloweenCandyBubble final : public Component {
 public:
  void Build(const HalloweenBoard& board, const HalloweenItemCatalog* catalog, HalloweenBoard::Cells revealed);
  /// Where that item flies to.
  Node& GetSlot(int itemIndex) const { return _slots[itemIndex].GetNode(); }
  Vec2 HolderSize() const { return _holder->Size(); }
  void PlayCollected(int itemIndex);

 private:
  void Build() override;
  void ShowSprite(int itemIndex, bool collected);

  Ref<Node> _holder;
  ViewPool<Image> _slots;
  /// Null for an item that the catalogue lacks.
  std::vector<const HalloweenItemDefinition*> _definitions;
};

}  // namespace zv
