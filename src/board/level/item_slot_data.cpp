/*
 * Reads an item's elements from either form of its record, building a fresh list each time.
 */
#include "board/level/item_slot_data.h"

#include <algorithm>

namespace zv {

std::vector<ItemElementKind> ItemSlotData::GetEffectiveElementKinds() const {
  if (!HasLegacyElementData()) return elementKinds;

  // Both fields can count at once: `Frozen` with `expandableOnly` gives {Frozen, Expandable}.
  std::vector<ItemElementKind> kinds;
  if (elementKind != ItemElementKind::None) kinds.push_back(elementKind);
  if (expandableOnly) kinds.push_back(ItemElementKind::Expandable);
  return kinds;
}

bool ItemSlotData::HasElement(ItemElementKind kind) const {
  return std::ranges::count(GetEffectiveElementKinds(), kind) > 0;
}

}  // namespace zv
