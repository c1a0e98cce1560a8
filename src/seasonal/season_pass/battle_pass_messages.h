#pragma once

namespace zv {

struct BattlePassStartSeasonMessage {};
struct BattlePassEndSeasonMessage {};
struct BattlePassPurchasedMessage {};

}  // namespace zv
