#pragma once

#include "playerdata/records/base_data_repository.h"
#include "seasonal/win_streak/player_win_streak_collection.h"

namespace zv {

/// Reads and changes the "player_win_streak" record, saving every change.
class WinStreakDataRepository final : public BaseDataRepository<PlayerWinStreakCollection> {
 public:
  using BaseDataRepository::BaseDataRepository;
};

}  // namespace zv
