/*
 * Registers two routes that share one wrapper. Authorised checks the bearer token, parses the
 * body, and puts what the wrapped function returns into a common reply. The conversion route reads
 * a file in the back end's folder, while the purchase route keeps invoices in the document store
 * to recognise repeats.
 */
#include "platform/local/report_routes.h"

#include "engine/assets/content_path.h"
#include "engine/serial/json.h"
#include "platform/local/local_backend.h"
#include "platform/settings.h"
#include "platform/web/report_paths.h"

namespace zv {
namespace {

constexpr char kInvoices[] = "invoices";

/// Wraps a service that turns a request's JSON into the "data" of the reply.
LocalBackend::Route Authorised(const Settings& settings, std::function<Value(const Value&)> serve) {
  // The settings are held by reference, so they must outlive the route, and a changed token counts
  // from the next request on.
  return [&settings, serve = std::move(serve)](const WebRequest& request) -> WebResponse {
    if (request.Header("Authorization") != "Bearer " + settings.ClientToken) return {.status = kHttpUnauthorized};
    const Value reply =
        Value::Object({{"code", 0}, {"message", "ok"}, {"error", ""}, {"data", serve(ParseJson(request.body))}});
    return {.status = kHttpOk, .body = WriteJson(reply)};
  };
}

Value SecondOpinion(const LocalBackend& backend) {
  // Read anew for each request, so an edited file takes effect without a restart.
  const std::optional<std::string> scripted = ReadFile(backend.Folder() / "conversion_report.json");
  return Value::Object(
      {{"conversionData", scripted ? ParseJson(*scripted) : Value::Object({{"af_status", "Organic"}})}});
}

Value VerifyPurchase(DocumentStore& store, const Value& request) {
  Value invoice = Value::Object();
  for (const char* key :
       {"productId", "price", "currency", "platform", "isSandbox", "uniquePurchaseId", "gameId", "orderId"}) {
    invoice.Set(key, request[key]);
  }
  const std::string& purchaseId = request["uniquePurchaseId"].AsText();
  // An invoice without a purchase id is marked invalid, but is stored and returned all the same.
  invoice.Set("status", purchaseId.empty() ? "invalid" : "valid");

  // The user "u1" and the purchase "p9" give "u1/p9", so one purchase counts separately for each
  // user.
  const std::string invoiceId = request["appsflyerUserId"].AsText() + "/" + purchaseId;
  // Must be looked up before the Put below, which stores this very id: the first request gets true
  // and a repeat false.
  invoice.Set("sentAppsflyerClient", !store.Get(kInvoices, invoiceId));
  store.Put(kInvoices, invoiceId, invoice);
  return invoice;
}

}  // namespace

void AddReportRoutes(LocalBackend& backend, const Settings& settings) {
  backend.AddRoute(OutsideService::ConversionReport, kConversionReportPath,
                   Authorised(settings, [&backend](const Value&) { return SecondOpinion(backend); }));
  backend.AddRoute(
      OutsideService::PurchaseReport, kPurchaseReportPath,
      Authorised(settings, [&backend](const Value& request) { return VerifyPurchase(backend.Documents(), request); }));
}

}  // namespace zv
