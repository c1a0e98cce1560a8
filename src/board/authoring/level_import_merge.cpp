/*
 * Replaces chosen field groups of an existing level with those of another. `Merge` starts from the
 * source's box list, puts the existing box back wherever both sides have one, and lets `MergeBox`
 * overwrite the groups that the flags select. A field in no selected group therefore keeps its
 * existing value in a matched box.
 */
#include "board/authoring/level_import_merge.h"

#include <algorithm>
#include <utility>

namespace zv {
namespace {

// True when `part` adds no bit: with `parts` 5, asking for 4 gives 5 again, while asking for 2
// gives 7.
bool Has(ImportParts parts, ImportParts part) { return (parts | part) == parts; }

template <class T, class... Members>
void Copy(T& dst, const T& src, Members... members) {
  ((dst.*members = src.*members), ...);
}

// Matches slots by index up to the shorter list. A slot that is now empty gets no mark, and one
// already marked gets no second.
void KeepExpandable(const std::vector<ItemSlotData>& before, std::vector<ItemSlotData>& after) {
  for (size_t i = 0; i < std::min(before.size(), after.size()); ++i) {
    if (!before[i].HasElement(ItemElementKind::Expandable) || after[i].IsEmpty()) continue;
    auto& kinds = after[i].elementKinds;
    if (std::ranges::count(kinds, ItemElementKind::Expandable) == 0) kinds.push_back(ItemElementKind::Expandable);
  }
}

void MergeItems(BoxData& dst, const BoxData& src, bool keepExpandable) {
  // Taken before the copy, which overwrites the very lists that the marks are read from.
  const BoxData before = dst;
  Copy(dst, src, &BoxData::itemSlots, &BoxData::slotCount, &BoxData::garageSlots, &BoxData::garageItems,
       &BoxData::garageExpandable);
  if (!keepExpandable) return;
  KeepExpandable(before.itemSlots, dst.itemSlots);
  KeepExpandable(before.GetEffectiveGarageSlots(), dst.garageSlots);
}

void MergeBox(BoxData& dst, const BoxData& src, ImportParts parts) {
  if (Has(parts, ImportParts::BoxData)) {
    Copy(dst, src, &BoxData::holderType, &BoxData::boxElementKinds, &BoxData::lockedColor,
         &BoxData::unlockRequiredColors, &BoxData::unlockRequiredCount, &BoxData::keyId, &BoxData::lockColor,
         &BoxData::durability, &BoxData::passageCount, &BoxData::passageGroupId, &BoxData::passageChannelStart,
         &BoxData::passageChannelEnd, &BoxData::passageChannelCount);
  }
  if (Has(parts, ImportParts::ItemData)) MergeItems(dst, src, Has(parts, ImportParts::KeepExpandable));
  if (Has(parts, ImportParts::Position)) Copy(dst, src, &BoxData::worldPosition, &BoxData::gateDirection);
}

}  // namespace

void ZizoVazaLevelImportMerge::Merge(ZizoVazaLevelData& dst, const ZizoVazaLevelData& src, ImportParts parts) {
  using Level = ZizoVazaLevelData;
  Copy(dst, src, &Level::id, &Level::difficulty);
  if (Has(parts, ImportParts::Path)) {
    Copy(dst, src, &Level::pathType, &Level::pathCapacity, &Level::pathWaypoints, &Level::cornerRadius,
         &Level::samplesPerSegment);
  }
  if (Has(parts, ImportParts::PathCounter)) Copy(dst, src, &Level::pathCounterOffset);

  // Where either side holds no box, the source's entry is taken as it is.
  std::vector<BoxEntry> boxes = src.boxes;
  for (size_t i = 0; i < std::min(boxes.size(), dst.boxes.size()); ++i) {
    if (!boxes[i] || !dst.boxes[i]) continue;
    // Starting from the existing box is what preserves the unselected parts.
    boxes[i] = dst.boxes[i];
    MergeBox(*boxes[i], *src.boxes[i], parts);
  }
  // Comes last because the loop still reads the old boxes.
  dst.boxes = std::move(boxes);
}

}  // namespace zv
