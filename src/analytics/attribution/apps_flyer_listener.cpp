/*
 * Takes the attribution SDK's callbacks and writes each to the SDK's log first. Only the two
 * conversion callbacks go further: success hands the data to `AppsFlyerConversionDataSync`, and
 * failure marks it done. `AppsFlyerService::Initialize` binds these two and the app-open pair.
 */
#include "analytics/attribution/apps_flyer_listener.h"

#include "analytics/attribution/apps_flyer_conversion_data_sync.h"
#include "core/log/log_helper.h"
#include "core/types/attribution_keys.h"
#include "engine/serial/json.h"
#include "platform/analytics/attribution_sdk.h"
#include "platform/platform.h"
#include "platform/preferences.h"

namespace zv {
namespace {

// Both StoreKit variants share these four keys and differ only in version and marker.
Value StoreKitParameters(std::string_view version, std::string_view marker, int productCount, int transactionCount) {
  return Value::Object({{"storekit_version", version},
                        {"additional_param", marker},
                        {"product_count", productCount},
                        {"transaction_count", transactionCount}});
}

}  // namespace

void AppsFlyerListener::onConversionDataSuccess(std::string_view conversionData) {
  AttributionSdk::WriteLog("onConversionDataSuccess", conversionData);
  // The key lives in the preferences, so an attribution from an earlier run also counts. An
  // attempt that stored no status leaves the way open for the next callback.
  if (Platform::Get().Prefs().HasKey(attribution_key::kStatus)) return;
  AppsFlyerConversionDataSync::Instance().Send(conversionData);
}

void AppsFlyerListener::onConversionDataFail(std::string_view error) {
  AttributionSdk::WriteLog("onConversionDataFail", error);
  // A failure does not ask the back end; it only releases whoever waits on `IsDone`.
  AppsFlyerConversionDataSync::Instance().MarkDone();
}

void AppsFlyerListener::onAppOpenAttribution(std::string_view attributionData) {
  AttributionSdk::WriteLog("onAppOpenAttribution", attributionData);
}

void AppsFlyerListener::onAppOpenAttributionFailure(std::string_view error) {
  AttributionSdk::WriteLog("onAppOpenAttributionFailure", error);
}

void AppsFlyerListener::didFinishValidateReceipt(std::string_view result) {
  AttributionSdk::WriteLog("didFinishValidateReceipt", result);
}

void AppsFlyerListener::didFinishValidateReceiptWithError(std::string_view error) {
  AttributionSdk::WriteLog("didFinishValidateReceiptWithError", error);
}

void AppsFlyerListener::didReceivePurchaseRevenueValidationInfo(std::string_view validationInfo) {
  AttributionSdk::WriteLog("didReceivePurchaseRevenueValidationInfo", validationInfo);
  Log::Info(fmt::format("Purchase validation success: {}", validationInfo));
  // The text is parsed only to choose a log line. Malformed JSON is logged here and does not reach
  // the caller.
  try {
    const Value info = ParseJson(validationInfo);
    // The in-app key is tested first, so a result with both keys is logged as an in-app purchase;
    // one with neither gets only the general line above.
    if (info.Find("productPurchase")) {
      Log::Info("Android in-app purchase validated");
    } else if (info.Find("subscriptionPurchase")) {
      Log::Info("Android subscription validated");
    }
  } catch (const SerialError& error) {
    LogHelper::LogException(error);
  }
}

Value AppsFlyerListener::PurchaseRevenueAdditionalParametersForProducts(int productCount, int transactionCount) {
  return StoreKitParameters("1.0", "sk1_value", productCount, transactionCount);
}

Value AppsFlyerListener::PurchaseRevenueAdditionalParametersStoreKit2ForProducts(int productCount,
                                                                                 int transactionCount) {
  return StoreKitParameters("2.0", "sk2_value", productCount, transactionCount);
}

}  // namespace zv
