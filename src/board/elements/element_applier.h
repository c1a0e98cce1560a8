#pragma once

#include <map>
#include <vector>

#include "board/level/level_enums.h"

namespace zv {

struct BoxData;
struct ItemSlotData;
struct VarUrizlevelData;
class ZizoVazaBoxController;
class ZizoVazaGarageController;
class ZizoVazaItemController;

/// Turns the element kinds of a level's records into elements on what the builder spawns. It also chooses the colours
/// that the level's padlocks and keys are shown in, since only some colours have their art.
class ElementApplier {
 public:
  static int ApplyPriorityOf(ItemElementKind kind);
  /// The highest priority first; equal ones keep their order.
  static std::vector<ItemElementKind> SortByApplyPriority(std::vector<ItemElementKind> kinds);

  /// Before a level's holders are spawned.
  void BuildPadlockColorRemap(const VarUrizlevelData& level);
  void ClearPadlockColorRemap() { _padlockColorRemap.clear(); }
  ItemColor ResolvePadlockDisplay(ItemColor stored) const;

  /// `Frozen` and `Long` add nothing here: the builder makes those in pairs.
  void ApplyElementKind(ZizoVazaItemController& item, const ItemSlotData& slot, ZizoVazaBoxController* box,
                        ItemElementKind kind) const;
  /// Every kind of the slot, by priority.
  void ApplyItemElements(ZizoVazaItemController& item, const ItemSlotData& slot, ZizoVazaBoxController& box) const;
  /// Likewise, but only the kinds that a garage supports.
  void ApplyGarageItemElements(ZizoVazaItemController& item, const ItemSlotData& slot) const;
  void ApplyBoxElements(ZizoVazaBoxController& box, const BoxData& record) const;
  /// A garage takes only a passage.
  static void ApplyGarageElements(ZizoVazaGarageController& garage, const BoxData& record);

 private:
  std::map<ItemColor, ItemColor> _padlockColorRemap;
};

}  // namespace zv
