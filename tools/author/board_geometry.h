#pragma once

#include <optional>
#include <string>

#include "author/road_shapes.h"
#include "board/level/var_urizlevel_data.h"

namespace zv::author {

constexpr int kPenSlots = 8;
constexpr Vec2 kPenSize{6, 14};

/// Gives the level its road.
void Pave(VarUrizlevelData& level, const Road& road);
/// Stands a box, which has its size, at the roadside.
void Moor(BoxData& box, const Berth& berth);

/// The way that its gate faces.
Vec2 FacingOf(const BoxData& box);
/// The middle of the road in front of its gate.
Vec2 StopOf(const BoxData& box);
/// How many animals the road has room for.
int LongestQueue(const VarUrizlevelData& level);

/// Sets the bounds and puts the counter where it covers nothing, once the boxes stand.
void FrameBoard(VarUrizlevelData& level);
/// Adds the pen that a revive brings, where it makes the framed board grow least. False when there is no room.
bool AddSparePen(VarUrizlevelData& level);

/// The first thing that overlaps another, stands off the road or makes the board too big to read; nothing for a tidy
/// one.
std::optional<std::string> FindLayoutFault(const VarUrizlevelData& level);

}  // namespace zv::author
