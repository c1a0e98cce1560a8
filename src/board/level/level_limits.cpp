/*
 * Measures a level record against fixed ceilings before a board is built from it, and words the
 * first excess it finds. Checks on the level as a whole come first, then those on its boxes one by
 * one.
 */
#include "board/level/level_limits.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "board/level/var_urizlevel_data.h"

namespace zv {
namespace {

// The ceilings are inclusive: 100 boxes pass, 101 do not.
constexpr int kMostBoxes = 100;
/// In one box, or in one garage's queue.
constexpr int kMostSlots = 200;
constexpr int kMostWaypoints = 2000;
/// Leaves room for what boosters add.
constexpr int kMostCapacity = 1'000'000;
/// In level units; a board is some 30 by 50.
constexpr float kReach = 1000;

/// Also true for what is not a number.
bool IsOutOfReach(Vec2 point) { return !(std::abs(point.x) <= kReach && std::abs(point.y) <= kReach); }

std::optional<std::string> FindExceededLimit(const BoxData& box) {
  if (box.slotCount < 0 || box.slotCount > kMostSlots)
    return fmt::format("slotCount {} is outside 0..{}", box.slotCount, kMostSlots);
  // Counts the effective queue, so that a legacy `garageItems` list is held to the same ceiling.
  if (std::ssize(box.GetEffectiveGarageSlots()) > kMostSlots)
    return fmt::format("its queue is longer than {}", kMostSlots);
  if (IsOutOfReach(box.worldPosition) || IsOutOfReach(box.size))
    return fmt::format("its position or size is beyond {}", kReach);
  return std::nullopt;
}

}  // namespace

std::optional<std::string> FindExceededLimit(const VarUrizlevelData& level) {
  if (std::ssize(level.boxes) > kMostBoxes) return fmt::format("it has more than {} boxes", kMostBoxes);
  if (level.pathCapacity > kMostCapacity) return fmt::format("its path holds more than {}", kMostCapacity);
  if (std::ssize(level.pathWaypoints) > kMostWaypoints)
    return fmt::format("it has more than {} waypoints", kMostWaypoints);
  // `IsOutOfReach` asks whether the point is within reach and negates the answer; NaN fails every
  // comparison and so counts as beyond.
  if (std::ranges::any_of(level.pathWaypoints, IsOutOfReach) || IsOutOfReach(level.pathCounterOffset))
    return fmt::format("its path or path counter is beyond {}", kReach);
  for (size_t index = 0; index < level.boxes.size(); ++index) {
    if (!level.boxes[index]) continue;
    // Box 3 with 250 slots gives "box 3: slotCount 250 is outside 0..200".
    if (const auto excess = FindExceededLimit(*level.boxes[index])) return fmt::format("box {}: {}", index, *excess);
  }
  return std::nullopt;
}

}  // namespace zv
