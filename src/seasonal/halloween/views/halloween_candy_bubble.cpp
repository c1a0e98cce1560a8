/*
 * Lays out one slot for each candy of the stage and shows it as a silhouette or, once collected,
 * in colour. Slots and _definitions share the board's item index, so Build must have run before a
 * slot is asked for or a candy is marked collected.
 */
#include "seasonal/halloween/views/halloween_candy_bubble.h"

#include "engine/tween/tweens.h"

namespace zv {

void HalloweenCandyBubble::Build() {
  // It grows out of its tail, on the right.
  Node& node = GetNode().SetPivot(anchor::kRight).Sized(680, 380);
  kit::Picture(node, "frame", "Halloween_Atlas/bubble");
  _holder = node.AddChild("holder").At(-24, 4).Sized(560, 300);
}

void HalloweenCandyBubble::Build(const HalloweenBoard& board, const HalloweenItemCatalog* catalog,
                                 HalloweenBoard::Cells revealed) {
  const float unit = HolderSize().y * board.BubbleCellSize();
  _definitions.clear();
  _slots.Show(board.ItemCount(), *_holder, "slot");
  for (int i = 0; i < board.ItemCount(); ++i) {
    const HalloweenPlacedItem& item = board.Items()[i];
    const auto* definition = _definitions.emplace_back(catalog ? catalog->TryGet(item.id) : nullptr);
    // The bubble position is a fraction of the holder from its top left corner: 0.25, 0.25 in a
    // 560 by 300 holder becomes -140, 75 from the centre. Scale is reset because a reused slot may
    // have been caught in mid-punch.
    GetSlot(i)
        .SetAnchoredPosition(HolderSize() * Vec2(item.bubbleX - 0.5f, 0.5f - item.bubbleY))
        .SetSize(definition ? Vec2(definition->width, definition->height) * unit : Vec2(0))
        .SetLocalScale(1)
        .SetLocalRotation(static_cast<float>(item.bubbleRotation));
    ShowSprite(i, board.IsItemRevealed(i, revealed));
  }
}

void HalloweenCandyBubble::ShowSprite(int itemIndex, bool collected) {
  const HalloweenItemDefinition* definition = _definitions.at(itemIndex);
  const Sprite* sprite = definition ? FindArt(collected ? definition->sprite : definition->silhouette) : nullptr;
  _slots[itemIndex].SetSprite(sprite);
  // Without a definition or its art, the slot stays in place but draws nothing.
  _slots[itemIndex].SetEnabled(sprite != nullptr);
}

void HalloweenCandyBubble::PlayCollected(int itemIndex) {
  ShowSprite(itemIndex, true);
  tween::PunchScale(GetSlot(itemIndex), 0.2f, 0.3f);
}

}  // namespace zv
