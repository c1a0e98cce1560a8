#pragma once

namespace zv {

struct BattlePassStartSeasonMessage {};
/// The season's time is over. The lobby settles it later.
struct BattlePassEndSeasonMessage {};
struct BattlePassPurchasedMessage {};
/// The player has claimed one reward, or all, in the pass's modal.
struct BattlePassClaimedRewardMessage {};
/// A reward cell was tapped.
struct UpdateModalBattlePassMessage {};

}  // namespace zv
