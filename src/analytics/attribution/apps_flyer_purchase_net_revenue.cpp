/*
 * Sends a purchase to the verification service and, if the answer asks for it, reports it as an
 * attribution event. `VerifyAndTrackPurchase` gathers product, device and consent data into one
 * JSON text and starts `Send`, which posts it and passes the parsed reply to `HandleResponse`. The
 * task runs detached, so a refusal, a network error or an unreadable reply ends as a log line and
 * the caller never hears of it.
 */
#include "analytics/attribution/apps_flyer_purchase_net_revenue.h"

#include "analytics/attribution/reporting.h"
#include "core/log/log_helper.h"
#include "engine/serial/json.h"
#include "platform/ads/ads_sdk.h"
#include "platform/analytics/attribution_sdk.h"
#include "platform/device_info.h"
#include "platform/platform.h"
#include "platform/settings.h"
#include "platform/store/store_product.h"
#include "platform/web/report_paths.h"
#include "playerdata/services/player_service.h"

namespace zv {
namespace {

// The purchase as the service describes it in its reply. `SendPurchaseEvent` takes price, currency
// and ids from here, not from the request that was sent.
struct PurchaseInfo {
  std::string productId;
  double price = 0;
  std::string currency;
  std::string platform;
  bool isSandbox = false;
  std::string uniquePurchaseId;
  std::string gameId;
  std::string status;
  std::string orderId;
  /// The client is to send the attribution event.
  bool sentAppsflyerClient = false;

  // Pairs each JSON key with its member for reading and writing. A new member needs an entry here
  // to take part.
  static constexpr auto Fields = std::tuple{
      Field{"productId", &PurchaseInfo::productId}, Field{"price", &PurchaseInfo::price},
      Field{"currency", &PurchaseInfo::currency},   Field{"platform", &PurchaseInfo::platform},
      Field{"isSandbox", &PurchaseInfo::isSandbox}, Field{"uniquePurchaseId", &PurchaseInfo::uniquePurchaseId},
      Field{"gameId", &PurchaseInfo::gameId},       Field{"status", &PurchaseInfo::status},
      Field{"orderId", &PurchaseInfo::orderId},     Field{"sentAppsflyerClient", &PurchaseInfo::sentAppsflyerClient}};
};

struct IAPVerifyResponse {
  int code = 0;
  std::string message;
  std::string error;
  std::optional<PurchaseInfo> data;

  // All conditions must hold, and `data` is tested before its status is read. Code 0 with an empty
  // error but a status of "expired" is still refused, and the comparison is case-sensitive.
  bool IsAccepted() const { return error.empty() && code == 0 && data && data->status == "valid"; }

  static constexpr auto Fields =
      std::tuple{Field{"code", &IAPVerifyResponse::code}, Field{"message", &IAPVerifyResponse::message},
                 Field{"error", &IAPVerifyResponse::error}, Field{"data", &IAPVerifyResponse::data}};
};

// The defaults are what is sent while the user has given no consent answer: the regulation does
// not apply and both uses are enabled.
struct ConsentDataManual {
  bool gdpr_applies = false;
  bool ad_user_data_enabled = true;
  bool ad_personalization_enabled = true;

  static constexpr auto Fields =
      std::tuple{Field{"gdpr_applies", &ConsentDataManual::gdpr_applies},
                 Field{"ad_user_data_enabled", &ConsentDataManual::ad_user_data_enabled},
                 Field{"ad_personalization_enabled", &ConsentDataManual::ad_personalization_enabled}};
};

// Adds the outer level of the JSON, giving {"manual": {...}}.
struct ConsentData {
  ConsentDataManual manual;

  static constexpr auto Fields = std::tuple{Field{"manual", &ConsentData::manual}};
};

/// What the verification service is sent. A text that is not filled goes as empty text.
struct VerifyIAPRequest {
  std::string platform;
  std::string gameId;
  bool isSandbox = false;
  std::string userId;
  std::string appsflyerUserId;
  std::string productId;
  std::string uniquePurchaseId;
  float price = 0;
  std::string currency;
  std::string orderId;
  std::string additionalData;
  std::string os;
  // Holds JSON as text inside the JSON request, so the receiver has to parse this field a second
  // time.
  std::string consentData;
  std::string adId;
  std::string oaid;
  std::string idfv;
  // `VerifyAndTrackPurchase` leaves this alone, so it goes as 0.
  int att = 0;

