#pragma once

#include <map>
#include <set>
#include <vector>

#include "board/elements/element_applier.h"
#include "board/level/var_urizlevel_data.h"
#include "board/storage/slot_table.h"

namespace zv {

class IContainerLike;
class Node;
class ZizoVazaLongItemController;

/// The builder's hand for boxes, garages and items: takes them from their pools, sets them up under the level root as
/// the record has them, and gives them back. A holder that its pool cannot supply is logged and left out.
class HolderSpawner {
 public:
  using BoxList = std::vector<Ref<ZizoVazaBoxController>>;

  explicit HolderSpawner(Node& levelRoot);

  /// In record order; extra holders are held back.
  void BuildBoxesFromLevel(const VarUrizlevelData& level, Vec2 levelOffset);
  BoxList SpawnDeferredExtraHolders();
  bool HasDeferredExtraHolders() const { return !_deferredExtraHolders.empty(); }
  void ReturnAll();

  const BoxList& Boxes() const { return _boxes; }
  const std::vector<Ref<ZizoVazaGarageController>>& Garages() const { return _garages; }
  IContainerLike* ContainerOfRecord(int index) const;
  const ItemList& ActiveItems() const { return _activeItems; }
  void RemoveActiveItem(const ZizoVazaItemController& item) { std::erase(_activeItems, &item); }
  /// Of the items that were put into boxes.
  int ItemColorCount() const { return static_cast<int>(_itemColor.size()); }

 private:
  /// Null for a garage.
  ZizoVazaBoxController* BuildSingleBox(const BoxData& record, int recordIndex);
  void BuildGarage(const BoxData& record, int recordIndex);
  ZizoVazaGarageController* SpawnGarage(const BoxData& record);
  /// What a garage calls for each item of its queue: only the kinds that a garage supports are applied.
  ZizoVazaItemController* SpawnGarageItem(const ItemSlotData& slot, Vec3 levelPos);
  ZizoVazaBoxController* SpawnBox(const BoxData& record);
  void PlaceHolder(Node& holder, std::string_view kindName, const BoxData& record) const;

  void FillBox(ZizoVazaBoxController& box, const BoxData& record);
  ZizoVazaItemController* SpawnInSlot(ZizoVazaBoxController& box, const ItemSlotData& slot, int index);
  /// The long item of the slot `index` and its partner in the same lane, both marked consumed; without a partner the
  /// slot stays empty.
  void TrySpawnLongPair(ZizoVazaBoxController& box, const BoxData& record, int index, std::vector<bool>& consumed,
                        std::vector<ZizoVazaItemController*>& spawned);
  ZizoVazaItemController* SpawnItem(ItemColor color, Vec2 levelPos);
  /// Null, after an error line, when the pool has none or its template is not a long item.
  ZizoVazaLongItemController* SpawnLongItem(ItemColor color, Vec2 levelPos);
  void PlaceItem(ZizoVazaItemController& item, ItemColor color, Vec2 levelPos);

  Ref<Node> _levelRoot;
  Vec2 _levelOffset{0};
  ElementApplier _elements;
  BoxList _boxes;
  std::vector<Ref<ZizoVazaGarageController>> _garages;
  ItemList _activeItems;
  std::set<ItemColor> _itemColor;
  /// These two are by index in the record's `boxes`.
  std::map<int, Ref<IContainerLike>> _containers;
  std::map<int, BoxData> _deferredExtraHolders;
};

/// Lets go of the item's slots and puts it back into the pool of its kind.
void DespawnItem(ZizoVazaItemController& item);

}  // namespace zv
