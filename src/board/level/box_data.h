#pragma once

#include <vector>

#include "board/level/item_slot_data.h"
#include "engine/base/math.h"

namespace zv {

/// One box or garage of a level record.
struct BoxData {
  /// In level units, before the level offset.
  Vec2 worldPosition{0};
  /// Legacy data keeps a box element here: read the elements through `GetEffectiveBoxElementKinds`.
  BoxHolderType holderType = BoxHolderType::Default;
  GateDirection gateDirection = GateDirection::Right;
  int slotCount = 4;
  /// Of a custom colour holder.
  ItemColor lockedColor = ItemColor::None;
  /// By slot index; the highest is at the gate (see `BoxLayout`).
  NullableList<ItemSlotData> itemSlots = {};
  /// Of a colour locker.
  NullableList<ItemColor> unlockRequiredColors = {};
  /// Of a count locker or a hidden box.
  int unlockRequiredCount = 0;
  /// Legacy: read the queue through `GetEffectiveGarageSlots`.
  NullableList<ItemColor> garageItems = {};
  int keyId = 0;
  /// These two are a padlock's.
  ItemColor lockColor = ItemColor::Red;
  int durability = 0;
  Vec2 size{0};
  /// Legacy, by index of `garageItems`.
  NullableList<bool> garageExpandable = {};
  NullableList<ItemSlotData> garageSlots = {};
  NullableList<BoxHolderType> boxElementKinds = {};
  /// Of a passage, or of a garage's passage lock.
  int passageCount = 0;
  /// The rest is the level author's; the board reads none of it.
  int passageGroupId = 0;
  float passageChannelStart = 0;
  float passageChannelEnd = 0;
  int passageChannelCount = 0;

  bool HasLegacyGarageData() const { return !garageItems.empty() || !garageExpandable.empty(); }
  /// The legacy queue when there is one, else `garageSlots`.
  std::vector<ItemSlotData> GetEffectiveGarageSlots() const;
  /// `holderType` alone when it names an element, else `boxElementKinds`.
  std::vector<BoxHolderType> GetEffectiveBoxElementKinds() const;
  /// Whether the effective kinds hold `kind`.
  bool HasElement(BoxHolderType kind) const;

  bool operator==(const BoxData&) const = default;
  static constexpr auto Fields = std::tuple{Field{"worldPosition", &BoxData::worldPosition},
                                            Field{"holderType", &BoxData::holderType},
                                            Field{"gateDirection", &BoxData::gateDirection},
                                            Field{"slotCount", &BoxData::slotCount},
                                            Field{"lockedColor", &BoxData::lockedColor},
                                            Field{"itemSlots", &BoxData::itemSlots},
                                            Field{"unlockRequiredColors", &BoxData::unlockRequiredColors},
                                            Field{"unlockRequiredCount", &BoxData::unlockRequiredCount},
                                            Field{"garageItems", &BoxData::garageItems},
                                            Field{"keyId", &BoxData::keyId},
                                            Field{"lockColor", &BoxData::lockColor},
                                            Field{"durability", &BoxData::durability},
                                            Field{"size", &BoxData::size},
                                            Field{"garageExpandable", &BoxData::garageExpandable},
                                            Field{"garageSlots", &BoxData::garageSlots},
                                            Field{"boxElementKinds", &BoxData::boxElementKinds},
                                            Field{"passageCount", &BoxData::passageCount},
                                            Field{"passageGroupId", &BoxData::passageGroupId},
                                            Field{"passageChannelStart", &BoxData::passageChannelStart},
                                            Field{"passageChannelEnd", &BoxData::passageChannelEnd},
                                            Field{"passageChannelCount", &BoxData::passageChannelCount}};
};

}  // namespace zv
