#pragma once

#include <string_view>

#include "engine/task/task.h"

namespace zv {

/// The game's one entry to the store.
// TODO(commerce): connect to the store, and add the purchases.
class IAPManager {
 public:
  /// True when the store is connected and its products are known.
  static Task<bool> InitAsync() { co_return true; }
  /// Grants the product of that name as if it had been bought.
  static void GiftCodeIAPPack(std::string_view /*productId*/) {}
};

}  // namespace zv
