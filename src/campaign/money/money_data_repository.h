#pragma once

#include "campaign/money/player_money_collection.h"
#include "playerdata/records/base_data_repository.h"

namespace zv {

/// Reads and changes the "player_money" record, saving every change.
class MoneyDataRepository final : public BaseDataRepository<PlayerMoneyCollection> {
 public:
  using BaseDataRepository::BaseDataRepository;
};

}  // namespace zv
