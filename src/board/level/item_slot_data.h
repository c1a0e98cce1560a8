#pragma once

#include <vector>

#include "board/level/level_enums.h"
#include "engine/serial/field.h"
#include "engine/values/nullable_list.h"

namespace zv {

/// One item of a level record, in a box's slot or in a garage's queue.
struct ItemSlotData {
  /// The item's real colour; `None` for an empty slot.
  ItemColor color = ItemColor::Red;
  /// Legacy: read the elements through `GetEffectiveElementKinds`.
  ItemElementKind elementKind = ItemElementKind::None;
  bool mysteryLinkBack = false;
  ItemColor keyColor = ItemColor::Red;
  int frozenDurability = 0;
  /// Legacy, like `elementKind`.
  bool expandableOnly = false;
  /// The towel's own colour.
  ItemColor coverColor = ItemColor::Red;
  int connectedGroupId = 0;
  NullableList<ItemElementKind> elementKinds = {};
  /// Not a field: it stands for the nil that a file holds in this place.
  bool isNull = false;

  /// A nil in place of a slot's record is a null slot: the board reads it as empty, and it is written back as nil.
  static ItemSlotData FromNil() { return {.color = ItemColor::None, .isNull = true}; }
  bool IsNil() const { return isNull; }

  bool IsEmpty() const { return color == ItemColor::None; }
  bool HasLegacyElementData() const { return elementKind != ItemElementKind::None || expandableOnly; }
  /// The legacy fields when either is set, else `elementKinds`.
  std::vector<ItemElementKind> GetEffectiveElementKinds() const;
  /// Whether the effective kinds hold `kind`.
  bool HasElement(ItemElementKind kind) const;

  bool operator==(const ItemSlotData&) const = default;
  static constexpr auto Fields = std::tuple{Field{"color", &ItemSlotData::color},
                                            Field{"elementKind", &ItemSlotData::elementKind},
                                            Field{"mysteryLinkBack", &ItemSlotData::mysteryLinkBack},
                                            Field{"keyColor", &ItemSlotData::keyColor},
                                            Field{"frozenDurability", &ItemSlotData::frozenDurability},
                                            Field{"expandableOnly", &ItemSlotData::expandableOnly},
                                            Field{"coverColor", &ItemSlotData::coverColor},
                                            Field{"connectedGroupId", &ItemSlotData::connectedGroupId},
                                            Field{"elementKinds", &ItemSlotData::elementKinds}};
};

}  // namespace zv
