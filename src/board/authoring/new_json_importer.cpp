/*
 * Turns the export format that uses number codes into a level record, path included. `Parse` reads
 * the text and passes it to `BuildLevel`, which makes the waypoints and then one box per holder.
 * In a box, units are laid into slots first, and the connected slots noted on the way are then
 * given group ids. A holder type or state code without a counterpart throws and so drops the whole
 * level, with the message as the skip reason.
 */
#include "board/authoring/new_json_importer.h"

#include <algorithm>
#include <array>

#include "board/authoring/grid_export.h"
#include "board/authoring/import_support.h"
#include "board/layout/box_layout.h"
#include "engine/serial/json.h"

namespace zv {
namespace {

using namespace grid_export;
using namespace level_import;

// The values are the `type` codes of the export. The two sets share no number, so an item's code
// on a box, or the reverse, ends in a throw.
enum class BoxCode { CountLocker = 2, ColorLocker = 3, ColorHolder = 4, Padlock = 6, HiddenBox = 9, Passage = 12 };
enum class ItemCode { Mystery = 1, KeyHolder = 5, Frozen = 7, Screw = 8, Covered = 10, Connected = 11, Glass = 13 };

/// How a connected row stands to its neighbours, which are walked from the gate outward.
enum class Link { Joins = 0, EndsGroup = 1, StartsGroup = 2 };

/// What the export says of one connected slot.
struct Connection {
  Link link = Link::Joins;
  int priority = 0;
};

/// By slot index.
using Connections = std::map<int, Connection>;

// The code is the index: 10 gives `Red`. The gaps at 0, 6 and 11 and codes outside 0 to 18 give
// `None`, so an unknown colour, unlike an unknown holder type, does not drop the level.
ItemColor MapColor(int code) {
  using enum ItemColor;
  static constexpr std::array kByCode{None, Blue, Brown, Cyan,  Green,  DarkGreen, None,  Orange,   Pink,     Purple,
                                      Red,  None, White, Lilac, Yellow, Cherry,    Cream, DarkBlue, Bubblegum};
  return code >= 0 && code < std::ssize(kByCode) ? kByCode[code] : None;
}

BoxHolderType MapHolderType(int code) {
  using enum BoxHolderType;
  static constexpr std::array kByCode{Default, Barn, ExtraHolder, Blooming_Stall};
  if (code < 0 || code >= std::ssize(kByCode))
    throw UnknownCodeException(fmt::format("HolderType {} chưa hỗ trợ", code));
  return kByCode[code];
}

GateDirection MapDirection(float degrees) {
  // Adding 360 brings negative angles into range, since `%` keeps the sign: -90 stays -90, becomes
  // 270 and gives `Left`. Whatever is not 0, 180 or 270 gives `Right`.
  switch ((RoundToInt(degrees) % 360 + 360) % 360) {
    case 0:
      return GateDirection::Top;
    case 180:
      return GateDirection::Bottom;
    case 270:
      return GateDirection::Left;
    default:
      return GateDirection::Right;
  }
}

std::vector<Vec2> BuildWaypoints(std::vector<JCell> cells, Vec2 gridSize) {
  // The sort is stable, so cells with the same `pathIndex` keep their order in the export.
  std::ranges::stable_sort(cells, {}, &JCell::pathIndex);
  std::vector<Vec2> waypoints;
  for (const JCell& cell : cells) {
    if (cell.IsPath()) waypoints.push_back(FromGrid({cell.x, cell.y}, gridSize));
  }
  return waypoints;
}

/// Sets the fields of the state's element, and gives its kind.
BoxHolderType ApplyHolderState(BoxData& box, const JState& state) {
  // No case for other values: the cast accepts any int, and an unknown code leaves the switch and
  // reaches the throw.
  switch (static_cast<BoxCode>(state.type)) {
    case BoxCode::CountLocker:
      box.unlockRequiredCount = CountOf(state.Durability);
      return BoxHolderType::Glass_Stall;
    case BoxCode::ColorLocker:
      RequireColor(box, MapColor(state.ColorType), state.Durability);
      return BoxHolderType::Curtain;
    case BoxCode::ColorHolder:
      box.lockedColor = MapColor(state.ColorType);
      return BoxHolderType::Colored_Stall;
    case BoxCode::Padlock:
      box.lockColor = MapColor(state.ColorType);
      box.durability = CountOf(state.Durability);
      return BoxHolderType::PadLockHolder;
    case BoxCode::HiddenBox:
      box.unlockRequiredCount = CountOf(state.Durability);
      return BoxHolderType::Surprise_Crate;
    case BoxCode::Passage:
      box.passageCount = CountOf(state.Durability);
      box.passageGroupId = state.GroupId;
      // Without this object the channel fields keep the record's defaults.
      if (state.channelInfo) {
        box.passageChannelStart = state.channelInfo->start;
        box.passageChannelEnd = state.channelInfo->end;
        box.passageChannelCount = state.channelInfo->count;
      }
      return BoxHolderType::Passage;
  }
  throw UnknownCodeException(fmt::format("BOX code {} chưa hỗ trợ", state.type));
}

// Every state adds its kind, and `holderType` stays as `MapHolderType` gave it. Fields are shared,
// though: `CountLocker` and `HiddenBox` both write `unlockRequiredCount`, so the later state's
// count stands.
void ApplyHolderStates(BoxData& box, const JHolder& holder) {
  auto& kinds = box.boxElementKinds;
  for (const JState& state : holder.states) kinds.push_back(ApplyHolderState(box, state));

  // A garage may carry nothing or exactly one `Passage`; even two of those are refused.
  const bool suitsGarage = kinds.empty() || (kinds.size() == 1 && kinds.front() == BoxHolderType::Passage);
  if (box.holderType == BoxHolderType::Barn && !suitsGarage)
    throw UnknownCodeException("Barn mang element khác Passage chưa hỗ trợ");
}

/// Sets the fields of the state's element, and gives its kind.
ItemElementKind ApplyUnitState(ItemSlotData& slot, const JState& state) {
  switch (static_cast<ItemCode>(state.type)) {
    case ItemCode::Mystery:
      slot.mysteryLinkBack = state.IsConnectedBackIndex;
      return ItemElementKind::Mystery;
    case ItemCode::KeyHolder:
      slot.keyColor = MapColor(state.ColorType);
      return ItemElementKind::KeyHolder;
    case ItemCode::Frozen:
      slot.frozenDurability = CountOf(state.Durability);
      return ItemElementKind::Frozen;
    case ItemCode::Screw:
      return ItemElementKind::Screw;
    case ItemCode::Covered:
      slot.coverColor = state.SurpriseVehicleID ? MapColor(state.SurpriseVehicleID->WrappedColor) : ItemColor::None;
      return ItemElementKind::Covered;
    case ItemCode::Connected:
      return ItemElementKind::Connected;
    case ItemCode::Glass:
      return ItemElementKind::Glass;
  }
  throw UnknownCodeException(fmt::format("ITEM code {} chưa hỗ trợ", state.type));
}

// `slotIndex` is the slot that carries the elements, which for a long item is its front half. The
// link and priority are only noted here, because groups depend on all the connected slots of the
// box.
void ParseUnitStates(BoxData& box, int slotIndex, const JUnit& unit, Connections& connections) {
  ItemSlotData& slot = box.itemSlots[slotIndex];
  for (const JState& state : unit.States) {
    slot.elementKinds.push_back(ApplyUnitState(slot, state));
    if (slot.elementKinds.back() == ItemElementKind::Connected)
      connections[slotIndex] = {static_cast<Link>(state.Direction), state.RemoveColorPriority};
  }
}

void Occupy(ItemSlotData& slot, const JColorId& id, bool isLong) {
  slot.color = MapColor(id.Color);
  if (isLong) slot.elementKinds.push_back(ItemElementKind::Long);
  if (id.IsStar()) slot.elementKinds.push_back(ItemElementKind::Expandable);
}

// Deals units to slots in ascending order. Slots left over stay empty, and units left over are
// dropped.
Connections PlaceUnits(BoxData& box, const std::vector<JUnit>& units) {
  Connections connections;
  auto unit = units.begin();
  for (int slot = 0; slot < box.slotCount && unit != units.end(); ++slot) {
    const bool holdsFrontHalf = box.itemSlots[slot].HasElement(ItemElementKind::Long);
    // An earlier long unit already took this slot, so it is passed without using up a unit.
    if (holdsFrontHalf) continue;

    const SlotCell cell = BoxLayout::SlotToGrid(slot, box.slotCount);
    const int ahead = BoxLayout::GridToSlot(cell.colIndex, cell.rowFromGate - 1, box.slotCount);
    // A long item needs a slot one row nearer the gate. Where the index comes out negative there
    // is none, and the item takes a single slot without the `Long` mark.
    const bool isLong = unit->ID.IsLong() && ahead >= 0;
    // The board reads a long item's elements from its front half.
    const int front = isLong ? ahead : slot;
    ParseUnitStates(box, front, *unit, connections);
    Occupy(box.itemSlots[front], unit->ID, isLong);
    // The rear half gets the colour and marks too, but not the unit's states.
    if (isLong) Occupy(box.itemSlots[slot], unit->ID, isLong);
    ++unit;
  }
  return connections;
}

/// Every connected slot of that row joins the group.
void SetRowGroup(BoxData& box, const Connections& connections, int row, int group) {
  for (const auto& [slot, connection] : connections) {
    if (BoxLayout::RowFromGate(slot, box.slotCount) == row) box.itemSlots[slot].connectedGroupId = group;
  }
}

// Joins neighbouring rows into numbered groups. If rows 0 to 3 are `Joins`, `EndsGroup`, `Joins`,
// `StartsGroup`, they get groups 1, 1, 2 and 3: row 1 still belongs to the group that it closes,
// and row 3 opens its own.
void GroupByRows(BoxData& box, const Connections& connections) {
  // Slots come in ascending order, so the highest one that has a say decides its row.
  std::map<int, Link> rowLinks;
  for (const auto& [slot, connection] : connections) {
    Link& link = rowLinks[BoxLayout::RowFromGate(slot, box.slotCount)];
    // `Joins` never overrides, so a row is `Joins` only if all its connected slots are.
    if (connection.link != Link::Joins) link = connection.link;
  }

  // From the gate outward; a row without connected slots breaks the chain.
  int current = 0;
  // Ids count from 1, as a `current` of 0 means that no group is open.
  int next = 1;
  int previousRow = -1;
  for (const auto& [row, link] : rowLinks) {
    // Starting `previousRow` at -1 makes row 0 count as following on. After rows 0 and 2, say, row
    // 2 opens a new group.
    if (row != previousRow + 1) current = 0;
    const int group = link != Link::StartsGroup && current != 0 ? current : next++;
    SetRowGroup(box, connections, row, group);
    current = link == Link::EndsGroup ? 0 : group;
    previousRow = row;
  }
}

/// Priorities, where the export has any, are the group ids themselves.
void AssignConnectedGroups(BoxData& box, const Connections& connections) {
  // Also true when nothing is connected, and `GroupByRows` then does nothing.
  if (std::ranges::none_of(connections, [](const auto& entry) { return entry.second.priority > 0; }))
    return GroupByRows(box, connections);
  // One positive priority switches the whole box to this rule. Slots without one all share group
  // 1: priorities 0, 2 and 2 give groups 1, 2 and 2.
  for (const auto& [slot, connection] : connections)
    box.itemSlots[slot].connectedGroupId = std::max(1, connection.priority);
}

/// A garage's items keep only the elements that work in a queue.
ItemSlotData GarageSlotOf(const ItemSlotData& slot) {
  using enum ItemElementKind;
  ItemSlotData queued{.color = slot.color, .coverColor = slot.coverColor};
  for (const ItemElementKind kind : slot.GetEffectiveElementKinds()) {
    if (kind == Covered || kind == Expandable || kind == Glass) queued.elementKinds.push_back(kind);
  }
  return queued;
}

// The size counts only if both sides are at least 1. The product is taken in 64 bits because two
// large ints would overflow: 100000 by 100000 is 10000000000.
int64_t SlotCountOf(const JHolder& holder) {
  if (holder.width >= 1 && holder.height >= 1) return int64_t{holder.width} * holder.height;
  return holder.gameUnits.empty() ? kDefaultSlotCount : std::ssize(holder.gameUnits);
}

BoxData BuildBox(const JHolder& holder, Vec2 gridSize) {
  BoxData box = NewBox(FromGrid({holder.x, holder.y}, gridSize), MapDirection(holder.directionValue),
                       MapHolderType(holder.HolderType), SlotCountOf(holder));
  ApplyHolderStates(box, holder);
  // `PlaceUnits` runs to its end before any group is assigned.
  AssignConnectedGroups(box, PlaceUnits(box, holder.gameUnits));
  if (box.holderType == BoxHolderType::Barn) {
    // Comes after the units are placed, as it copies from the slots that they fill.
    for (const ItemSlotData& slot : box.itemSlots) box.garageSlots.push_back(GarageSlotOf(slot));
  }
  return box;
}

ZizoVazaLevelData BuildLevel(const JLevel& json, int id) {
  // Each axis falls back on its own, so a width of 20 with a height of 0 gives 20 by 50.
  const Vec2 gridSize{json.gridSizeX > 0 ? static_cast<float>(json.gridSizeX) : kDefaultGridSize.x,
                      json.gridSizeY > 0 ? static_cast<float>(json.gridSizeY) : kDefaultGridSize.y};
  ZizoVazaLevelData level = NewLevel(id, json.rank, json.capacity, json.IsCloseConveyor);
  level.pathWaypoints = BuildWaypoints(json.gridData, gridSize);
  for (const JHolder& holder : json.holderDataList) AddBox(level, BuildBox(holder, gridSize));
  return level;
}

}  // namespace

std::optional<ZizoVazaLevelData> ZizoVazaNewJsonImporter::Parse(std::string_view rawJson, int id,
                                                                std::string& skipReason) {
  // Cleared first, so that a reason left from an earlier level does not outlive a success.
  skipReason.clear();
  try {
    const auto json = FromJson<JLevel>(rawJson);
    if (!json.holderDataList.IsNull()) return BuildLevel(json, id);
    skipReason = "holderDataList null";
  } catch (const SerialError& error) {
    skipReason = fmt::format("JSON parse failed: {}", error.what());
  } catch (const UnknownCodeException& error) {
    // Also catches `ImportLimitException`, which derives from this type, so a list that is too
    // long gives its message as the reason.
    skipReason = error.what();
  }
  return std::nullopt;
}

}  // namespace zv
