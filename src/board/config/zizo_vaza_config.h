#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "board/config/item_skin.h"
#include "board/level/level_enums.h"
#include "engine/base/color.h"
#include "engine/base/math.h"
#include "engine/serial/field.h"
#include "engine/tween/animation_curve.h"
#include "ui/audio/sound_effect_name.h"

namespace zv {

struct UIAnimationData;

/// How one item colour looks.
struct ColorMapEntry {
  ItemColor color = ItemColor::Red;
  ZizoVazaItemSkin skin = ZizoVazaItemSkin::BluePig;
  Color displayColor = kTransparent;

  static constexpr auto Fields = std::tuple{Field{"color", &ColorMapEntry::color}, Field{"skin", &ColorMapEntry::skin},
                                            Field{"displayColor", &ColorMapEntry::displayColor}};
};

struct BoxSizeEntry {
  BoxHolderType holderType = BoxHolderType::Default;
  Vec2 size{0};
  float distanceToPath = 0;

  static constexpr auto Fields =
      std::tuple{Field{"holderType", &BoxSizeEntry::holderType}, Field{"size", &BoxSizeEntry::size},
                 Field{"distanceToPath", &BoxSizeEntry::distanceToPath}};
};

/// How cars move and look. Speeds are in level units a second, turn speeds in degrees a second.
struct CarData {
  /// A frame's step at top speed must stay below the width of a box, or cars circle past theirs.
  float itemSpeed = 2.5f;
  float catchUpBoost = 1.5f;
  /// How far along the path a gate's entry point lies; at most half the width of a box.
  float gateEntryOffset = 0.6f;
  float boxExitSpeed = 1.5f;
  /// On the curve from a box to the path. An asset must set it: at 0 no car gets there.
  float boxExitSpeed_bezier = 0;
  /// Between the cars that queue at a box's exit.
  float boxSpacing = 0.6f;
  float boxEnterSpeed = 1.5f;
  float boxEnterTurnSpeed = 360;
  AnimationCurve mergeCurve = AnimationCurve::EaseInOut();
  float turnSpeed = 360;
  float pathTurnSpeed = 720;
  float pathTurnLookAhead = 0.5f;
  float maxAccel = 6;
  float maxBrake = 12;
  float winRushSpeedMultiplier = 2;
  /// Reactions of a car's visual; either may be null.
  std::shared_ptr<UIAnimationData> brakeAnim;
  std::shared_ptr<UIAnimationData> tapAnim;
  Color glassTint = kTransparent;
  /// The key of a rig, and one of its skins.
  std::string glassSkeleton;
  std::string glassSkin;

  static constexpr auto Fields = std::tuple{Field{"itemSpeed", &CarData::itemSpeed},
                                            Field{"catchUpBoost", &CarData::catchUpBoost},
                                            Field{"gateEntryOffset", &CarData::gateEntryOffset},
                                            Field{"boxExitSpeed", &CarData::boxExitSpeed},
                                            Field{"boxExitSpeed_bezier", &CarData::boxExitSpeed_bezier},
                                            Field{"boxSpacing", &CarData::boxSpacing},
                                            Field{"boxEnterSpeed", &CarData::boxEnterSpeed},
                                            Field{"boxEnterTurnSpeed", &CarData::boxEnterTurnSpeed},
                                            Field{"mergeCurve", &CarData::mergeCurve},
                                            Field{"turnSpeed", &CarData::turnSpeed},
                                            Field{"pathTurnSpeed", &CarData::pathTurnSpeed},
                                            Field{"pathTurnLookAhead", &CarData::pathTurnLookAhead},
                                            Field{"maxAccel", &CarData::maxAccel},
                                            Field{"maxBrake", &CarData::maxBrake},
                                            Field{"winRushSpeedMultiplier", &CarData::winRushSpeedMultiplier},
                                            Field{"brakeAnim", &CarData::brakeAnim},
                                            Field{"tapAnim", &CarData::tapAnim},
                                            Field{"glassTint", &CarData::glassTint},
                                            Field{"glassSkeleton", &CarData::glassSkeleton},
                                            Field{"glassSkin", &CarData::glassSkin}};
};

/// How a level is laid out, in level units.
struct LevelData {
  float pathWidth = 0.3f;
  float pathRenderPadding = 0.05f;
  float subLineWidthRatio = 0.8f;
  float horizontalSlotSpacing = 0.5f;
  float verticalSlotSpacing = 0.5f;
  float itemScale = 0.42f;
  float pathOffset = 0.5f;
  float boxScale = 1;
  float pathCounterScale = 1;
  Vec2 pathCounterSize{2.61f, 1.2f};
  Vec2 boxColliderSize{1.8f, 1.8f};
  int warningSlotThreshold = 4;
  float warningOutlineWidthMultiplier = 1;
  Vec2 slotOffset{0};
  float expandableBoxWidth = 6;
  float pathCornerRoundness = 1;
  float pathSmoothMaxDrift = 0.6f;
  float pathInnerCornerRadius = 0.8f;

