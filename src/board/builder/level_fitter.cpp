/*
 * Measures a level record and turns the result into a scale and a position for the level root.
 * ComputeBounds has to run first: it bakes the path without an offset, grows the rectangles by the
 * holders and then by the counter, and stores them in the members. The fit methods and LevelOffset
 * read what it stored. LevelOffset puts the content's centre at the origin, and ComputeFitParams
 * counts on the board being built there.
 */
#include "board/builder/level_fitter.h"

#include <fmt/format.h>

#include "board/config/zizo_vaza_config.h"
#include "board/layout/box_layout.h"
#include "core/config/config_service.h"
#include "engine/base/log.h"
#include "play/path/curved_path_generator.h"

namespace zv {
namespace {

constexpr Vec2 kFallbackPathRadii{2, 3.5f};
constexpr int kFallbackWaypointCount = 8;
constexpr int kFallbackSamplesPerSegment = 30;
constexpr float kFallbackCornerRadius = 0.5f;

/// From the content's lower edge down to the counter's centre.
constexpr float kCounterDrop = 0.5f;
constexpr float kNegligible = 0.0001f;

const LevelData& Layout() { return ConfigService::Get<ZizoVazaConfig>().level; }

// Compares the squared length, so a size counts as set once its length passes about 0.01, even
// with negative sides.
bool IsSet(Vec2 size) { return SqrLength(size) > kNegligible; }

Vec2 ResolveFallbackBoxSize(const BoxData& box, const LevelData& layout) {
  if (box.holderType == BoxHolderType::Blooming_Stall) {
    // Measured as for a gate at the top, because HolderBounds swaps the sides for left and right
    // gates afterwards.
    const BoxDims dims = BoxLayout::Dims(std::max(1, box.slotCount), GateDirection::Top, layout.horizontalSlotSpacing,
                                         layout.verticalSlotSpacing);
    return {dims.boxW, dims.boxH};
  }
  return IsSet(layout.boxColliderSize) ? layout.boxColliderSize : LevelData{}.boxColliderSize;
}

Rect HolderBounds(const BoxData& box, const LevelData& layout) {
  Vec2 size = IsSet(box.size) ? box.size : ResolveFallbackBoxSize(box, layout);
  // Only a fallback size is halved, and before the swap: 1.8 x 1.8 becomes 1.8 x 0.9, then 0.9 x
  // 1.8 for a left gate.
  if (!IsSet(box.size) && box.holderType == BoxHolderType::ExtraHolder) size.y /= 2;
  if (box.gateDirection == GateDirection::Right || box.gateDirection == GateDirection::Left) std::swap(size.x, size.y);
  return Rect::FromCenter(box.worldPosition, glm::abs(size) * layout.EffectiveBoxScale());
}

Rect PathBand(const BakedPath& path, float width) {
  const Vec2 first = path.Positions().front();
  // Starts at the first point, not at the origin, so that a path lying elsewhere is not stretched
  // to it. The path must have a point.
  Rect band{first, first};
  for (const Vec3& point : path.Positions()) band = band.Including(point);
  return {band.min - width / 2, band.max + width / 2};
}

Rect PathCounterBounds(const VarUrizlevelData& data, const Rect& content, const LevelData& layout) {
  const float scale = layout.pathCounterScale > 0 ? layout.pathCounterScale : 1;
  const Vec2 size = IsSet(layout.pathCounterSize) ? layout.pathCounterSize : LevelData{}.pathCounterSize;
  return Rect::FromCenter(ZizoVazaLevelFitter::PathCounterCenter(data, {content.Center().x, content.min.y}),
                          size * scale);
}

}  // namespace

// The result is marked valid whatever the flags of the inputs, so both should be valid fits: an
// invalid one brings in a scale of 0.
FitParams FitParams::Blend(const FitParams& from, const FitParams& to, float t) {
  return {.Scale = Lerp(from.Scale, to.Scale, t),
          .Position = Lerp(from.Position, to.Position, t),
          .PathWidth = Lerp(from.PathWidth, to.PathWidth, t),
          .SubWidth = Lerp(from.SubWidth, to.SubWidth, t),
          .Valid = true};
}

BakedPath ZizoVazaLevelFitter::BakeWithOffset(const VarUrizlevelData& data, Vec2 offset) {
  if (data.pathWaypoints.size() < 2) return BakeProceduralPath();
  std::vector<Vec3> waypoints;
  for (const Vec2 waypoint : data.pathWaypoints) waypoints.emplace_back(waypoint + offset, 0);
  return CurvedPathGenerator::Bake(waypoints, data.pathType, data.samplesPerSegment, data.cornerRadius);
}

BakedPath ZizoVazaLevelFitter::BakeProceduralPath() {
  std::vector<Vec3> waypoints;
  waypoints.reserve(kFallbackWaypointCount);
  for (int i = 0; i < kFallbackWaypointCount; ++i) {
    // Eight steps of 45 degrees; i = 2 gives 90 degrees, a point 3.5 from the centre on the
    // vertical axis.
    const float degrees = 360.0f * static_cast<float>(i) / kFallbackWaypointCount;
    waypoints.emplace_back(kFallbackPathRadii * Rotated({1, 0}, degrees), 0);
  }
  return CurvedPathGenerator::Bake(waypoints, PathType::Loop, kFallbackSamplesPerSegment, kFallbackCornerRadius);
}

Vec2 ZizoVazaLevelFitter::PathCounterCenter(const VarUrizlevelData& data, Vec2 anchor) {
  return anchor - Vec2(0, kCounterDrop) + data.pathCounterOffset;
}

void ZizoVazaLevelFitter::ComputeBounds(const VarUrizlevelData& data, bool hasPathCounter) {
  const LevelData& layout = Layout();
  Rect activeContent = PathBand(BakePathRaw(data), layout.pathWidth);
  _content = activeContent;
  for (const BoxData& box : data.PresentBoxes()) {
    const Rect bounds = HolderBounds(box, layout);
    _content = _content.Union(bounds);
    if (box.holderType != BoxHolderType::ExtraHolder) activeContent = activeContent.Union(bounds);
  }

  _world = _content;
  _activeWorld = activeContent;
  // The counter hangs below the active content and is added to the world bounds alone. `_content`
  // stays without it, so it shifts neither LevelOffset nor LevelContentMinY.
  if (const Rect counter = PathCounterBounds(data, activeContent, layout); hasPathCounter && !counter.IsEmpty()) {
    _world = _world.Union(counter);
    _activeWorld = _activeWorld.Union(counter);
  }
}

FitParams ZizoVazaLevelFitter::ComputeActiveFitParams(const FitTarget& target) const {
  return ComputeFitParams(_activeWorld.IsEmpty() ? _world : _activeWorld, target, "Active");
}

FitParams ZizoVazaLevelFitter::ComputeFitParams(const Rect& bounds, const FitTarget& target,
                                                std::string_view label) const {
  const Rect& area = target.area;
  if (bounds.IsEmpty() || area.Width() <= kNegligible || area.Height() <= kNegligible) return {};

  // The tighter side decides: bounds of 20 x 20 in an area of 10 x 16 give min(0.5, 0.8) = 0.5,
  // unless maxScale is lower.
  const float fit = std::min({area.Width() / bounds.Width(), area.Height() / bounds.Height(), target.maxScale});
  // How far the fitted bounds lie from the content's centre, which is the root's own origin. With
  // a shift of (0, -1), a fit of 0.5 and an area centred at 0, the root goes to y = 0.5, and the
  // bounds' centre lands at 0.5 - 0.5 = 0.
  const Vec2 shift = bounds.Center() - _content.Center();
  Log::Info(
      fmt::format("[ZizoVaza Fit/{}] rectWorld={:.2f}x{:.2f} center=({:.2f}, {:.2f}) size={:.2f}x{:.2f} "
                  "fit={:.3f} shift=({:.2f}, {:.2f})",
                  label, area.Width(), area.Height(), area.Center().x, area.Center().y, bounds.Width(), bounds.Height(),
                  fit, shift.x, shift.y));
  return {.Scale = fit,
          .Position = Vec3(area.Center() - shift * fit, 0),
          .PathWidth = fit * target.basePathWidth,
          .SubWidth = fit * target.baseSubWidth,
          .Valid = true};
}

}  // namespace zv
