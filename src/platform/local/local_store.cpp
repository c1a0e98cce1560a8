/*
 * Plays a store whose orders are documents in a collection of the device's own, each with a state.
 * A purchase shows a sheet and then stores the order as Pending, or first as Deferred when the
 * user pays later; the outcome is told through the events. Confirm moves a pending order to
 * Confirmed. Until then FetchPurchases and RestoreTransactions bring it up again, so that it
 * survives a run that ends halfway.
 */
#include "platform/local/local_store.h"

#include <algorithm>
#include <cctype>
#include <cmath>

#include "platform/local/local_backend.h"
#include "platform/local/system_sheet.h"
#include "platform/outside_world.h"

namespace zv {
namespace {

// How a reference price in dollars becomes a price for some countries, and how that is written.
struct Currency {
  /// Two letters each, between blanks.
  std::string_view countries;
  std::string_view code;
  // A rate of 1 with a step of 0 keeps the reference price, to the cent.
  double perDollar;
  /// Prices are multiples of this; 0 for those that end in 99 cents.
  double step;
  // A format with one place for the price; its decimals have to suit `step`.
  std::string_view pattern;
};

constexpr Currency kDollar{"", "USD", 1, 0, "${:.2f}"};
constexpr Currency kCurrencies[] = {
    {"AT BE DE ES FI FR IE IT NL PT", "EUR", 1, 0, "€{:.2f}"},
    {"GB", "GBP", 0.85, 0, "£{:.2f}"},
    {"CA", "CAD", 1.35, 0, "CA${:.2f}"},
    {"JP", "JPY", 150, 10, "¥{:.0f}"},
    {"VN", "VND", 25000, 1000, "{:.0f}đ"},
};

const Currency& CurrencyOf(std::string_view country) {
  for (const Currency& currency : kCurrencies) {
    // This is a substring search, and an empty string would be found in the first list, hence the
    // check. The blanks keep two letters from matching across neighbouring codes. An empty or
    // unlisted country gets dollars.
    if (!country.empty() && currency.countries.contains(country)) return currency;
  }
  return kDollar;
}

// Converts by the rate and then rounds to a price customary for the currency. A reference price of
// 4.99 stays 4.99 in EUR, while in JPY it makes 748.5 and so 750, and in VND 124750 and so 125000.
StoreProduct Priced(const StoreProductDefinition& definition, const Currency& currency) {
  const double exact = definition.referencePrice * currency.perDollar;
  double price = std::round(exact * 100) / 100;
  if (currency.step > 0) {
    price = std::ceil(exact / currency.step) * currency.step;
  } else if (currency.perDollar != 1) {
    // Goes up to a whole unit and takes off a hundredth: 4.99 dollars are 6.7365 CAD, then 7, then
    // 6.99. Subtracting in hundredths before the division gives the double nearest to 6.99.
    price = (std::ceil(exact) * 100 - 1) / 100;
  }
  return {.storeSpecificId = definition.storeSpecificId,
          .localizedPrice = price,
          .isoCurrencyCode = std::string(currency.code),
          .id = definition.id,
          .localizedPriceString = fmt::format(fmt::runtime(currency.pattern), price)};
}

/// "coin_pack_1" reads "Coin pack 1".
std::string TitleOf(std::string id) {
  std::ranges::replace(id, '_', ' ');
  if (!id.empty()) id.front() = static_cast<char>(std::toupper(id.front()));
  return id;
}

// The values are indexes into the choices of PurchaseSheet, so the two must keep the same order.
enum Choice : size_t { kBuy, kPayLater, kDecline };

SystemSheet PurchaseSheet(const StoreProduct& product) {
  return {.name = "purchase_sheet",
          .title = fmt::format("{} - {}", TitleOf(product.id), product.localizedPriceString),
          .subtitle = "A test purchase: nothing is charged",
          .choices = {{"buy", "Buy", "Pay " + product.localizedPriceString + " with the test card"},
                      {"pay_later", "Pay later", "Approved in a little while"},
                      {"decline", "Declined card", "The payment fails"}}};
}

}  // namespace

// The device's id is part of the collection's name, so that devices on one back end do not see
// each other's orders.
LocalStore::LocalStore(LocalBackend& backend, const OutsideWorld& world, const std::string& deviceId,
                       std::string country)
    : _backend(backend), _world(world), _collection("store_orders_" + deviceId), _country(std::move(country)) {}

Task<> LocalStore::Connect() { return _backend.Reach(OutsideService::Store); }

Task<std::vector<StoreProduct>> LocalStore::FetchProducts(std::vector<StoreProductDefinition> definitions) {
  co_await Connect();
  std::vector<StoreProduct> products;
  for (const StoreProductDefinition& definition : definitions) {
    // A definition without a store id or a positive price is left out, and the others are still
    // returned.
    if (!definition.storeSpecificId.empty() && definition.referencePrice > 0)
      products.push_back(Priced(definition, CurrencyOf(_country)));
  }
  co_return products;
}

Task<std::vector<StoreOrder>> LocalStore::FetchPurchases() {
  co_await Connect();
  // A fetch approves the deferred orders without waiting out their approval time; Pay notices this
  // and then does not report them itself. OrdersIn returns copies, so the documents may change
  // during the loop.
  for (const StoreOrder& order : OrdersIn(OrderState::Deferred)) Put(order, OrderState::Pending);
  co_return PendingOrders();
}

Task<> LocalStore::RestoreTransactions() {
  // Also repeats orders that were reported before but have not been confirmed.
  for (const StoreOrder& order : co_await FetchPurchases()) OnPurchasePending.Emit(order);
}

std::vector<StoreOrder> LocalStore::PendingOrders() const { return OrdersIn(OrderState::Pending); }

bool LocalStore::Confirm(const StoreOrder& order) {
  // Only an order still stored as pending can be confirmed, so a second confirmation returns
  // false.
  if (!std::ranges::count(PendingOrders(), order.orderId, &StoreOrder::orderId)) return false;
  try {
    Put(order, OrderState::Confirmed);
  } catch (const ServiceError&) {
    return false;  // it stays pending, to be confirmed later
  }
  return true;
}

Task<> LocalStore::RunPurchase(StoreProduct product) {
  using enum PurchaseFailureReason;
  // Lets Purchase return before any outcome is emitted.
  co_await NextFrame();
  // The flag covers only the time the sheet is open: a new purchase may begin while an earlier one
  // is still being paid or approved.
  if (_isSheetOpen) co_return OnPurchaseFailed.Emit(product, ExistingPurchasePending);
  if (!IsReachable()) co_return OnPurchaseFailed.Emit(product, PurchasingUnavailable);

  _isSheetOpen = true;
  const std::optional<size_t> choice = co_await ShowSystemSheet(PurchaseSheet(product));
  _isSheetOpen = false;

  if (!choice) co_return OnPurchaseFailed.Emit(product, UserCancelled);
  // The store may have become unreachable while the user was choosing, so it is asked again before
  // an order is made.
  if (!IsReachable()) co_return OnPurchaseFailed.Emit(product, PurchasingUnavailable);
  if (*choice == kDecline) co_return OnPurchaseFailed.Emit(product, PaymentDeclined);
  co_await Pay(product, *choice == kPayLater);
}

Task<> LocalStore::Pay(StoreProduct product, bool deferred) {
  // Orders are never deleted here, so the count plus one is a new number: after two orders comes
  // ORDER-000003. Nothing is awaited between the count and the write, so that two running
  // purchases do not get the same one.
  const size_t number = _backend.Documents().List(_collection).size() + 1;
  const StoreOrder order{.product = product,
                         .transactionId = fmt::format("{}.{}", _collection, number),
                         .orderId = fmt::format("ORDER-{:06}", number)};
  // An order that the store cannot keep is not taken: nothing is charged.
  if (deferred) {
    if (!TryPut(order, OrderState::Deferred)) co_return;
    OnPurchaseDeferred.Emit(order);
    co_await DelayReal(kApprovalSeconds);
    // A fetch may have settled it meanwhile.
    if (!std::ranges::count(OrdersIn(OrderState::Deferred), order.orderId, &StoreOrder::orderId)) co_return;
  }
  if (!TryPut(order, OrderState::Pending)) co_return;
  // The order is already stored by now, so a run that ends during these waits leaves it for the
  // next fetch.
  co_await DelayReal(kPaymentSeconds);
  // From here on an outage only delays the report; it no longer fails the purchase.
  co_await WaitUntil([this] { return IsReachable(); });
  OnPurchasePending.Emit(order);
}

bool LocalStore::IsReachable() const { return _world.IsAvailable(OutsideService::Store); }

std::vector<StoreOrder> LocalStore::OrdersIn(OrderState state) const {
  std::vector<StoreOrder> orders;
  for (const auto& [orderId, stored] : _backend.Documents().List(_collection)) {
    // States are stored as numbers, so reordering the enumerators of OrderState would change the
    // meaning of orders already kept.
    if (stored["state"].AsInt() != static_cast<int>(state)) continue;
    orders.push_back({.product = {.storeSpecificId = stored["storeSpecificId"].AsText(),
                                  .localizedPrice = stored["price"].AsDouble(),
                                  .isoCurrencyCode = stored["currency"].AsText(),
                                  .id = stored["productId"].AsText(),
                                  .localizedPriceString = stored["priceText"].AsText()},
                      .transactionId = stored["transactionId"].AsText(),
                      .orderId = orderId});
  }
  return orders;
}

bool LocalStore::TryPut(const StoreOrder& order, OrderState state) try {
  Put(order, state);
  return true;
} catch (const ServiceError&) {
  OnPurchaseFailed.Emit(order.product, PurchaseFailureReason::PurchasingUnavailable);
  return false;
}

// Writes the whole order under its id, so a change of state replaces the document instead of
// adding one, which also keeps the count in Pay right. The field names must match those that
// OrdersIn reads.
void LocalStore::Put(const StoreOrder& order, OrderState state) {
  _backend.Documents().Put(_collection, order.orderId,
                           Value::Object({{"state", static_cast<int>(state)},
                                          {"transactionId", order.transactionId},
                                          {"productId", order.product.id},
                                          {"storeSpecificId", order.product.storeSpecificId},
                                          {"price", order.product.localizedPrice},
                                          {"currency", order.product.isoCurrencyCode},
                                          {"priceText", order.product.localizedPriceString}}));
}

}  // namespace zv
