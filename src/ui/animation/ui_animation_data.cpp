/*
 * Works out the length of one pass over an asset's effects, and whether any of them starts from
 * the current value.
 */
#include "ui/animation/ui_animation_data.h"

namespace zv {

float UIAnimationData::GetTotalDuration() const {
  float total = 0;
  // Effects overlap, so the latest end counts: 0.5 + 1 beside 0 + 1.2 gives 1.5, not 2.7.
  for (const UIEffectData& effect : Effects) total = std::max(total, effect.Delay + effect.Duration);
  return total;
}

bool UIAnimationData::HasFromCurrent() const { return std::ranges::any_of(Effects, &UIEffectData::FromCurrent); }

}  // namespace zv
