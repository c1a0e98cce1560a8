#include "commerce/purchases/iap_manager.h"

#include "analytics/tracking/tracking_data_repository.h"
#include "commerce/shop/shop_test.h"
#include "platform/local/local_store.h"
#include "platform/platform.h"
#include "playerdata/context/player_data_context.h"

namespace zv {
namespace {

using enum GameProductId;

class Purchases : public ShopTest {
 protected:
  void OpenCoinPacks() {
    Open(ModalType::modal_mini_shop);
    Drive("scroll modal_mini_shop/coin_pack_1");
  }
  static Store& TheStore() { return Platform::Get().GetStore(); }

  const std::string kBuy = "modal_mini_shop/coin_pack_1/purchase";
};

TEST_F(Purchases, ACoinPackBoughtTwiceIsGrantedTwiceAndAFailedOneNever) {
  EnterLobby();
  OpenCoinPacks();
  const int before = CoinsHeld();
  Order(kBuy, "cancel");
  Order(kBuy, "decline");
  EXPECT_EQ(CoinsHeld(), before);

  Buy(kBuy);
  Buy(kBuy);
  EXPECT_EQ(CoinsHeld(), before + 2000);
  EXPECT_EQ(Shop().GetNumberBought(coin_pack_1), 2);
  EXPECT_EQ(PlayerDataContext::TrackingData().GetIapCount(), 2);
  EXPECT_NEAR(PlayerDataContext::TrackingData().TotalIAPRevenue(), 3.98, 0.001);
  EXPECT_TRUE(TheStore().PendingOrders().empty());
  EXPECT_EQ(EventParams("analytics", "purchase_click").size(), 4u);
}

TEST_F(Purchases, ADeferredOrderIsGrantedOnceWhenItIsApproved) {
  EnterLobby();
  OpenCoinPacks();
  Order(kBuy, "pay_later");
  EXPECT_FALSE(Shop().HasBought(coin_pack_1));
  RunFor(LocalStore::kApprovalSeconds);
  IAPManager::RestorePurchases();
  RunFor(1);
  EXPECT_EQ(Shop().GetNumberBought(coin_pack_1), 1);
}

TEST_F(Purchases, WithoutTheStorePricesFallBackAndATapTriesAgain) {
  Drive("fail store on");
  EnterLobby();
  OpenCoinPacks();
  Drive(fmt::format("expect {0}/price 1.99$\n tap {0}\n until toast/message\n wait 1", kBuy));
  EXPECT_FALSE(Shown("purchase_sheet"));

  Drive("fail store off\n wait 3");
  IAPManager::PurchasePack(coin_pack_1, ProductPosition::shop);
  IAPManager::PurchasePack(coin_pack_2, ProductPosition::shop);
  Drive("until purchase_sheet\n tap purchase_sheet/buy");
  DismissRewards();
  Drive(fmt::format("expect {}/price {}", kBuy, IAPManager::FindProduct("coin_pack_1")->localizedPriceString));
  EXPECT_TRUE(Shop().HasBought(coin_pack_1));
  EXPECT_EQ(EventParams("analytics", "purchase_click").size(), 2u);

  Drive(fmt::format("wait 3\n offline on\n tap {}\n until toast/message", kBuy));
  EXPECT_FALSE(Shown("purchase_sheet"));
}

TEST_F(Purchases, TheRemoteCatalogueIsMergedAndAGiftCountsAsAPurchase) {
  SetRemoteConfig("iap_products_remote_config",
                  R"({"products": [{"gameProductId": 5, "googlePlayId": "cheap", "googlePlayPrice": 0.49}]})");
  EnterLobby();
  for (const GameProductId id : EnumValues<GameProductId>())
    EXPECT_EQ(IAPManager::FindProduct(NameOf(id)) != nullptr, id != none) << NameOf(id);
  EXPECT_EQ(IAPManager::FindProduct("coin_pack_1")->storeSpecificId, "cheap");

  IAPManager::GiftCodeIAPPack("coin_pack_9");
  IAPManager::GiftCodeIAPPack("coin_pack_1");
  EXPECT_FALSE(Shop().HasBought(remove_ad));
  EXPECT_EQ(PlayerDataContext::TrackingData().GetIapCount(), 1);
  EXPECT_NEAR(PlayerDataContext::TrackingData().TotalIAPRevenue(), 0.49, 0.001);
}

}  // namespace
}  // namespace zv
