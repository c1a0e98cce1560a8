#pragma once

#include <optional>
#include <vector>

#include "board/storage/slot_table.h"

namespace zv {

class ZizoVazaLevelBuilder;

/// Items that the magnet takes together. A covered item has its cover's colour.
struct ItemGroup {
  ItemColor color = ItemColor::None;
  bool expandable = false;
  bool covered = false;

  static ItemGroup Of(const ZizoVazaItemController& item);
  bool operator==(const ItemGroup&) const = default;
};

/// What the remove-colour booster may take from a board: only groups whose removal leaves the rest solvable. Items in
/// complete boxes never count.
class MagnetTargets {
 public:
  /// The slots of a plain box.
  static constexpr int kSetSize = 8;

  explicit MagnetTargets(const ZizoVazaLevelBuilder& builder) : _builder(builder) {}

  bool IsColorSuckable(ItemGroup group) const;
  /// In the board's item order.
  std::vector<ItemGroup> Candidates() const;
  /// At random: among the candidates on the path, else among those that lead a full box, else among all.
  std::optional<ItemGroup> Choose() const;

  ItemList ItemsOf(ItemGroup group) const;
  /// A long item counts 2.
  static int SlotCountOf(const ItemList& items);
  /// How many completed boxes the removal of that many slots stands for.
  int BoxCountFor(ItemGroup group, int slots) const;

 private:
  ItemList CountedItems() const;
  bool IsHeldByBlockedBox(ItemGroup group) const;
  bool IsHiddenUnderCover(ItemGroup group) const;
  /// Whether those slots would fill the expandable holders of that colour evenly; `poolSlots` is the size of the holder
  /// that decides, or 0 when no holder is in question.
  bool IsValidExpandableSlotCount(ItemColor color, int slots, int& poolSlots) const;
  std::vector<ItemGroup> GroupsLeadingFullBoxes() const;

  const ZizoVazaLevelBuilder& _builder;
};

}  // namespace zv