  static constexpr auto Fields = std::tuple{Field{"platform", &VerifyIAPRequest::platform},
                                            Field{"gameId", &VerifyIAPRequest::gameId},
                                            Field{"isSandbox", &VerifyIAPRequest::isSandbox},
                                            Field{"userId", &VerifyIAPRequest::userId},
                                            Field{"appsflyerUserId", &VerifyIAPRequest::appsflyerUserId},
                                            Field{"productId", &VerifyIAPRequest::productId},
                                            Field{"uniquePurchaseId", &VerifyIAPRequest::uniquePurchaseId},
                                            Field{"price", &VerifyIAPRequest::price},
                                            Field{"currency", &VerifyIAPRequest::currency},
                                            Field{"orderId", &VerifyIAPRequest::orderId},
                                            Field{"additionalData", &VerifyIAPRequest::additionalData},
                                            Field{"os", &VerifyIAPRequest::os},
                                            Field{"consentData", &VerifyIAPRequest::consentData},
                                            Field{"adId", &VerifyIAPRequest::adId},
                                            Field{"oaid", &VerifyIAPRequest::oaid},
                                            Field{"idfv", &VerifyIAPRequest::idfv},
                                            Field{"att", &VerifyIAPRequest::att}};
};

// The one consent answer sets both usage flags, and the region is looked at only when there is an
// answer. A refusal under `ConsentGeography::Gdpr` gives true, false, false in the order of the
// fields.
ConsentData GetConsentData() {
  ConsentData consent;
  const AdsSdk& ads = Platform::Get().Ads();
  if (const std::optional<bool> userConsent = ads.UserConsent()) {
    consent.manual.gdpr_applies = ads.Configuration().consentGeography == ConsentGeography::Gdpr;
    consent.manual.ad_user_data_enabled = *userConsent;
    consent.manual.ad_personalization_enabled = *userConsent;
  }
  return consent;
}

void SendPurchaseEvent(const PurchaseInfo& purchase) {
  // The suffix goes on both the event name and the revenue key, so a sandbox purchase of 4.99 is
  // sent as `af_purchase_sandbox` with `af_revenue_sandbox` = 4.99 and adds nothing under
  // `af_revenue`. The other keys stay the same. The flag is the one in the reply.
  const std::string suffix = purchase.isSandbox ? "_sandbox" : "";
  const std::string eventName = "af_purchase" + suffix;
  const AttributionValues values = {{"af_revenue" + suffix, fmt::to_string(purchase.price)},
                                    {"af_currency", purchase.currency},
                                    {"af_purchase_token", purchase.uniquePurchaseId},
                                    {"af_order_id", purchase.orderId},
                                    {"af_content_id", purchase.productId},
                                    {"af_quantity", "1"}};
  LogHelper::LogFormat("Sending purchase event to AppsFlyer: {} with values: {}", eventName, ToJson(values));
  Platform::Get().Attribution().SendEvent(eventName, values);
}

// An accepted purchase whose `sentAppsflyerClient` is false ends here with no event from the
// client. `IsAccepted` has to be tested first, because it also proves that `data` is present
// before the second branch reads it.
void HandleResponse(const IAPVerifyResponse& response) {
  LogHelper::LogFormat("Received IAP verify response: {}", ToJson(response));
  if (!response.IsAccepted()) {
    LogHelper::LogErrorFormat("Received IAP verify response FAIL: {}", ToJson(response));
  } else if (response.data->sentAppsflyerClient) {
    SendPurchaseEvent(*response.data);
  }
}

// Takes the text by value because the coroutine outlives its caller, which passes a temporary. A
// reference would dangle after the first wait.
Task<> Send(std::string json) {
  LogHelper::LogFormat("Sending IAP verify request: {}", json);
  const WebResponse response = co_await PostReport(
      OutsideService::PurchaseReport, Platform::Get().GetSettings().PurchaseReportUrl, kPurchaseReportPath, json);
  if (!response.Succeeded()) {
    LogHelper::LogErrorFormat("[IAP] Network Error: {}", response.error);
    LogHelper::Log("Not Response");
    co_return;
  }
  // The caller has let go of this task, so a reply that does not parse is turned into a log line
  // here.
  try {
    HandleResponse(FromJson<IAPVerifyResponse>(response.body));
  } catch (const SerialError& error) {
    LogHelper::LogErrorFormat("Received IAP verify response FAIL: {}", error.what());
  }
}

}  // namespace

// The conversion-data request sends this same id, so both services know the game by one
// identifier.
std::string_view AppsFlyerPurchaseNetRevenue::GameId() { return DeviceInfo::kPackageId; }

// Developer mode does not stop the report; it only marks it as sandbox. The price is narrowed to a
// float for the request, while the reply carries it as a double.
void AppsFlyerPurchaseNetRevenue::VerifyAndTrackPurchase(std::string_view userId, const StoreProduct& storeProduct,
                                                         std::string_view orderId, std::string_view uniquePurchaseId) {
  const Platform& platform = Platform::Get();
  // The service knows two platforms, and counts all that is not an iPhone as Android. The game collects no advertising
  // id, so `adId` and `oaid` go empty.
  const VerifyIAPRequest request{.platform = "android",
                                 .gameId = std::string(GameId()),
                                 .isSandbox = PlayerService::IsCheating,
                                 .userId = std::string(userId),
                                 .appsflyerUserId = platform.Attribution().InstallId(),
                                 .productId = storeProduct.storeSpecificId,
                                 .uniquePurchaseId = std::string(uniquePurchaseId),
                                 .price = static_cast<float>(storeProduct.localizedPrice),
                                 .currency = storeProduct.isoCurrencyCode,
                                 .orderId = std::string(orderId),
                                 .os = platform.Device().OperatingSystem,
                                 .consentData = ToJson(GetConsentData())};
  // Everything is already copied into the JSON text, so neither the product nor the string views
  // need to live beyond this call.
  Send(ToJson(request)).Forget();
}

}  // namespace zv
