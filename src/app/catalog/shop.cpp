/*
 * Registers the in-app product data under the key that its type declares, then the four shop offer
 * modals, each chosen by its ModalType value alone and given no content here.
 */
#include "app/catalog/catalog.h"
#include "commerce/purchases/iap_products_data.h"
#include "commerce/shop/offers/modal_black_friday.h"
#include "commerce/shop/offers/modal_halloween_offer.h"
#include "commerce/shop/offers/modal_remove_ads.h"
#include "commerce/shop/offers/modal_starter_pack.h"
#include "engine/assets/data_asset.h"
#include "engine/assets/template.h"
#include "ui/service/view_types.h"

namespace zv {

void RegisterShop() {
  AddData<IAPProductsData>(std::string(IAPProductsData::kAssetKey));

  RegisterView<ModalType::modal_black_friday>();
  RegisterView<ModalType::modal_halloween_offer>();
  RegisterView<ModalType::modal_remove_ads>();
  RegisterView<ModalType::modal_starter_pack>();
}

}  // namespace zv