  /// `boxScale`, where a value that is not positive counts as 1.
  float EffectiveBoxScale() const { return boxScale > 0 ? boxScale : 1; }

  static constexpr auto Fields =
      std::tuple{Field{"pathWidth", &LevelData::pathWidth},
                 Field{"pathRenderPadding", &LevelData::pathRenderPadding},
                 Field{"subLineWidthRatio", &LevelData::subLineWidthRatio},
                 Field{"horizontalSlotSpacing", &LevelData::horizontalSlotSpacing},
                 Field{"verticalSlotSpacing", &LevelData::verticalSlotSpacing},
                 Field{"itemScale", &LevelData::itemScale},
                 Field{"pathOffset", &LevelData::pathOffset},
                 Field{"boxScale", &LevelData::boxScale},
                 Field{"pathCounterScale", &LevelData::pathCounterScale},
                 Field{"pathCounterSize", &LevelData::pathCounterSize},
                 Field{"boxColliderSize", &LevelData::boxColliderSize},
                 Field{"warningSlotThreshold", &LevelData::warningSlotThreshold},
                 Field{"warningOutlineWidthMultiplier", &LevelData::warningOutlineWidthMultiplier},
                 Field{"slotOffset", &LevelData::slotOffset},
                 Field{"expandableBoxWidth", &LevelData::expandableBoxWidth},
                 Field{"pathCornerRoundness", &LevelData::pathCornerRoundness},
                 Field{"pathSmoothMaxDrift", &LevelData::pathSmoothMaxDrift},
                 Field{"pathInnerCornerRadius", &LevelData::pathInnerCornerRadius}};
};

/// The puzzle's tuning asset: `ConfigService::Get<ZizoVazaConfig>()`. The defaults of `car` and `level` are on a
/// smaller scale than the boxes, so only the shipped asset makes a playable board.
class ZizoVazaConfig {
 public:
  static constexpr std::string_view kAssetKey = "ZizoVaza.ZizoVazaConfig";

  /// In both tables the last entry for a key counts. Invalidate a table's lookup after changing it.
  std::vector<ColorMapEntry> colorMap;
  std::vector<BoxSizeEntry> boxSizes = DefaultBoxSizes();
  /// The colours that padlocks and keys are drawn in.
  std::vector<ItemColor> padlockAssetColors;
  CarData car;
  LevelData level;

  /// 6 x 14 for a kind without an entry.
  Vec2 GetBoxSize(BoxHolderType holderType) const;
  float GetBoxDistanceToPath(BoxHolderType holderType) const;

  std::optional<ColorMapEntry> TryGet(ItemColor color) const;
  /// A colour without an entry is a white cat.
  ZizoVazaItemSkin GetSkin(ItemColor color) const;
  Color GetDisplayColor(ItemColor color) const;
  /// The animal's call, and its cheer for a completed box; `none` for the colour `None`.
  SoundEffectName GetAnimalSfx(ItemColor color) const;
  SoundEffectName GetAnimalSfx_Finish(ItemColor color) const;

  void RebuildLookup() const;
  void InvalidateLookup() { _lookup.clear(); }
  void InvalidateBoxSizeLookup() { _boxSizeLookup.clear(); }

  static constexpr auto Fields =
      std::tuple{Field{"colorMap", &ZizoVazaConfig::colorMap}, Field{"boxSizes", &ZizoVazaConfig::boxSizes},
                 Field{"padlockAssetColors", &ZizoVazaConfig::padlockAssetColors}, Field{"car", &ZizoVazaConfig::car},
                 Field{"level", &ZizoVazaConfig::level}};

 private:
  static std::vector<BoxSizeEntry> DefaultBoxSizes();
  BoxSizeEntry BoxSizeOf(BoxHolderType holderType) const;

  mutable std::map<ItemColor, ColorMapEntry> _lookup;
  mutable std::map<BoxHolderType, BoxSizeEntry> _boxSizeLookup;
};

}  // namespace zv
