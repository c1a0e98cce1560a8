#pragma once

#include "core/types/money_type.h"

namespace zv {

/// Keeps the player's coins. Features earn and spend them through `ResourceService`, which also reports it.
class MoneyService {
 public:
  /// Gives a new player the opening coins.
  static void Initialize();

  static int GetMoney(MoneyType type);
  static bool IsHaveEnoughMoney(MoneyType type, int value);
  /// `isPub` publishes `MoneyChange` and `MoneyEarnMessage`.
  static void AddMoney(MoneyType type, int value, bool isPub = true);
  /// Stops at 0: ask `IsHaveEnoughMoney` first.
  static void SubMoney(MoneyType type, int value);
};

}  // namespace zv
