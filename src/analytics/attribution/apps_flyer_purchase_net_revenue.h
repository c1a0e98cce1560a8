#pragma once

#include <string_view>

namespace zv {

struct StoreProduct;

/// Has each purchase checked by our verification service, and reports it to the attribution service when the answer
/// says so. Nothing else depends on the answer, and nothing is retried.
class AppsFlyerPurchaseNetRevenue {
 public:
  /// The app's package identifier.
  static std::string_view GameId();

  /// Returns without waiting for the answer.
  static void VerifyAndTrackPurchase(std::string_view userId, const StoreProduct& storeProduct,
                                     std::string_view orderId, std::string_view uniquePurchaseId);
};

}  // namespace zv
