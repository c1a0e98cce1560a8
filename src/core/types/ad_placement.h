#pragma once

#include "engine/values/enum.h"

namespace zv {

ZV_ENUM(InterstitialAdPlacement, win_inter, restart_inter, lose_inter, quit_inter);

/// The first is named "default", which no enumerator can be.
enum class RewardedAdPlacement : int { default_, rv_winBonus, rv_extralife, rv_booster, rv_revive };
constexpr const char* EnumeratorList(RewardedAdPlacement) {
  return "default, rv_winBonus, rv_extralife, rv_booster, rv_revive";
}

}  // namespace zv
