/*
 * Maps an `Ease` to a plain function through a table indexed by the enum's value; both ends of the
 * range are answered before the lookup.
 */
#include "engine/tween/ease.h"

#include <array>
#include <utility>

#include <tweeny/easing.h>

namespace zv {
namespace {

template <const auto&... Easings>
constexpr std::array kFunctionsOf = {+[](float t) { return Easings.run(t, 0.0f, 1.0f); }...};

using E = tweeny::easing;

/// In the order of `Ease`.
constexpr auto kFunctions =
    kFunctionsOf<E::linear, E::sinusoidalIn, E::sinusoidalOut, E::sinusoidalInOut, E::quadraticIn, E::quadraticOut,
                 E::quadraticInOut, E::cubicIn, E::cubicOut, E::cubicInOut, E::quarticIn, E::quarticOut,
                 E::quarticInOut, E::quinticIn, E::quinticOut, E::quinticInOut, E::exponentialIn, E::exponentialOut,
                 E::exponentialInOut, E::circularIn, E::circularOut, E::circularInOut, E::elasticIn, E::elasticOut,
                 E::elasticInOut, E::backIn, E::backOut, E::backInOut, E::bounceIn, E::bounceOut, E::bounceInOut>;
// Compares only the counts, so two swapped entries would still compile.
static_assert(kFunctions.size() == std::to_underlying(Ease::Custom));

}  // namespace

float Evaluate(Ease ease, float t) {
  if (t <= 0) return 0;
  if (t >= 1) return 1;
  const auto index = static_cast<std::size_t>(ease);
  // `Custom` equals the table's size, so it falls past the end and gives back `t` unchanged.
  return index < kFunctions.size() ? kFunctions[index](t) : t;
}

}  // namespace zv
