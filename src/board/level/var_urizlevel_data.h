#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <ranges>
#include <string>

#include "board/level/box_data.h"
#include "core/types/difficulty_type.h"

namespace zv {

/// An entry of a level's `boxes`. A file may hold nil in place of a box: that entry builds nothing, and the boxes
/// after it keep their indices.
using BoxEntry = std::optional<BoxData>;

/// The record of one puzzle level, as level files and remote level chunks hold it. Lengths are in level units.
struct VarUrizlevelData {
  int id = 1;
  DifficultyType difficulty = DifficultyType::normal;
  PathType pathType = PathType::Loop;
  /// How many cars the path holds.
  int pathCapacity = 12;
  int samplesPerSegment = 8;
  float cornerRadius = 0.5f;
  NullableList<Vec2> pathWaypoints = {};
  NullableList<BoxEntry> boxes = {};
  /// Added to the path counter's default position.
  Vec2 pathCounterOffset{0};
  /// The author's bounds; the board does not read them.
  Rect levelBounds = {};
  /// The play area. When it is not empty, the path counter is placed from it.
  Rect levelBoundsActive = {};
  /// The author's revision number.
  uint32_t version = 0;

  /// Whether some box that is there is an extra holder.
  bool HasExtraHolder() const;
  /// The boxes that are there, in record order. Where the index matters, walk `boxes` and skip the null entries.
  auto PresentBoxes() const {
    return boxes | std::views::filter([](const BoxEntry& box) { return box.has_value(); }) |
           std::views::transform([](const BoxEntry& box) -> const BoxData& { return *box; });
  }

  bool operator==(const VarUrizlevelData&) const = default;
  static constexpr auto Fields = std::tuple{Field{"id", &VarUrizlevelData::id},
                                            Field{"difficulty", &VarUrizlevelData::difficulty},
                                            Field{"pathType", &VarUrizlevelData::pathType},
                                            Field{"pathCapacity", &VarUrizlevelData::pathCapacity},
                                            Field{"samplesPerSegment", &VarUrizlevelData::samplesPerSegment},
                                            Field{"cornerRadius", &VarUrizlevelData::cornerRadius},
                                            Field{"pathWaypoints", &VarUrizlevelData::pathWaypoints},
                                            Field{"boxes", &VarUrizlevelData::boxes},
                                            Field{"pathCounterOffset", &VarUrizlevelData::pathCounterOffset},
                                            Field{"levelBounds", &VarUrizlevelData::levelBounds},
                                            Field{"levelBoundsActive", &VarUrizlevelData::levelBoundsActive},
                                            Field{"version", &VarUrizlevelData::version}};
};

/// A loaded record is shared with the loader's cache or the remote table, so nobody may change it.
using LevelRecordPtr = std::shared_ptr<const VarUrizlevelData>;

/// "level_7": the asset key of a packaged level, and the name of its file.
std::string LevelAssetKey(int levelId);

}  // namespace zv
