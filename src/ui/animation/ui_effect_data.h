#pragma once

#include <string>

#include "engine/tween/tween.h"

namespace zv {

ZV_ENUM(TRIGGEREFFECT, Move, Rotate, Scale, Shake, Punch, Fade, Color, Nothing);
ZV_ENUM(MOVEEFFECT, Custom, FromBelow, FromAbove, FromLeft, FromRight, ToAbove, ToBelow, ToLeft, ToRight);

/// One effect of an animation. Only the fields of its own kind, and the timing at the end, are read.
///
/// The scene turns about z alone: `RotateTo` is read for its z, and a punch of the rotation for its x, in degrees.
struct UIEffectData {
  TRIGGEREFFECT type = TRIGGEREFFECT::Move;
  /// Scale, Fade and Color start from the object's value at play time, in place of their From field.
  bool FromCurrent = false;

  MOVEEFFECT MoveType = MOVEEFFECT::Custom;
  /// Where a `Custom` move starts, from the position that it ends on.
  Vec3 Offset{0};
  Vec3 RotateTo{0};
  Vec3 ScaleFrom{0};
  Vec3 ScaleTo{0};

  /// The first of the three that is set counts.
  bool ShakePosition = false;
  bool ShakeRotation = false;
  bool ShakeScale = false;
  float ShakeStrength = 0;
  float ShakeRandomness = 0;
  /// Swings over the whole duration.
  int ShakeVibrato = 0;

  bool PunchPosition = false;
  bool PunchRotation = false;
  bool PunchScale = false;
  Vec2 PunchDirection{0};
  int PunchVibrato = 0;
  float PunchElasticity = 0;

  float FadeFrom = 0;
  float FadeTo = 0;
  Color ColorFrom;
  Color ColorTo;

  /// Part of each cycle.
  float Delay = 0;
  float Duration = 0;
  Ease EaseType = Ease::Linear;
  /// For `Ease::Custom`.
  AnimationCurve Curve;
  bool Loop = false;
  zv::LoopType LoopType = zv::LoopType::Restart;
  /// -1 is endless on both back-ends.
  int LoopCount = 0;

  /// One line for lists.
  std::string SummaryLabel() const;

  static constexpr auto Fields = std::tuple{Field{"type", &UIEffectData::type},
                                            Field{"FromCurrent", &UIEffectData::FromCurrent},
                                            Field{"MoveType", &UIEffectData::MoveType},
                                            Field{"Offset", &UIEffectData::Offset},
                                            Field{"RotateTo", &UIEffectData::RotateTo},
                                            Field{"ScaleFrom", &UIEffectData::ScaleFrom},
                                            Field{"ScaleTo", &UIEffectData::ScaleTo},
                                            Field{"ShakePosition", &UIEffectData::ShakePosition},
                                            Field{"ShakeRotation", &UIEffectData::ShakeRotation},
                                            Field{"ShakeScale", &UIEffectData::ShakeScale},
                                            Field{"ShakeStrength", &UIEffectData::ShakeStrength},
                                            Field{"ShakeRandomness", &UIEffectData::ShakeRandomness},
                                            Field{"ShakeVibrato", &UIEffectData::ShakeVibrato},
                                            Field{"PunchPosition", &UIEffectData::PunchPosition},
                                            Field{"PunchRotation", &UIEffectData::PunchRotation},
                                            Field{"PunchScale", &UIEffectData::PunchScale},
                                            Field{"PunchDirection", &UIEffectData::PunchDirection},
                                            Field{"PunchVibrato", &UIEffectData::PunchVibrato},
                                            Field{"PunchElasticity", &UIEffectData::PunchElasticity},
                                            Field{"FadeFrom", &UIEffectData::FadeFrom},
                                            Field{"FadeTo", &UIEffectData::FadeTo},
                                            Field{"ColorFrom", &UIEffectData::ColorFrom},
                                            Field{"ColorTo", &UIEffectData::ColorTo},
                                            Field{"Delay", &UIEffectData::Delay},
                                            Field{"Duration", &UIEffectData::Duration},
                                            Field{"EaseType", &UIEffectData::EaseType},
                                            Field{"Curve", &UIEffectData::Curve},
                                            Field{"Loop", &UIEffectData::Loop},
                                            Field{"LoopType", &UIEffectData::LoopType},
                                            Field{"LoopCount", &UIEffectData::LoopCount}};
};

}  // namespace zv
