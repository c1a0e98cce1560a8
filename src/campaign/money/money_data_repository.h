#pragma once

#include "campaign/money/player_money_collection.h"
#include "playerdata/records/base_data_repository.h"

namespace zv {

/// Reads and changes the "player_money" record, saving every change.
class MoneyDataRepository final : public BaseDataRepository<PlayerMoneyCollection> {
 public:
  using BaseDataRepository::BaseDataRepository;

  bool HasKeyCoin() const { return HasMoney(MoneyType::coin); }
  bool HasMoney(MoneyType type) const { return PlayerData().Moneys.contains(type); }
  int GetMoney(MoneyType type) const { return PlayerData().Moneys.ValueOr(type).Value; }
  bool IsHaveEnoughMoney(MoneyType type, int value) const { return GetMoney(type) >= value; }

  /// Only for a player who has never had coins.
  void SetOpeningCoin(int value);
  /// A balance stays between 0 and the largest `int`.
  void SetMoney(MoneyType type, int value);
  void AddMoney(MoneyType type, int value);
  void SubMoney(MoneyType type, int value);
};

}  // namespace zv
