#pragma once

namespace zv {

struct BattlePassStartSeasonMessage {};
struct BattlePassEndSeasonMessage {};

}  // namespace zv
