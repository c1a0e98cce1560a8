/*
 * Writes balances as an ordinary map, and reads a cloud document by the type inside each balance.
 */
#include "campaign/money/player_money_collection.h"

#include "engine/serial/serializer.h"

namespace zv {

using BalanceMap = OrderedMap<MoneyType, PlayerMoney>;

Value Serializer<MoneyBalances>::Write(const MoneyBalances& source, SerialForm form) {
  return ToValue<BalanceMap>(source, form);
}

void Serializer<MoneyBalances>::Read(const Value& value, MoneyBalances& target, SerialForm form) {
  if (form != SerialForm::Cloud) return ReadValue<BalanceMap>(value, target, form);
  target.clear();
  // The keys are read as plain strings, so they need not name a money type.
  for (const auto& [key, money] : FromValue<OrderedMap<std::string, PlayerMoney>>(value, form)) {
    // Two entries of one type are an error, as neither could be preferred.
    if (!target.TryAdd(money.MoneyType, money)) throw SerialError(fmt::format("two balances of {}", money.MoneyType));
  }
}

}  // namespace zv
