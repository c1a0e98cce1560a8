#pragma once

#include <optional>
#include <string_view>

#include "board/level/var_urizlevel_data.h"
#include "play/path/baked_path.h"

namespace zv {

/// Where the level root goes so that the board fills its part of the screen, and the widths of the road there.
struct FitParams {
  float Scale = 0;
  Vec3 Position{0};
  float PathWidth = 0;
  float SubWidth = 0;
  bool Valid = false;

  static FitParams Blend(const FitParams& from, const FitParams& to, float t);
};

/// What a board is fitted into.
struct FitTarget {
  /// In the world.
  Rect area;
  float maxScale = 1;
  float basePathWidth = 0;
  float baseSubWidth = 0;
};

/// Measures a level record before it is built, and works out how the board fits the screen. Bounds are in the record's
/// own space. "Content" leaves the path counter out, and "active" the extra holders.
class ZizoVazaLevelFitter {
 public:
  /// A record with fewer than two waypoints gets the fallback ellipse, which takes no offset.
  static BakedPath BakeWithOffset(const VarUrizlevelData& data, Vec2 offset);
  static BakedPath BakePathRaw(const VarUrizlevelData& data) { return BakeWithOffset(data, Vec2(0)); }
  static BakedPath BakeProceduralPath();

  /// The centre of the path counter of a level whose content has its middle and its lower edge at `anchor`.
  static Vec2 PathCounterCenter(const VarUrizlevelData& data, Vec2 anchor);

  void ComputeBounds(const VarUrizlevelData& data, bool hasPathCounter);

  const Rect& WorldBounds() const { return _world; }
  const Rect& ActiveWorldBounds() const { return _activeWorld; }
  const Rect& LevelContent() const { return _content; }
  float LevelContentMinY() const { return _content.min.y; }
  /// Moves the content's centre to the origin; the board is built at this offset.
  Vec2 LevelOffset() const { return _world.IsEmpty() ? Vec2(0) : -_content.Center(); }

  /// Leaves no room for the extra holders.
  FitParams ComputeActiveFitParams(const FitTarget& target) const;
  FitParams ComputeFullFitParams(const FitTarget& target) const { return ComputeFitParams(_world, target, "Full"); }
  /// Invalid for empty bounds or an empty area.
  FitParams ComputeFitParams(const Rect& bounds, const FitTarget& target, std::string_view label) const;

 private:
  Rect _world;
  Rect _activeWorld;
  Rect _content;
};

}  // namespace zv
