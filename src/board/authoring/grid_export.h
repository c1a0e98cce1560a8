/*
 * Plain structs that mirror the export's nesting: a level holds cells and holders, a holder holds
 * units and states, and a unit holds its identity and its own states. Each struct lists its
 * members in a Fields tuple that pairs a key with a member pointer. The numbers are kept as the
 * export has them, with small predicates for the few values that are interpreted here.
 */
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/serial/field.h"
#include "engine/values/nullable_list.h"

/// The level-design tool's grid export, key for key.
namespace zv::grid_export {

// Wraps a single number because the export nests it in an object of its own. The mixed capitals in
// this and the other structs are the export's spelling, so tidying the quoted keys would break the
// match.
struct JWrappedId {
  int WrappedColor = 0;

  static constexpr auto Fields = std::tuple{Field{"WrappedColor", &JWrappedId::WrappedColor}};
};

struct JChannelInfo {
  float start = 0;
  float end = 0;
  int count = 0;

  static constexpr auto Fields = std::tuple{Field{"start", &JChannelInfo::start}, Field{"end", &JChannelInfo::end},
                                            Field{"count", &JChannelInfo::count}};
};

/// An element of a holder or of a unit; `type` says which, and which of the rest apply.
struct JState {
  // One flat struct serves all kinds of element, so read this first. Members that do not apply
  // just keep their defaults, and a 0 in one of them does not show that the export set it.
  int type = 0;
  int ColorType = 0;
  int Durability = 0;
  bool IsConnectedBackIndex = false;
  // Optional, so that an element without this object can be told from one whose WrappedColor is 0.
  // The same holds for channelInfo below.
  std::optional<JWrappedId> SurpriseVehicleID;
  int Direction = 0;
  int RemoveColorPriority = 0;
  int GroupId = 0;
  std::optional<JChannelInfo> channelInfo;

  // A new member needs its entry here as well, since a member that is not listed is tied to no
  // key.
  static constexpr auto Fields = std::tuple{Field{"type", &JState::type},
                                            Field{"ColorType", &JState::ColorType},
                                            Field{"Durability", &JState::Durability},
                                            Field{"IsConnectedBackIndex", &JState::IsConnectedBackIndex},
                                            Field{"SurpriseVehicleID", &JState::SurpriseVehicleID},
                                            Field{"Direction", &JState::Direction},
                                            Field{"RemoveColorPriority", &JState::RemoveColorPriority},
                                            Field{"GroupId", &JState::GroupId},
                                            Field{"channelInfo", &JState::channelInfo}};
};

struct JColorId {
  int Color = 0;
  int type = 0;
  int SkinType = 0;

  // Length and skin are separate numbers, so a unit can be long, a star, both or neither. Any type
  // other than 1 counts as not long.
  bool IsLong() const { return type == 1; }
  /// A star is an expandable item.
  bool IsStar() const { return SkinType == 1; }

  static constexpr auto Fields = std::tuple{Field{"Color", &JColorId::Color}, Field{"type", &JColorId::type},
                                            Field{"SkinType", &JColorId::SkinType}};
};

struct JUnit {
  JColorId ID;
  // Elements that belong to this unit alone; those of the whole holder are in JHolder::states.
  NullableList<JState> States;

  /// A null unit keeps its slot, empty.
  static JUnit FromNil() { return {}; }
  static constexpr auto Fields = std::tuple{Field{"ID", &JUnit::ID}, Field{"States", &JUnit::States}};
};

struct JHolder {
  // A unit's index in gameUnits is not its slot number once a long unit comes before it: with a
  // long unit first and a short one second, the long one takes slots 0 and 1 and the short one, at
  // index 1, sits in slot 2. Null units must therefore stay in the list, or those after them would
  // move down.
  float x = 0;
  float y = 0;
  int width = 0;
  int height = 0;
  /// In degrees, clockwise from up.
  float directionValue = 0;
  int HolderType = 0;
  /// From slot 0 upward; a long unit takes two slots.
  NullableList<JUnit> gameUnits;
  NullableList<JState> states;

  static constexpr auto Fields = std::tuple{Field{"x", &JHolder::x},
                                            Field{"y", &JHolder::y},
                                            Field{"width", &JHolder::width},
                                            Field{"height", &JHolder::height},
                                            Field{"directionValue", &JHolder::directionValue},
                                            Field{"HolderType", &JHolder::HolderType},
                                            Field{"gameUnits", &JHolder::gameUnits},
                                            Field{"states", &JHolder::states}};
};

// Each cell carries its own x and y, so its place can be read without relying on the order of
// gridData.
struct JCell {
  int x = 0;
  int y = 0;
  int state = 0;
  int pathIndex = 0;

  // Every state other than 1, the default 0 included, means that the cell is not path.
  bool IsPath() const { return state == 1; }

  static constexpr auto Fields = std::tuple{Field{"x", &JCell::x}, Field{"y", &JCell::y}, Field{"state", &JCell::state},
                                            Field{"pathIndex", &JCell::pathIndex}};
};

struct JLevel {
  int capacity = 0;
  std::string rank;
  int gridSizeX = 0;
  int gridSizeY = 0;
  bool IsCloseConveyor = false;
  NullableList<JCell> gridData;
  NullableList<JHolder> holderDataList;

  static constexpr auto Fields = std::tuple{Field{"capacity", &JLevel::capacity},
                                            Field{"rank", &JLevel::rank},
                                            Field{"gridSizeX", &JLevel::gridSizeX},
                                            Field{"gridSizeY", &JLevel::gridSizeY},
                                            Field{"IsCloseConveyor", &JLevel::IsCloseConveyor},
                                            Field{"gridData", &JLevel::gridData},
                                            Field{"holderDataList", &JLevel::holderDataList}};
};

}  // namespace zv::grid_export
