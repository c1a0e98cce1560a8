#pragma once

#include <memory>
#include <vector>

#include "ui/animation/ui_effect_data.h"

namespace zv {

/// An animation as data, shared by everything that plays it. "ui/animation/animation_presets.h" has ready-made ones.
struct UIAnimationData {
  /// All start together, and a cycle is over when the last one of the list is.
  std::vector<UIEffectData> Effects;
  bool Loop = false;
  LoopType LoopMode = LoopType::Restart;
  /// Cycles in all; 0 or less is endless.
  int LoopCount = 0;
  /// Seconds of game time before each repeated cycle.
  float LoopInterval = 0;

  /// Of one pass over the effects, without any repeats.
  float GetTotalDuration() const;
  bool HasFromCurrent() const;

  static constexpr auto Fields =
      std::tuple{Field{"Effects", &UIAnimationData::Effects}, Field{"Loop", &UIAnimationData::Loop},
                 Field{"LoopMode", &UIAnimationData::LoopMode}, Field{"LoopCount", &UIAnimationData::LoopCount},
                 Field{"LoopInterval", &UIAnimationData::LoopInterval}};
};

using AnimationAsset = std::shared_ptr<const UIAnimationData>;

}  // namespace zv
