/*
 * Turns exported level text into a level record in two stages. `FromJson` first fills the plain
 * structs below through their `Fields` tuples, then `Parse` builds one box per holder and hands it
 * to `AddBox`. Within a box the holder's states come first, then the units with their states, and
 * the garage queue last, because it is copied from the finished slots. Words that match nothing
 * known do not fail the level: they fall back on a default or are passed over.
 */
#include "board/authoring/json_importer.h"

#include "board/authoring/import_support.h"
#include "engine/base/log.h"
#include "engine/serial/json.h"

namespace zv {
namespace {

using namespace level_import;

struct JState {
  std::string type;
  std::string ColorType;
  bool IsConnectedBackIndex = false;
  int Durability = 0;

  static constexpr auto Fields = std::tuple{Field{"type", &JState::type}, Field{"ColorType", &JState::ColorType},
                                            Field{"IsConnectedBackIndex", &JState::IsConnectedBackIndex},
                                            Field{"Durability", &JState::Durability}};
};

struct JUnit {
  std::string color;
  NullableList<JState> states;

  /// A null unit keeps its slot, empty.
  static JUnit FromNil() { return {}; }
  static constexpr auto Fields = std::tuple{Field{"color", &JUnit::color}, Field{"states", &JUnit::states}};
};

struct JHolder {
  float x = 0;
  float y = 0;
  std::string direction;
  std::string holderType;
  // Null and empty differ: a null list gives the box `kDefaultSlotCount` slots, an empty one gives
  // it none.
  NullableList<JUnit> gameUnits;
  NullableList<JState> states;

  static constexpr auto Fields = std::tuple{Field{"x", &JHolder::x},
                                            Field{"y", &JHolder::y},
                                            Field{"direction", &JHolder::direction},
                                            Field{"holderType", &JHolder::holderType},
                                            Field{"gameUnits", &JHolder::gameUnits},
                                            Field{"states", &JHolder::states}};
};

struct JGrid {
  int gridSizeX = 0;
  int gridSizeY = 0;
  bool IsCloseConveyor = false;

  static constexpr auto Fields =
      std::tuple{Field{"gridSizeX", &JGrid::gridSizeX}, Field{"gridSizeY", &JGrid::gridSizeY},
                 Field{"IsCloseConveyor", &JGrid::IsCloseConveyor}};
};

struct JLevel {
  int capacity = 0;
  std::string rank;
  std::optional<JGrid> gridSetUp;
  NullableList<JHolder> holderDataList;

