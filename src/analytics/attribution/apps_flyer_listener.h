#pragma once

#include <string_view>

#include "engine/scene/component.h"
#include "engine/serial/value.h"

namespace zv {

/// Receives the attribution service's callbacks, under the service's own names.
class AppsFlyerListener final : public Component {
 public:
  /// Ignored once an attribution has been stored.
  void onConversionDataSuccess(std::string_view conversionData);
  void onConversionDataFail(std::string_view error);

  // These are only logged.
  void onAppOpenAttribution(std::string_view attributionData);
  void onAppOpenAttributionFailure(std::string_view error);
  void didFinishValidateReceipt(std::string_view result);
  void didFinishValidateReceiptWithError(std::string_view error);

  // These belong to the service's purchase connector, which the game leaves off: it reports purchases itself.
  void didReceivePurchaseRevenueValidationInfo(std::string_view validationInfo);
  void didReceivePurchaseRevenueError(std::string_view /*error*/) {}
  static Value PurchaseRevenueAdditionalParametersForProducts(int productCount, int transactionCount);
  static Value PurchaseRevenueAdditionalParametersStoreKit2ForProducts(int productCount, int transactionCount);
};

}  // namespace zv
