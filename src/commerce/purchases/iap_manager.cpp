#include "commerce/purchases/iap_manager.h"

#include <algorithm>
#include <set>

#include "analytics/attribution/apps_flyer_service.h"
#include "analytics/firebase_tracker.h"
#include "analytics/tracking/tracking_service.h"
#include "commerce/purchases/iap_products_data.h"
#include "commerce/shop/shop_service.h"
#include "core/assets/asset_service.h"
#include "core/log/log_helper.h"
#include "core/messenger/world_messenger.h"
#include "core/network/internet_checker.h"
#include "engine/base/process_state.h"
#include "engine/serial/message_pack.h"
#include "platform/outside_world.h"
#include "platform/platform.h"
#include "platform/preferences.h"
#include "platform/store/store.h"
#include "playerdata/cloud/store_data_service.h"
#include "playerdata/services/player_service.h"
#include "seasonal/chain_offer/chain_offer_service.h"
#include "seasonal/season_pass/battle_pass_service.h"
#include "ui/localization/localize_service.h"
#include "ui/service/ui_service.h"

namespace zv {
namespace {

constexpr LogCategory kLog{"IAP"};

/// The orders that have been granted while the store may still hold them as unconfirmed.
constexpr std::string_view kGrantedOrdersKey = "iap_granted_orders_mp";

struct State {
  std::optional<IAPProductsRemoteData> productConfigs;
  /// Empty until the store is ready.
  std::vector<StoreProduct> products;
  IAPManager::Callback onComplete;
  bool isInitializing = false;
  bool servicesCreated = false;
  bool existingPurchasesFetched = false;
  bool isPreparingPurchase = false;
  bool canGrant = false;
  std::vector<StoreOrder> heldOrders;
  /// A store may report one order twice: when it is paid, and among the existing ones.
  std::set<std::string> reportedTransactions;
  /// Saved with the grant itself, so that an order whose confirmation a killed run never sent is not granted twice.
  std::optional<std::set<std::string>> grantedOrders;
};

const Owned<State> s_state;

Store& TheStore() { return Platform::Get().GetStore(); }
Preferences& Prefs() { return Platform::Get().Prefs(); }

// Which orders have been granted, by the store's order id.

std::string KeyOf(const StoreOrder& order) { return order.orderId.empty() ? order.transactionId : order.orderId; }

std::set<std::string>& GrantedOrders() {
  if (s_state->grantedOrders) return *s_state->grantedOrders;
  s_state->grantedOrders.emplace();
  if (const std::string stored = Prefs().GetString(kGrantedOrdersKey); !stored.empty()) {
    try {
      for (std::string& key : FromMessagePack<std::vector<std::string>>(FromBase64(stored)))
        s_state->grantedOrders->insert(std::move(key));
    } catch (const std::exception& error) {
      LogHelper::LogErrorFormat(kLog, "The granted orders do not read: {}", error.what());
    }
  }
  return *s_state->grantedOrders;
}

bool IsGranted(const StoreOrder& order) { return GrantedOrders().contains(KeyOf(order)); }

void StoreGrantedOrders() {
  const std::vector<std::string> keys(GrantedOrders().begin(), GrantedOrders().end());
  Prefs().SetString(kGrantedOrdersKey, ToBase64(ToMessagePack(keys)));
}

/// Only the orders that the store still holds unconfirmed need to be remembered.
void ForgetSettledOrders(const std::vector<StoreOrder>& pending) {
  std::set<std::string> keep;
  for (const StoreOrder& order : pending) {
    if (IsGranted(order)) keep.insert(KeyOf(order));
  }
  if (keep.size() == GrantedOrders().size()) return;
  GrantedOrders() = std::move(keep);
  StoreGrantedOrders();
  Prefs().Save();
}

std::optional<IAPProductCsv> FindRow(std::string_view productId) {
  IAPProductCsv row;
  if (!s_state->productConfigs || !s_state->productConfigs->TryGetProductData(productId, row)) return std::nullopt;
  return row;
}

/// The developer's lines on each outcome of an order. They change nothing.
struct IAPLogger {
  static void Paid(const StoreOrder& order) {
    LogHelper::LogFormat(kLog, "Order {} of {} is paid", order.transactionId, order.product.id);
  }
  static void GrantedAlready(const StoreOrder& order) {
    LogHelper::LogFormat(kLog, "Order {} of {} was granted already", order.transactionId, order.product.id);
  }
  static void Confirmed(const StoreOrder& order, std::string_view productId, bool confirmed) {
    LogHelper::LogFormat(kLog, "Order {} of {} confirmed: {}", order.transactionId, productId, confirmed);
  }
  static void Failed(const StoreProduct& product, PurchaseFailureReason reason) {
    LogHelper::LogFormat(kLog, "The purchase of {} failed: {}", product.id, reason);
  }
  static void Deferred(const StoreOrder& order) {
    LogHelper::LogFormat(kLog, "Order {} of {} is deferred", order.transactionId, order.product.id);
  }
  static void Restored(bool success) { LogHelper::LogFormat(kLog, "Transactions restored: {}", success); }
};

void Complete(IAPOperationStatus status, const std::string& message, const StoreProduct* product) {
  if (const auto onComplete = std::exchange(s_state->onComplete, {})) onComplete(status, message, product);
}

// From a paid order to its grant.

/// Confirms the first unconfirmed order of that product's store id, once the product has been fetched and the order's
/// grant is on the disk: a confirmed order is gone from the store, so the grant must be kept first.
void ConfirmOrderOf(std::string_view productId) {
  const StoreProduct* product = IAPManager::FindProduct(productId);
  if (!product || !Prefs().CanSave()) return;
  for (const StoreOrder& order : TheStore().PendingOrders()) {
    if (order.product.storeSpecificId != product->storeSpecificId || !IsGranted(order)) continue;
    const bool confirmed = TheStore().Confirm(order);
    return IAPLogger::Confirmed(order, productId, confirmed);
  }
}

/// For the orders whose confirmation had to wait: for the products, or for a disk that refused their grant.
void ConfirmGrantedOrders() {
  if (!IAPManager::IsReady() || !Prefs().CanSave()) return;
  for (const StoreOrder& order : TheStore().PendingOrders()) {
    if (IsGranted(order)) ConfirmOrderOf(order.product.id);
  }
}

void OnPurchaseSuccessAction(const IAPProductCsv& row) {
  TrackingService::IncreaseIAP();
  TrackingService::AddIAPRevenue(row.googlePlayPrice);
  if (row.gameProductId == GameProductId::battle_pass_premium) {
    PlayerService::BattlePassService().OnPurchasePremiumPass();
  } else if (!PlayerService::ChainOfferService().TryProcessPurchase(row.gameProductId)) {
    PlayerService::ShopService().OnPurchaseBundle(row.gameProductId);
  }
}

/// Grants the product and then confirms its order. `order` is null for a gift. The grant and the memory of the order
/// reach the disk in one piece, so that a run killed at any moment has granted the order once or not at all.
void ProcessProduct(std::string_view productId, const StoreOrder* order) {
  {
    const Preferences::SaveTogether together(Prefs());
    if (order) {
      GrantedOrders().insert(KeyOf(*order));
      StoreGrantedOrders();
    }
    if (const std::optional<IAPProductCsv> row = FindRow(productId)) {
      OnPurchaseSuccessAction(*row);
      LogHelper::LogFormat("[IAP PROCESS] PURCHASE SUCCESS of GAME PRODUCT ID={}", productId);
    } else {
      LogHelper::LogErrorFormat("[IAP PROCESS] Not have data of GAME PRODUCT ID={}", productId);
    }
  }
  ConfirmOrderOf(productId);
  StoreDataService::Instance().ForceSaveAllPurchased();
}

void PurchaseSuccess(const StoreOrder& order) {
  if (IsGranted(order)) {
    // Granted by a run that ended before it could confirm the order.
    IAPLogger::GrantedAlready(order);
    return ConfirmOrderOf(order.product.id);
  }
  IAPLogger::Paid(order);
  AppsFlyerService::LogEventPurchase(order.product, order.transactionId, order.orderId);
  ProcessProduct(order.product.id, &order);
  Complete(IAPOperationStatus::Success, "Purchase Successful", &order.product);
}

/// Receives the store's events and hands them to the manager.
struct IAPCallBack {
  static void OnPurchasePending(const StoreOrder& order) {
    if (!s_state->reportedTransactions.insert(order.transactionId).second) return;
    if (s_state->canGrant) return PurchaseSuccess(order);
    s_state->heldOrders.push_back(order);
  }
  static void OnPurchaseFailed(const StoreProduct& product, PurchaseFailureReason reason) {
    IAPLogger::Failed(product, reason);
    Complete(IAPOperationStatus::Fail, "Error: " + NameOf(reason), nullptr);
  }
  static void OnPurchaseDeferred(const StoreOrder& order) { IAPLogger::Deferred(order); }
};

// Getting ready.

Task<> LoadCatalogue() {
  const auto packaged = co_await AssetService::LoadCsvAsync<IAPProductsData>();
  if (!packaged) throw std::runtime_error("the product catalogue is missing");
  s_state->productConfigs = packaged->Resolve();
}

/// The platform's store is the connection, the product service and the purchase service in one: its events go to the
/// callback receiver.
void CreateServices() {
  TheStore().OnPurchasePending.Connect(&IAPCallBack::OnPurchasePending);
  TheStore().OnPurchaseFailed.Connect(&IAPCallBack::OnPurchaseFailed);
  TheStore().OnPurchaseDeferred.Connect(&IAPCallBack::OnPurchaseDeferred);
  Prefs().OnSavedAgain.Connect(&ConfirmGrantedOrders);
  s_state->servicesCreated = true;
}

/// One consumable definition per catalogue row, under the store id that every platform shares.
std::vector<StoreProductDefinition> InitCatalog() {
  std::vector<StoreProductDefinition> definitions;
  for (const IAPProductCsv& row : s_state->productConfigs->GetAllProducts())
    definitions.push_back({NameOf(row.gameProductId), row.googlePlayId, row.googlePlayPrice});
  return definitions;
}

/// The first fetch that lists any product makes the store ready; later ones change nothing.
void OnProductsFetchResult(std::vector<StoreProduct> products) {
  if (products.empty() || IAPManager::IsReady()) return;
  s_state->products = std::move(products);
  ConfirmGrantedOrders();
  WorldMessenger::Pub<IAPReadyMessage>();
}

Task<> FetchProducts() { OnProductsFetchResult(co_await TheStore().FetchProducts(InitCatalog())); }

Task<> FetchExistingOrders() try {
  const std::vector<StoreOrder> orders = co_await TheStore().FetchPurchases();
  s_state->existingPurchasesFetched = true;
  ForgetSettledOrders(orders);
  for (const StoreOrder& order : orders) IAPCallBack::OnPurchasePending(order);
} catch (const ServiceError& error) {
  LogHelper::LogFormat(kLog, "The existing orders could not be fetched: {}", error.what());
}

Task<> ConnectAndFetchAsync() {
  co_await TheStore().Connect();
  const Task<> products = FetchProducts();
  if (!s_state->existingPurchasesFetched) FetchExistingOrders().Forget();
  co_await products;
}

Task<> Initialize() {
  if (!s_state->productConfigs) co_await LoadCatalogue();
  if (!s_state->servicesCreated) CreateServices();
  // After a time-out the fetch goes on, and may still make the store ready.
  const Task<> fetch = ConnectAndFetchAsync();
  co_await WaitUntilOrTimeout([&fetch] { return fetch.IsDone(); }, IAPManager::INIT_TIMEOUT_SECONDS);
  if (!fetch.IsDone()) throw ServiceError("the store did not answer in time");
  fetch.Result();
}

// From a tap to the store.

void LogPurchaseClick(GameProductId productId, ProductPosition position) {
  if (const std::optional<IAPProductCsv> row = FindRow(NameOf(productId))) {
    LogHelper::LogFormat("[IAP PURCHASE] Click GAME PRODUCT ID={}, GooglePlayId={}, AppleStoreId={}", productId,
                         row->googlePlayId, row->appleAppStoreId);
  } else {
    LogHelper::LogWarningFormat("[IAP PURCHASE] Click GAME PRODUCT ID={}, not found in product config", productId);
  }
  FirebaseTracker::LogPurchaseClick(productId, position);
  TrackingService::MarkClickedIAP();
}

/// False when the device is offline.
Task<bool> PrepareStore() {
  if (!co_await InternetChecker::QuickCheckInternet()) co_return false;
  if (!IAPManager::IsReady()) {
    co_await UIService::OpenLoadingActivityAsync();
    co_await IAPManager::InitAsync();
    co_await UIService::CloseLoadingActivityAsync();
  }
  co_return true;
}

Task<> PreparePurchase(GameProductId productId, IAPManager::Callback onComplete) {
  s_state->isPreparingPurchase = true;
  const Task<bool> isOnline = PrepareStore();
  co_await WaitUntil([&isOnline] { return isOnline.IsDone(); });
  s_state->isPreparingPurchase = false;
  if (!isOnline.Result()) co_return UIService::ShowToast(Localized("iap_no_internet"));

  const StoreProduct* product = IAPManager::FindProduct(NameOf(productId));
  if (!product) co_return UIService::ShowToast(Localized("iap_store_unavailable"));
  s_state->onComplete = std::move(onComplete);
  TheStore().Purchase(*product);
}

Task<> Restore() {
  bool success = true;
  try {
    co_await TheStore().RestoreTransactions();
  } catch (const ServiceError&) {
    success = false;
  }
  IAPLogger::Restored(success);
}

}  // namespace

Task<bool> IAPManager::InitAsync() {
  if (IsReady()) co_return true;
  if (s_state->isInitializing) {
    co_await WaitUntil([] { return !s_state->isInitializing; });
    co_return IsReady();
  }
  s_state->isInitializing = true;
  try {
    co_await Initialize();
  } catch (const std::exception& error) {
    LogHelper::LogErrorFormat("IAP failed to initialize with error: {}", error.what());
  }
  s_state->isInitializing = false;
  co_return IsReady();
}

bool IAPManager::IsReady() { return !s_state->products.empty(); }

void IAPManager::OnPlayerServicesReady() {
  s_state->canGrant = true;
  for (const StoreOrder& order : std::exchange(s_state->heldOrders, {})) {
    // One order that cannot be granted must stop neither the others nor the start of the game.
    try {
      PurchaseSuccess(order);
    } catch (const std::exception& error) {
      LogHelper::LogException(kLog.name, error);
    }
  }
}

void IAPManager::PurchasePack(GameProductId productId, ProductPosition position, Callback onComplete) {
  if (s_state->onComplete || s_state->isPreparingPurchase) return;
  LogPurchaseClick(productId, position);
  PreparePurchase(productId, std::move(onComplete)).Forget();
}

void IAPManager::GiftCodeIAPPack(std::string_view productId) {
  if (!productId.empty()) ProcessProduct(productId, nullptr);
}

void IAPManager::RestorePurchases() { Restore().Forget(); }

std::string IAPManager::GetLocalizedPriceString(GameProductId productId) {
  if (!IsReady()) {
    LogHelper::LogWarning("Not Initialized -> Call IAPManager.Instance.InitializeIAPManager() before anything else");
    InitAsync().Forget();
  }
  const std::string name = NameOf(productId);
  const std::optional<IAPProductCsv> row = FindRow(name);
  if (!row) return {};
  const StoreProduct* product = FindProduct(name);
  return product ? product->localizedPriceString : fmt::format("{0}$", row->googlePlayPrice);
}

const StoreProduct* IAPManager::FindProduct(std::string_view productId) {
  const auto product = std::ranges::find(s_state->products, productId, &StoreProduct::id);
  return product != s_state->products.end() ? &*product : nullptr;
}

}  // namespace zv
