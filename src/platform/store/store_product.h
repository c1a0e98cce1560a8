#pragma once

#include <string>

namespace zv {

/// A product as the store describes it.
struct StoreProduct {
  std::string storeSpecificId;
  /// In the player's currency.
  double localizedPrice = 0;
  std::string isoCurrencyCode;
  /// The game's name for it.
  std::string id;
  std::string localizedPriceString;
};

}  // namespace zv
