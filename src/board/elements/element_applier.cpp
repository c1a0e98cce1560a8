/*
 * Reads the element kinds in a level's item and box records and applies the matching elements. An
 * item's kinds are sorted by priority first, while a box's are tested in a fixed order, each along
 * with the data it needs. Keys and padlocks also get a display colour from the remap that
 * BuildPadlockColorRemap fills; while that is empty, ResolvePadlockDisplay gives back the stored
 * colour.
 */
#include "board/elements/element_applier.h"

#include <algorithm>
#include <functional>
#include <set>

#include "board/config/zizo_vaza_config.h"
#include "board/elements/color_holder/custom_color_holder.h"
#include "board/elements/color_locker/color_locker.h"
#include "board/elements/connected/connected_unit.h"
#include "board/elements/count_locker/count_locker.h"
#include "board/elements/covered/covered_unit.h"
#include "board/elements/expandable/expandable_unit.h"
#include "board/elements/glass/glass_unit.h"
#include "board/elements/hidden_box/hidden_box.h"
#include "board/elements/key/key_holder_unit.h"
#include "board/elements/mystery/mystery_unit.h"
#include "board/elements/padlock/pad_locker.h"
#include "board/elements/passage/garage_passage.h"
#include "board/elements/passage/passage.h"
#include "board/elements/screw/screw_unit.h"
#include "board/level/var_urizlevel_data.h"
#include "core/config/config_service.h"
#include "play/containers/box_controller.h"
#include "play/containers/garage_controller.h"
#include "play/items/item_controller.h"

