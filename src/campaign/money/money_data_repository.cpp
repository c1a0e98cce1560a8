/*
 * Keeps each change to a balance within range by counting in 64 bits, clamping, and then saving
 * the record.
 */
#include "campaign/money/money_data_repository.h"

#include <algorithm>
#include <cstdint>
#include <limits>

namespace zv {
namespace {

int AsBalance(std::int64_t amount) {
  return static_cast<int>(std::clamp<std::int64_t>(amount, 0, std::numeric_limits<int>::max()));
}

}  // namespace

void MoneyDataRepository::SetOpeningCoin(int value) {
  if (!HasKeyCoin()) SetMoney(MoneyType::coin, value);
}

void MoneyDataRepository::SetMoney(MoneyType type, int value) {
  MutablePlayerData().Moneys.insert_or_assign(type, {type, AsBalance(value)});
  Save();
}

// A missing balance counts as its default here, and the sum cannot wrap: 2147483647 plus 1 stays
// 2147483647.
void MoneyDataRepository::AddMoney(MoneyType type, int value) {
  SetMoney(type, AsBalance(std::int64_t{GetMoney(type)} + value));
}

// Without an entry there is nothing to lower, and none is created.
void MoneyDataRepository::SubMoney(MoneyType type, int value) {
  if (PlayerMoney* money = MutablePlayerData().Moneys.Find(type))
    money->Value = AsBalance(std::int64_t{money->Value} - value);
  Save();
}

}  // namespace zv
