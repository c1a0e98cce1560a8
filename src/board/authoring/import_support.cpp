/*
 * Helpers that build level data piece by piece: NewLevel makes a level without boxes, NewBox a box
 * with empty slots, RequireColor adds to a box's unlock colours and AddBox moves the box into the
 * level. Lists whose size comes from the input go through one limit check.
 */
#include "board/authoring/import_support.h"

namespace zv::level_import {
namespace {

constexpr int kSamplesPerSegment = 30;
// Checks the 64-bit count before it is narrowed or used for an allocation. A count equal to the
// limit still passes.
size_t ListLength(int64_t count, std::string_view what) {
  if (count > kLongestList) {
    throw ImportLimitException(
        fmt::format("level too large: {} {} is above the limit of {}", what, count, kLongestList));
  }
  return static_cast<size_t>(count);
}

// Matches exact spelling, so "hard" or an empty rank gives normal.
DifficultyType MapDifficulty(std::string_view rank) {
  if (rank == "Hard") return DifficultyType::hard;
  if (rank == "VeryHard") return DifficultyType::extreme;
  return DifficultyType::normal;
}

}  // namespace

ZizoVazaLevelData NewLevel(int id, std::string_view rank, int capacity, bool isClosed) {
  ZizoVazaLevelData level;
  level.id = id;
  level.difficulty = MapDifficulty(rank);
  level.pathType = isClosed ? PathType::Loop : PathType::Tunnel;
  // A capacity of 0 or less leaves the level data's own default.
  if (capacity > 0) level.pathCapacity = capacity;
  level.samplesPerSegment = kSamplesPerSegment;
  level.pathWaypoints = NullableList<Vec2>::Empty();
  level.boxes = NullableList<BoxEntry>::Empty();
  return level;
}

BoxData NewBox(Vec2 position, GateDirection gate, BoxHolderType type, int64_t slotCount) {
  return {.worldPosition = position,
          .holderType = type,
          .gateDirection = gate,
          .slotCount = static_cast<int>(slotCount),
          .itemSlots = std::vector(ListLength(slotCount, "slot count"), ItemSlotData{.color = ItemColor::None})};
}

void RequireColor(BoxData& box, ItemColor color, int durability) {
  auto& colors = box.unlockRequiredColors;
  // Keeps the colours already there and appends: two held and a count of three make five.
  colors.resize(ListLength(std::ssize(colors) + CountOf(durability), "Durability"), color);
}

void AddBox(ZizoVazaLevelData& level, BoxData box) {
  // Called only for its check, before the push, so a refused box leaves the level unchanged.
  ListLength(std::ssize(level.boxes) + 1, "box count");
  level.boxes.push_back(std::move(box));
}

}  // namespace zv::level_import
