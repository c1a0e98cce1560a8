#pragma once

#include "platform/store/store.h"

namespace zv {

class LocalBackend;
class OutsideWorld;

/// A store that takes no money. Its sheet, "purchase_sheet", has the choices "buy", "pay_later", "decline" and
/// "cancel". It prices in the currency of the device's country, and keeps each device's orders in the local back end.
class LocalStore final : public Store {
 public:
  /// From the payment to its report. A run that ends meanwhile leaves the order pending.
  static constexpr float kPaymentSeconds = 0.3f;
  /// How long a deferred order waits for its approval.
  static constexpr float kApprovalSeconds = 20;

  LocalStore(LocalBackend& backend, const OutsideWorld& world, const std::string& deviceId, std::string country);

  Task<> Connect() override;
  Task<std::vector<StoreProduct>> FetchProducts(std::vector<StoreProductDefinition> definitions) override;
  Task<std::vector<StoreOrder>> FetchPurchases() override;
  Task<> RestoreTransactions() override;
  void Purchase(StoreProduct product) override { RunPurchase(std::move(product)).Forget(); }
  std::vector<StoreOrder> PendingOrders() const override;
  bool Confirm(const StoreOrder& order) override;

 private:
  enum class OrderState { Deferred, Pending, Confirmed };

  Task<> RunPurchase(StoreProduct product);
  Task<> Pay(StoreProduct product, bool deferred);
  bool IsReachable() const;
  std::vector<StoreOrder> OrdersIn(OrderState state) const;
  void Put(const StoreOrder& order, OrderState state);
  /// Reports the purchase as failed when the order cannot be kept.
  bool TryPut(const StoreOrder& order, OrderState state);

  LocalBackend& _backend;
  const OutsideWorld& _world;
  std::string _collection;
  std::string _country;
  bool _isSheetOpen = false;
};

}  // namespace zv
