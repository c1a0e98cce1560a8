#pragma once

#include <string>
#include <vector>

#include "engine/base/signal.h"
#include "engine/task/task.h"
#include "engine/values/enum.h"
#include "platform/store/store_product.h"

namespace zv {

/// A consumable product that the game wants to sell.
struct StoreProductDefinition {
  std::string id;
  std::string storeSpecificId;
  /// In US dollars, for a store that keeps no price list of its own.
  double referencePrice = 0;
};

struct StoreOrder {
  StoreProduct product;
  std::string transactionId;
  std::string orderId;
};

ZV_ENUM(PurchaseFailureReason, UserCancelled, PaymentDeclined, PurchasingUnavailable, ExistingPurchasePending);

/// The phone's store. A paid order is pending, across restarts too, until the game confirms it. The tasks end on a
/// later frame, and throw `ServiceError` when the store cannot be reached.
class Store {
 public:
  virtual ~Store() = default;

  virtual Task<> Connect() = 0;
  /// Those of the products that the store sells.
  virtual Task<std::vector<StoreProduct>> FetchProducts(std::vector<StoreProductDefinition> definitions) = 0;
  /// The pending orders, once those that were deferred in an earlier run have been settled.
  virtual Task<std::vector<StoreOrder>> FetchPurchases() = 0;
  virtual Task<> RestoreTransactions() = 0;

  /// Asks the player to pay, and answers with one of the signals.
  virtual void Purchase(StoreProduct product) = 0;
  /// Oldest first.
  virtual std::vector<StoreOrder> PendingOrders() const = 0;
  /// False when the order is not pending.
  virtual bool Confirm(const StoreOrder& order) = 0;

  Signal<const StoreOrder&> OnPurchasePending;
  /// The payment waits for an approval; the order is reported again when that has come.
  Signal<const StoreOrder&> OnPurchaseDeferred;
  Signal<const StoreProduct&, PurchaseFailureReason> OnPurchaseFailed;
};

}  // namespace zv
