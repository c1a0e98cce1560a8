/*
 * Compares the one-line labels of effects with the exact text expected.
 */
#include "ui/animation/ui_effect_data.h"

#include <gtest/gtest.h>

namespace zv {
namespace {

TEST(UIEffectDataTest, TheSummaryRoundsToOneDecimalAndWritesLargeNumbersInFull) {
  // Halves round up, 22.5 to 23 and 0.25 to 0.3. A whole result drops its decimal, 1.04 to 1, and
  // -0.04 becomes 0 without a minus sign. The ease is written only where the effect sets one.
  const std::pair<UIEffectData, std::string> cases[] = {
      {{.type = TRIGGEREFFECT::Rotate, .RotateTo = {0, 0, 22.5f}, .Duration = 0.25f}, "[Rotate] z:23°  0.3s"},
      {{.type = TRIGGEREFFECT::Shake, .ShakeStrength = 1234567, .Duration = 2}, "[Shake] str:1234567  2s"},
      {{.type = TRIGGEREFFECT::Fade, .FadeFrom = -0.04f, .FadeTo = 0.96f, .Duration = 1.04f}, "[Fade] 0→1  1s"},
      {{.type = TRIGGEREFFECT::Move, .MoveType = MOVEEFFECT::FromLeft, .Duration = 0.75f, .EaseType = Ease::OutBack},
       "[Move] FromLeft  0.8s  OutBack"},
      {{.type = TRIGGEREFFECT::Nothing}, "Nothing"},
  };
  for (const auto& [effect, label] : cases) EXPECT_EQ(effect.SummaryLabel(), label);
}

}  // namespace
}  // namespace zv
