/*
 * Takes containers and items from their pools, places them under the level root as a level record
 * describes, and later gives them back. BuildBoxesFromLevel sends a record to BuildSingleBox,
 * which builds a garage or else spawns a box, applies its elements, fills its slots and finalizes
 * the placement. Extra holder records are copied aside until SpawnDeferredExtraHolders runs them
 * through the same steps. What is spawned goes into lists that ReturnAll empties, so a board can
 * be taken down even if its build stopped halfway.
 */
#include "board/builder/holder_spawner.h"

#include <fmt/format.h>

#include "board/builder/level_builder.h"
#include "board/builder/pool_key.h"
#include "board/config/zizo_vaza_config.h"
#include "board/elements/frozen/frozen_unit.h"
#include "board/elements/mystery/mystery_unit.h"
#include "board/elements/screw/screw_unit.h"
#include "board/layout/box_layout.h"
#include "board/models/item_model.h"
#include "core/config/config_service.h"
#include "core/pool/pool_service.h"
#include "engine/base/log.h"
#include "play/containers/extra_box_controller.h"
#include "play/containers/garage_controller.h"
#include "play/items/long_item_controller.h"

namespace zv {
namespace {

// Holders sit at depth 0 under the same root, so this offset is what separates an item from its
// container in depth.
constexpr float kItemDepth = -0.2f;

/// The items of one box by slot; a long one is at its front slot only.
using SpawnedItems = std::vector<ZizoVazaItemController*>;

const LevelData& Layout() { return ConfigService::Get<ZizoVazaConfig>().level; }

/// Null when the pool has none (the asset service has said why), or after an error line when taking one fails.
template <class T>
T* TakeFromPool(const char* key) {
  // A pool exception becomes null here, so a missing holder template costs that one holder and not
  // the board. SpawnItem turns the null back into an exception because it treats plain items as
  // indispensable.
  try {
    return PoolService::Spawn<T>(key);
  } catch (const std::exception& error) {
    Log::Error(
        fmt::format("[ZizoVaza] Cannot spawn '{}': {}. Register its template under that key.", key, error.what()));
    return nullptr;
  }
}

// Spawning and despawning must agree on the key: SpawnBox passes flags taken from the record,
// ReturnAll passes the box's own. The extra holder flag wins if both are set.
const char* BoxPoolKey(bool isExtraHolder, bool isExpandable) {
  if (isExtraHolder) return ZizoVazaPoolKey::ExtraHolderContainer;
  return isExpandable ? ZizoVazaPoolKey::ExpandableHolderContainer : ZizoVazaPoolKey::Box;
}

// Unit step toward the gate, with y growing upward. A direction outside the four cases gives zero,
// which leaves the holder unshifted.
Vec2 GateShiftWorld(GateDirection gate) {
  switch (gate) {
    case GateDirection::Right:
      return {1, 0};
    case GateDirection::Left:
      return {-1, 0};
    case GateDirection::Top:
      return {0, 1};
    case GateDirection::Bottom:
      return {0, -1};
  }
  return Vec2(0);
}

// The range test comes first, so callers may pass the result of a grid lookup or partner lookup
// without checking it, -1 included.
bool SlotHas(const BoxData& record, int slot, ItemElementKind kind) {
  return slot >= 0 && slot < std::ssize(record.itemSlots) && record.itemSlots[slot].HasElement(kind);
}

/// The unused long slot of the same colour in front of `slot`, else behind it; or -1.
int FindLongPartner(const BoxData& record, int slot, const std::vector<bool>& consumed) {
  // The search stays in the slot's own column: from row 2 it tries row 1, nearer the gate, and
  // then row 3.
  const SlotCell cell = BoxLayout::SlotToGrid(slot, record.slotCount);
  for (const int row : {cell.rowFromGate - 1, cell.rowFromGate + 1}) {
    const int candidate = BoxLayout::GridToSlot(cell.colIndex, row, record.slotCount);
    // A consumed slot already belongs to a pair. With three long slots of one colour in a lane,
    // the rearmost is visited first and takes the middle one, so the front one finds no partner.
    if (SlotHas(record, candidate, ItemElementKind::Long) && !consumed[candidate] &&
        record.itemSlots[candidate].color == record.itemSlots[slot].color) {
      return candidate;
    }
  }
  return -1;
}

// Measured at the model when there is one, since the model's node can stand apart from the item's
// own node.
Vec3 ModelPosition(const ZizoVazaItemController& item) {
  return (item.Model() ? item.Model()->GetNode() : item.GetNode()).Position();
}

/// Two frozen items side by side share one count, between them.
void FreezeInPairs(const BoxData& record, const SpawnedItems& spawned) {
  // Can be null even for a frozen slot, for instance the rear half of a long item, because
  // `spawned` holds that item at its front slot.
  const auto frozenAt = [&](int slot) {
    return SlotHas(record, slot, ItemElementKind::Frozen) ? spawned[slot] : nullptr;
  };
  for (int slot = 0; slot < std::ssize(spawned); ++slot) {
    ZizoVazaItemController* item = frozenAt(slot);
    if (!item) continue;
    const int partnerSlot = BoxLayout::PartnerSlot(slot, record.slotCount);
    ZizoVazaItemController* partner = frozenAt(partnerSlot);
    // If slots 2 and 3 are frozen partners, slot 2 shows the text midway between both models and
    // slot 3 shows none. A frozen item without a frozen partner shows its own text at its node.
    const bool showText = !partner || slot < partnerSlot;
    const Vec3 textPosition =
        partner && showText ? (ModelPosition(*item) + ModelPosition(*partner)) / 2.0f : item->GetNode().Position();
    auto& ice = item->GetOrAddElement<FrozenUnit>();
    ice.Apply(record.itemSlots[slot].frozenDurability, showText, textPosition);
    // Linking waits for the higher slot of the pair. The loop has then called Apply on both ices,
    // and the two links are set together, once per pair.
    if (partner && partnerSlot < slot) {
      auto& partnerIce = partner->GetOrAddElement<FrozenUnit>();
      ice.SetPartner(&partnerIce);
      partnerIce.SetPartner(&ice);
    }
  }
}

void TieConnectedGroups(ZizoVazaBoxController& box, const BoxData& record) {
  std::set<int> tied;
  for (const ItemSlotData& slot : record.itemSlots) {
    // A group id of 0 or less means no group. The insertion succeeds for the first slot of a group
    // alone, so a group of three slots is refreshed once.
    if (slot.HasElement(ItemElementKind::Connected) && slot.connectedGroupId > 0 &&
        tied.insert(slot.connectedGroupId).second) {
      box.Ropes().RefreshConnectedGroupModel(slot.connectedGroupId);
    }
  }
}

void HideElementsUnderMysteries(const SpawnedItems& spawned) {
  for (const ZizoVazaItemController* item : spawned) {
    // An item that reports itself as mystery-hidden must carry a MysteryUnit, since the lookup is
    // used without a null check.
    if (item && item->IsMysteryHidden()) item->GetElement<MysteryUnit>()->HideOtherElementModels();
  }
}

void FloatIfInPond(ZizoVazaItemController& item, const ZizoVazaBoxController& box, const ItemSlotData& slot) {
  // A mystery item in an expandable holder is not given the water idle here.
  if (box.IsExpandableHolder() && !slot.HasElement(ItemElementKind::Mystery)) item.PlayWaterIdle();
}

}  // namespace

HolderSpawner::HolderSpawner(Node& levelRoot) : _levelRoot(levelRoot) {}

void DespawnItem(ZizoVazaItemController& item) {
  // The item has to leave its box while it is still a live item; a pooled item must not keep
  // occupying slots.
  item.UnassignFromBox();
  // The key follows the item's kind, matching the separate pools that SpawnItem and SpawnLongItem
  // take from.
  PoolService::Despawn(item.IsLongItem() ? ZizoVazaPoolKey::LongItem : ZizoVazaPoolKey::Item, item.GetNode());
}

void HolderSpawner::BuildBoxesFromLevel(const VarUrizlevelData& level, Vec2 levelOffset) {
  // Kept as a member because the deferred extra holders are placed later and need the same offset.
  _levelOffset = levelOffset;
  _deferredExtraHolders.clear();
  // Built from the whole level before the first box has its elements applied.
  _elements.BuildPadlockColorRemap(level);
  for (int index = 0; index < std::ssize(level.boxes); ++index) {
    const BoxEntry& record = level.boxes[index];
    // Empty records are skipped but still count: with boxes[2] empty, the next container is still
    // registered under 3, as ContainerOfRecord expects.
    if (!record) continue;
    if (record->holderType == BoxHolderType::ExtraHolder) {
      _deferredExtraHolders.emplace(index, *record);
    } else {
      BuildSingleBox(*record, index);
    }
  }
}

HolderSpawner::BoxList HolderSpawner::SpawnDeferredExtraHolders() {
  BoxList built;
  // The map is swapped out first, so HasDeferredExtraHolders turns false at once and a second call
  // returns an empty list. Holders come out in record order because the map is sorted by index.
  for (const auto& [index, record] : std::exchange(_deferredExtraHolders, {})) {
    if (ZizoVazaBoxController* box = BuildSingleBox(record, index)) built.emplace_back(box);
  }
  return built;
}

void HolderSpawner::ReturnAll() {
  _itemColor.clear();
  _elements.ClearPadlockColorRemap();
  _deferredExtraHolders.clear();
  _containers.clear();
  // Items go before their containers, so that unassigning finds the box still in use. Swapping the
  // list out also means that RemoveActiveItem cannot disturb the vector being walked.
  for (const ItemRef& item : std::exchange(_activeItems, {})) {
    if (item) DespawnItem(*item);
  }
  for (const auto& box : std::exchange(_boxes, {})) {
    if (!box) continue;
    box->ResetStorage();
    // The key is worked out from the box's flags after ResetStorage, so that call has to leave
    // them as they were configured.
    PoolService::Despawn(BoxPoolKey(box->IsExtraHolder(), box->IsExpandableHolder()), box->GetNode());
  }
  for (const auto& garage : std::exchange(_garages, {})) {
    if (!garage) continue;
    garage->ResetStorage();
    PoolService::Despawn(ZizoVazaPoolKey::GarageContainer, garage->GetNode());
  }
}

IContainerLike* HolderSpawner::ContainerOfRecord(int index) const {
  const auto entry = _containers.find(index);
  // Null covers an empty record, a holder that could not be spawned and an extra holder that is
  // still held back.
  return entry == _containers.end() ? nullptr : entry->second.Get();
}

ZizoVazaBoxController* HolderSpawner::BuildSingleBox(const BoxData& record, int recordIndex) {
  if (record.holderType == BoxHolderType::Barn) {
    BuildGarage(record, recordIndex);
    return nullptr;
  }
  ZizoVazaBoxController* box = SpawnBox(record);
  if (!box) return nullptr;
  _containers[recordIndex] = Ref(box);
  // The box gets its elements before its items because ApplyItemElements is handed the box. Final
  // placement follows once the slots are filled.
  _elements.ApplyBoxElements(*box, record);
  FillBox(*box, record);
  box->FinalizeInitialPlacement();
  return box;
}

void HolderSpawner::BuildGarage(const BoxData& record, int recordIndex) {
  ZizoVazaGarageController* garage = SpawnGarage(record);
  if (!garage) return;
  _containers[recordIndex] = Ref(garage);
  // The callback captures this spawner, so the garage must not call it after the spawner is gone.
  garage->Apply(record.GetEffectiveGarageSlots(),
                [this](const ItemSlotData& slot, Vec3 levelPos) { return SpawnGarageItem(slot, levelPos); });
  ElementApplier::ApplyGarageElements(*garage, record);
}

ZizoVazaGarageController* HolderSpawner::SpawnGarage(const BoxData& record) {
  auto* garage = TakeFromPool<ZizoVazaGarageController>(ZizoVazaPoolKey::GarageContainer);
  if (!garage) return nullptr;
  PlaceHolder(garage->GetNode(), "Garage", record);
  garage->ConfigureForLevel(record.slotCount, record.gateDirection, Layout().horizontalSlotSpacing,
                            Layout().verticalSlotSpacing);
  _garages.emplace_back(garage);
  return garage;
}

ZizoVazaItemController* HolderSpawner::SpawnGarageItem(const ItemSlotData& slot, Vec3 levelPos) {
  // The depth of `levelPos` is dropped and replaced by kItemDepth. The colour is not added to
  // `_itemColor`, which is why garage items do not affect ItemColorCount.
  ZizoVazaItemController* item = SpawnItem(slot.color, levelPos);
  item->GetNode().SetName(ZizoVazaPoolKey::Item);
  _elements.ApplyGarageItemElements(*item, slot);
  return item;
}

ZizoVazaBoxController* HolderSpawner::SpawnBox(const BoxData& record) {
  const bool isExtra = record.holderType == BoxHolderType::ExtraHolder;
  const bool isExpandable = record.holderType == BoxHolderType::Blooming_Stall;
  const bool isPlain = !isExtra && !isExpandable;
  auto* box = TakeFromPool<ZizoVazaBoxController>(BoxPoolKey(isExtra, isExpandable));
  if (!box) return nullptr;

  PlaceHolder(box->GetNode(), isPlain ? "Box" : isExtra ? "ExtraHolder" : "ExpandableHolder", record);
  // The number of slots drawn can differ from the number configured: plain and extra holders use
  // fixed counts, while an expandable one follows its record but never goes below 1.
  const int visualSlots = isPlain   ? ZizoVazaBoxController::kPlainVisualSlots
                          : isExtra ? ExtraBoxController::kVisualSlots
                                    : std::max(1, record.slotCount);
  const LevelData& layout = Layout();
  // A plain box ignores the size in its record.
  box->SetDataSize(isPlain ? ZizoVazaBoxController::kPlainSize : record.size);
  box->ConfigureForLevel(record.slotCount, record.gateDirection, layout.horizontalSlotSpacing,
                         layout.verticalSlotSpacing, visualSlots, isExtra, isExpandable, layout.slotOffset);
  if (isPlain) box->Init();
  _boxes.emplace_back(box);
  return box;
}

void HolderSpawner::PlaceHolder(Node& holder, std::string_view kindName, const BoxData& record) const {
  const LevelData& layout = Layout();
  // Half the extra road width moves the holder toward its gate: a padding of 0.4 with a Right gate
  // shifts it by (0.2, 0). Negative padding counts as zero.
  const Vec2 shift = std::max(0.0f, layout.pathRenderPadding) / 2 * GateShiftWorld(record.gateDirection);
  holder.SetName(fmt::format("{}_{}s_{}", kindName, record.slotCount, NameOf(record.gateDirection)))
      .SetParent(*_levelRoot)
      .SetLocalPosition(Vec3(_levelOffset + record.worldPosition + shift, 0))
      .SetLocalRotation(0)
      .SetLocalScale(Vec3(Vec2(layout.EffectiveBoxScale()), 1));
}

void HolderSpawner::FillBox(ZizoVazaBoxController& box, const BoxData& record) {
  SpawnedItems spawned(record.itemSlots.size());
  std::vector<bool> consumed(record.itemSlots.size());
  // Slots beyond the box's capacity are not visited, yet `spawned` keeps the record's length so
  // that slot numbers index both alike.
  for (int index = 0; index < std::ssize(spawned) && index < box.MaxSlots(); ++index) {
    const ItemSlotData& slot = record.itemSlots[index];
    if (slot.IsEmpty() || consumed[index]) continue;
    if (slot.HasElement(ItemElementKind::Long)) {
      TrySpawnLongPair(box, record, index, consumed, spawned);
    } else {
      spawned[index] = SpawnInSlot(box, slot, index);
    }
  }
  // These passes need every item in place: ice looks up its neighbour, and mysteries come last so
  // that the ice added here is among the elements they hide.
  FreezeInPairs(record, spawned);
  TieConnectedGroups(box, record);
  HideElementsUnderMysteries(spawned);
}

ZizoVazaItemController* HolderSpawner::SpawnInSlot(ZizoVazaBoxController& box, const ItemSlotData& slot, int index) {
  ZizoVazaItemController* item = SpawnItem(slot.color, box.GetSlotLevelPos(index) + box.GetSpawnOffset());
  item->GetNode().SetName(fmt::format("Item_{}_{}", NameOf(slot.color), index));
  _elements.ApplyItemElements(*item, slot, box);
  // The item gets its slot before the water idle and the screw, the latter of which reads that
  // slot.
  box.PlaceItemDirectly(*item, index);
  FloatIfInPond(*item, box, slot);
  // A screw takes its bearings from the slot that the item has only now.
  if (auto* screw = item->GetElement<ScrewUnit>(); screw && slot.HasElement(ItemElementKind::Screw)) screw->Apply(&box);
  _itemColor.insert(slot.color);
  return item;
}

void HolderSpawner::TrySpawnLongPair(ZizoVazaBoxController& box, const BoxData& record, int index,
                                     std::vector<bool>& consumed, SpawnedItems& spawned) {
  // Marked before the search and left marked on failure, so the slot is neither visited again nor
  // picked as a partner later.
  consumed[index] = true;
  const int partner = FindLongPartner(record, index, consumed);
  if (partner < 0) {
    Log::Warning(fmt::format("[ZizoVaza] Long item tại slot {} không có partner Long dọc hợp lệ — bỏ qua.", index));
    return;
  }
  consumed[partner] = true;
  // Slot numbers grow toward the gate.
  const auto [rear, front] = std::minmax(index, partner);
  // Colour and elements come from the front slot; of the rear slot's data, only the long kind and
  // the matching colour mattered, in the search.
  const ItemSlotData& slot = record.itemSlots[front];
  const Vec3 middle = (box.GetSlotLevelPos(front) + box.GetSlotLevelPos(rear)) / 2.0f;
  ZizoVazaLongItemController* item = SpawnLongItem(slot.color, middle + box.GetSpawnOffset());
  if (!item) return;
  item->GetNode().SetName(fmt::format("LongItem_{}_{}_{}", NameOf(slot.color), front, rear));
  _elements.ApplyItemElements(*item, slot, box);
  box.PlaceItemDirectlyLong(*item, front, rear);
  // Follows the placement, so the item already holds both slots when its segments are laid out.
  item->SetSegmentsRigidRest(box);
  FloatIfInPond(*item, box, slot);
  _itemColor.insert(slot.color);
  // The rear entry stays null, which keeps the later passes from treating the item twice.
  spawned[front] = item;
}

ZizoVazaItemController* HolderSpawner::SpawnItem(ItemColor color, Vec2 levelPos) {
  auto* item = TakeFromPool<ZizoVazaItemController>(ZizoVazaPoolKey::Item);
  // Thrown instead of returning null, so callers use the result unchecked. Whatever was spawned
  // before is already listed and can go back through ReturnAll.
  if (!item) throw std::runtime_error("a board cannot be built without its items");
  PlaceItem(*item, color, levelPos);
  return item;
}

ZizoVazaLongItemController* HolderSpawner::SpawnLongItem(ItemColor color, Vec2 levelPos) {
  // Taken as the base type so that a template with the wrong controller can still be handed back
  // to the pool.
  auto* taken = TakeFromPool<ZizoVazaItemController>(ZizoVazaPoolKey::LongItem);
  if (!taken) return nullptr;
  auto* item = dynamic_cast<ZizoVazaLongItemController*>(taken);
  if (!item) {
    Log::Error(fmt::format("[ZizoVaza] The '{}' template has no long item controller.", ZizoVazaPoolKey::LongItem));
    PoolService::Despawn(ZizoVazaPoolKey::LongItem, taken->GetNode());
    return nullptr;
  }
  PlaceItem(*item, color, levelPos);
  return item;
}

void HolderSpawner::PlaceItem(ZizoVazaItemController& item, ItemColor color, Vec2 levelPos) {
  item.GetNode()
      .SetParent(*_levelRoot)
      .SetLocalPosition(Vec3(levelPos, kItemDepth))
      .SetLocalRotation(0)
      .SetLocalScale(ZizoVazaLevelBuilder::ItemScale());
  item.Initialize(color);
  // Both item kinds and the garage items pass through here, which makes this list complete for
  // ReturnAll.
  _activeItems.emplace_back(&item);
}

}  // namespace zv