  static constexpr auto Fields =
      std::tuple{Field{"capacity", &JLevel::capacity}, Field{"rank", &JLevel::rank},
                 Field{"gridSetUp", &JLevel::gridSetUp}, Field{"holderDataList", &JLevel::holderDataList}};
};

/// Only a name counts, not a number.
std::optional<ItemColor> ColorNamed(std::string_view name) {
  // The comparison is exact, so a name in another letter case finds no colour.
  for (const ItemColor color : EnumValues<ItemColor>()) {
    if (NameOf(color) == name) return color;
  }
  return std::nullopt;
}

// Any other word, the empty one included, gives `Right`.
GateDirection MapDirection(std::string_view direction) {
  if (direction == "Up") return GateDirection::Top;
  if (direction == "Down") return GateDirection::Bottom;
  if (direction == "Left") return GateDirection::Left;
  return GateDirection::Right;
}

// An unknown word gives `Default`, not an error.
BoxHolderType MapHolderType(std::string_view type) {
  if (type == "Tunnel" || type == "tunnel") return BoxHolderType::Barn;
  if (type == "ExtraHolder") return BoxHolderType::ExtraHolder;
  if (type == "ExpandableHolder") return BoxHolderType::Blooming_Stall;
  return BoxHolderType::Default;
}

// States apply in list order, and each recognised one replaces `holderType`, so the last one
// decides the kind while fields set by earlier ones stay. A `LockedHolder` of durability 3
// followed by a `CustomColoredHolder` ends as `Colored_Stall` with `unlockRequiredCount` still 3.
// A state that needs a colour is passed over when its `ColorType` names none.
void ApplyHolderState(BoxData& box, const JState& state) {
  const std::optional<ItemColor> color = ColorNamed(state.ColorType);
  if (state.type == "CustomColoredHolder" && color) {
    box.holderType = BoxHolderType::Colored_Stall;
    box.lockedColor = *color;
  } else if (state.type == "PadlockHolder" && color) {
    box.holderType = BoxHolderType::PadLockHolder;
    box.lockColor = *color;
    box.durability = CountOf(state.Durability);
  } else if (state.type == "ColorLockedHolder" && color) {
    box.holderType = BoxHolderType::Curtain;
    RequireColor(box, *color, state.Durability);
  } else if (state.type == "LockedHolder") {
    box.holderType = BoxHolderType::Glass_Stall;
    box.unlockRequiredCount = CountOf(state.Durability);
  }
}

// Unlike a box's states, these add up: each recognised one appends its kind, so a slot can be both
// `Mystery` and `Frozen`.
void ApplyUnitState(ItemSlotData& slot, const JState& state) {
  const std::optional<ItemColor> color = ColorNamed(state.ColorType);
  if (state.type == "HiddenUnit") {
    slot.elementKinds.push_back(ItemElementKind::Mystery);
    slot.mysteryLinkBack = state.IsConnectedBackIndex;
  } else if (state.type == "KeyHolderUnit" && color) {
    slot.elementKinds.push_back(ItemElementKind::KeyHolder);
    slot.keyColor = *color;
  } else if (state.type == "FrozenUnit") {
    slot.elementKinds.push_back(ItemElementKind::Frozen);
    slot.frozenDurability = CountOf(state.Durability);
  } else if (state.type == "ScrewCar") {
    slot.elementKinds.push_back(ItemElementKind::Screw);
  }
}

BoxData BuildBox(const JHolder& holder, Vec2 gridSize) {
  // On a 30 by 50 grid the cell (10, 20) lands at (-5, -5).
  BoxData box =
      NewBox(FromGrid({holder.x, holder.y}, gridSize), MapDirection(holder.direction), MapHolderType(holder.holderType),
             holder.gameUnits.IsNull() ? kDefaultSlotCount : std::ssize(holder.gameUnits));
  for (const JState& state : holder.states) ApplyHolderState(box, state);

  for (size_t i = 0; i < holder.gameUnits.size(); ++i) {
    // The slots were counted from this same list, so `i` stays in range. A unit whose colour has
    // no match leaves `None` here, but its states still apply.
    box.itemSlots[i].color = ColorNamed(holder.gameUnits[i].color).value_or(ItemColor::None);
    for (const JState& state : holder.gameUnits[i].states) ApplyUnitState(box.itemSlots[i], state);
  }

  // This has to follow the states, since a recognised one replaces `Barn`, and the box then gets
  // no queue.
  if (box.holderType == BoxHolderType::Barn) {
    box.garageSlots = NullableList<ItemSlotData>::Empty();
    // The queue takes over colours alone; the elements stay behind in `itemSlots`.
    for (const ItemSlotData& slot : box.itemSlots) box.garageSlots.push_back({.color = slot.color});
  }
  return box;
}

}  // namespace

// The try block spans the whole function, so an exception from building a box is reported just
// like one from reading the text.
std::optional<ZizoVazaLevelData> ZizoVazaJsonImporter::Parse(std::string_view rawJson, int id) try {
  const auto json = FromJson<JLevel>(rawJson);
  // An empty list passes and gives a level without boxes; only null is refused.
  if (json.holderDataList.IsNull()) {
    Log::Error("[ZizoVazaJsonImporter] holderDataList null in JSON");
    return std::nullopt;
  }

  const std::optional<JGrid>& grid = json.gridSetUp;
  const Vec2 gridSize = grid ? Vec2(grid->gridSizeX, grid->gridSizeY) : kDefaultGridSize;
  ZizoVazaLevelData level = NewLevel(id, json.rank, json.capacity, grid && grid->IsCloseConveyor);
  for (const JHolder& holder : json.holderDataList) AddBox(level, BuildBox(holder, gridSize));
  return level;
} catch (const ImportLimitException& error) {
  // This handler has to stand before the general one, which would also match and would report a
  // list that is too long as a parse failure.
  Log::Error(fmt::format("[ZizoVazaJsonImporter] {}", error.what()));
  return std::nullopt;
} catch (const std::exception& error) {
  Log::Error(fmt::format("[ZizoVazaJsonImporter] JSON parse failed: {}", error.what()));
  return std::nullopt;
}

}  // namespace zv
