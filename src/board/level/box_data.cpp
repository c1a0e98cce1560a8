/*
 * Hides from callers which of two layouts a box record uses: the answer is worked out anew from
 * the stored fields and returned as a copy.
 */
#include "board/level/box_data.h"

#include <algorithm>

namespace zv {

std::vector<ItemSlotData> BoxData::GetEffectiveGarageSlots() const {
  if (!HasLegacyGarageData()) return garageSlots;

  std::vector<ItemSlotData> slots;
  for (size_t i = 0; i < garageItems.size(); ++i) {
    ItemSlotData& slot = slots.emplace_back(ItemSlotData{.color = garageItems[i]});
    // The two lists may differ in length: an item beyond the end of `garageExpandable` gets no
    // element.
    if (i < garageExpandable.size() && garageExpandable[i]) slot.elementKinds = {ItemElementKind::Expandable};
  }
  return slots;
}

std::vector<BoxHolderType> BoxData::GetEffectiveBoxElementKinds() const {
  switch (holderType) {
    using enum BoxHolderType;
    case Curtain:
    case Glass_Stall:
    case Colored_Stall:
    case PadLockHolder:
    case Surprise_Crate:
    case Passage:
      return {holderType};
    default:
      return boxElementKinds;
  }
}

bool BoxData::HasElement(BoxHolderType kind) const {
  return std::ranges::count(GetEffectiveBoxElementKinds(), kind) > 0;
}

}  // namespace zv