namespace zv {

namespace {

// ApplyGarageItemElements passes a null box. None of these three kinds uses the box in
// ApplyElementKind, but Screw hands it to ScrewUnit, so check that use before adding a kind here.
bool IsSupportedInGarage(ItemElementKind kind) {
  return kind == ItemElementKind::Expandable || kind == ItemElementKind::Covered || kind == ItemElementKind::Glass;
}

// The colours of all items in boxes and garage slots, which BuildPadlockColorRemap tries to avoid
// when it picks a substitute.
std::set<ItemColor> ItemColorsOf(const VarUrizlevelData& level) {
  std::set<ItemColor> colors;
  for (const BoxData& box : level.PresentBoxes()) {
    for (const ItemSlotData& slot : box.itemSlots) colors.insert(slot.color);
    for (const ItemSlotData& slot : box.GetEffectiveGarageSlots()) colors.insert(slot.color);
  }
  colors.erase(ItemColor::None);
  return colors;
}

// The set holds each colour once and in enum order, so a level gets the same remap every time it
// is built.
std::set<ItemColor> KeyAndLockColorsOf(const VarUrizlevelData& level) {
  std::set<ItemColor> colors;
  for (const BoxData& box : level.PresentBoxes()) {
    for (const ItemSlotData& slot : box.itemSlots) {
      if (slot.HasElement(ItemElementKind::KeyHolder)) colors.insert(slot.keyColor);
    }
    if (box.HasElement(BoxHolderType::PadLockHolder)) colors.insert(box.lockColor);
  }
  colors.erase(ItemColor::None);
  return colors;
}

/// A curtain has only one colour.
ItemColor LastRequiredColor(const BoxData& record) {
  // The last entry that is not None wins: the list A, B, None gives B, and a list of None alone
  // gives None.
  ItemColor last = ItemColor::None;
  for (const ItemColor color : record.unlockRequiredColors) {
    if (color != ItemColor::None) last = color;
  }
  return last;
}

bool HasPassage(const BoxData& record) { return record.HasElement(BoxHolderType::Passage) && record.passageCount > 0; }

}  // namespace

int ElementApplier::ApplyPriorityOf(ItemElementKind kind) {
  using enum ItemElementKind;
  static const std::map<ItemElementKind, int> kPriorities{{Glass, 5},     {Expandable, 4}, {Screw, 4},     {Mystery, 3},
                                                          {KeyHolder, 2}, {Covered, 2},    {Connected, 2}, {Frozen, 1}};
  // A kind that is not in the table gets 0, so it comes after all those listed.
  const auto entry = kPriorities.find(kind);
  return entry == kPriorities.end() ? 0 : entry->second;
}

std::vector<ItemElementKind> ElementApplier::SortByApplyPriority(std::vector<ItemElementKind> kinds) {
  // Covered, Glass, KeyHolder becomes Glass, Covered, KeyHolder: Glass has 5, and the other two
  // tie at 2 and keep their order.
  std::ranges::stable_sort(kinds, std::greater{}, ApplyPriorityOf);
  return kinds;
}

void ElementApplier::BuildPadlockColorRemap(const VarUrizlevelData& level) {
  // Emptied before the config is looked up, so that without a config the colours show as stored
  // and not by the previous level's remap.
  _padlockColorRemap.clear();
  const auto* config = ConfigService::Find<ZizoVazaConfig>();
  if (!config) return;

  std::vector<ItemColor> freeArt = config->padlockAssetColors;
  std::vector<ItemColor> withoutArt;
  for (const ItemColor stored : KeyAndLockColorsOf(level)) {
    // A result of 0 means that the stored colour has no art. One that has art keeps it and leaves
    // the free list, so no substitute can look the same. With art A, B, C and stored colours B and
    // D, B keeps its own, D needs a substitute, and A and C stay free.
    if (std::erase(freeArt, stored) == 0) withoutArt.push_back(stored);
  }

  // A colour that no animal has cannot be taken for a hint about the animals.
  const std::set<ItemColor> used = ItemColorsOf(level);
  // Moves colours that no item uses to the front, and otherwise keeps the config's order. If A is
  // used by an item in the example above, the free list becomes C, A and D is shown as C. A used
  // colour is still taken when nothing better is left.
  std::ranges::stable_partition(freeArt, [&](ItemColor art) { return !used.contains(art); });
  for (const ItemColor stored : withoutArt) {
    // Colours left over when the art runs out get no entry, so they resolve to themselves.
    if (freeArt.empty()) break;
    const ItemColor display = freeArt.front();
    _padlockColorRemap[stored] = display;
    // Erasing by value also drops repeats in the config's list, so two stored colours cannot share
    // a substitute.
    std::erase(freeArt, display);
  }
}

ItemColor ElementApplier::ResolvePadlockDisplay(ItemColor stored) const {
  const auto entry = _padlockColorRemap.find(stored);
  return entry == _padlockColorRemap.end() ? stored : entry->second;
}

void ElementApplier::ApplyElementKind(ZizoVazaItemController& item, const ItemSlotData& slot,
                                      ZizoVazaBoxController* box, ItemElementKind kind) const {
  switch (kind) {
    case ItemElementKind::Mystery:
      return item.GetOrAddElement<MysteryUnit>().Apply(slot.mysteryLinkBack);
    case ItemElementKind::KeyHolder:
      // The key gets both its stored colour and its display colour. PadLocker gets the same pair
      // through the same lookup, so a key and a padlock stored in one colour also show in one
      // colour.
      return item.GetOrAddElement<KeyHolderUnit>().Apply(slot.keyColor, ResolvePadlockDisplay(slot.keyColor));
    case ItemElementKind::Screw:
      return item.GetOrAddElement<ScrewUnit>().Apply(box);
    case ItemElementKind::Covered:
      return item.GetOrAddElement<CoveredUnit>().Apply(slot.coverColor);
    case ItemElementKind::Connected:
      return item.GetOrAddElement<ConnectedUnit>().Apply(slot.connectedGroupId);
    case ItemElementKind::Expandable:
      // The flag on the item carries the rule, while the unit only adds the marker.
      item.SetExpandableItem(true);
      return item.GetOrAddElement<ExpandableUnit>().Apply(slot.color);
    case ItemElementKind::Glass:
      return item.GetOrAddElement<GlassUnit>().Apply();
    default:
      return;
  }
}

void ElementApplier::ApplyItemElements(ZizoVazaItemController& item, const ItemSlotData& slot,
                                       ZizoVazaBoxController& box) const {
  for (const ItemElementKind kind : SortByApplyPriority(slot.GetEffectiveElementKinds())) {
    ApplyElementKind(item, slot, &box, kind);
  }
}

void ElementApplier::ApplyGarageItemElements(ZizoVazaItemController& item, const ItemSlotData& slot) const {
  for (const ItemElementKind kind : SortByApplyPriority(slot.GetEffectiveElementKinds())) {
    if (IsSupportedInGarage(kind)) ApplyElementKind(item, slot, nullptr, kind);
  }
}

void ElementApplier::ApplyBoxElements(ZizoVazaBoxController& box, const BoxData& record) const {
  // These tests are independent, so one box can take several elements. Each looks at the flag and
  // at its data, so a flag with no colour or count beside it adds no element.
  if (record.HasElement(BoxHolderType::Colored_Stall) && record.lockedColor != ItemColor::None) {
    box.GetOrAddElement<CustomColorHolder>().Apply(record.lockedColor);
  }
  if (record.HasElement(BoxHolderType::Curtain) && !record.unlockRequiredColors.empty()) {
    box.GetOrAddElement<ColorLocker>().Apply(LastRequiredColor(record));
  }
  if (record.HasElement(BoxHolderType::Glass_Stall) && record.unlockRequiredCount > 0) {
    box.GetOrAddElement<CountLocker>().Apply(record.unlockRequiredCount);
  }
  if (record.HasElement(BoxHolderType::Surprise_Crate) && record.unlockRequiredCount > 0) {
    box.GetOrAddElement<HiddenBox>().Apply(record.unlockRequiredCount);
  }
  if (HasPassage(record)) box.GetOrAddElement<Passage>().Apply(record.passageCount);
  if (record.HasElement(BoxHolderType::PadLockHolder) && record.lockColor != ItemColor::None && record.durability > 0) {
    box.GetOrAddElement<PadLocker>().Apply(record.lockColor, record.durability,
                                           ResolvePadlockDisplay(record.lockColor));
  }
}

void ElementApplier::ApplyGarageElements(ZizoVazaGarageController& garage, const BoxData& record) {
  if (HasPassage(record)) garage.PassageLock().Apply(record.passageCount);
}

}  // namespace zv
