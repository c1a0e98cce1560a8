#include "commerce/purchases/iap_manager.h"

namespace zv {

// TODO(commerce): connect to the store, and add the purchases.
Task<bool> IAPManager::InitAsync() { co_return true; }
void IAPManager::GiftCodeIAPPack(std::string_view) {}

}  // namespace zv
