#include "commerce/shop/shop_service.h"

#include "commerce/shop/offers/modal_halloween_offer.h"
#include "commerce/shop/shop_unlock_feature_service.h"

namespace zv {

// TODO(commerce): the services themselves.
Task<> ShopService::Initialize() { return BaseService::Initialize(); }
void ShopService::UpdateRealTime(float) {}
Task<> ShopUnlockFeatureService::Initialize() { return BaseService::Initialize(); }
bool ShopUnlockFeatureService::CanShowButton(GameProductId) { return false; }
bool ShopUnlockFeatureService::TryConsumePopup(GameProductId) { return false; }
bool ModalHalloweenOffer::CanOpen() { return false; }

}  // namespace zv
