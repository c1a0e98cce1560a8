#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "core/types/game_product_id.h"
#include "core/types/product_position.h"
#include "engine/task/task.h"

namespace zv {

struct StoreProduct;

enum class IAPOperationStatus { Success, Fail };

/// The store's products have been fetched, so prices are now the store's own. Published once.
struct IAPReadyMessage {};

/// The game's one entry to the store. A paid order is confirmed, counted, and then granted by the feature that owns its
/// product: the season pass, the chain offer or the shop. A product's name is that of its `GameProductId`.
class IAPManager {
 public:
  /// The product is null after a failure.
  using Callback = std::function<void(IAPOperationStatus, const std::string& message, const StoreProduct*)>;

  static constexpr float INIT_TIMEOUT_SECONDS = 8;

  /// Connects and fetches the products, unless that is done or under way, and gives `IsReady`.
  static Task<bool> InitAsync();
  static bool IsReady();
  /// Orders that the store reports before this call stay unconfirmed until it, as nobody could grant them yet.
  static void OnPlayerServicesReady();

  /// Ignored while another request is being prepared, or its `onComplete` is waiting.
  static void PurchasePack(GameProductId productId, ProductPosition position, Callback onComplete = {});
  /// Grants the product of that name as if it had been bought.
  static void GiftCodeIAPPack(std::string_view productId);
  static void RestorePurchases();

  /// The store's text, or until that is known the catalogue's price; empty for a product that the catalogue lacks.
  /// `PriceLabel` keeps a label up to date.
  static std::string GetLocalizedPriceString(GameProductId productId);
  /// Null unless the store has listed it.
  static const StoreProduct* FindProduct(std::string_view productId);
};

}  // namespace zv
