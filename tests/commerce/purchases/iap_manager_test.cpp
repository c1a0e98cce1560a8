/*
 * Purchases are driven through the real lobby: a test taps a price button, picks an answer on the
 * store's sheet, and then compares coins, bought counts and tracking totals. An order passes
 * through two separate steps, the grant to the player and the confirmation to the store, and stays
 * among the pending orders between them. Several tests stop in that gap, by a gift, a full disk or
 * a restart, to show that the pack is granted exactly once. The catalogue test needs no game and
 * works on the product tables alone.
 */
#include "commerce/purchases/iap_manager.h"

#include "analytics/tracking/tracking_data_repository.h"
#include "commerce/purchases/iap_products_data.h"
#include "commerce/shop/modal_minishop.h"
#include "commerce/shop/shop_test.h"
#include "engine/ui/text.h"
#include "platform/local/document_store.h"
#include "platform/local/local_store.h"
#include "platform/platform.h"
#include "playerdata/context/player_data_context.h"
#include "support/engine_test.h"
#include "support/refusing_disk.h"
#include "ui/account/device_save_watch.h"

namespace zv {
namespace {

using enum GameProductId;

// Adds the path to the coin packs and a view of the store's pending orders to the shop fixture,
// whose Order, Buy and DismissRewards do the tapping.
class Purchases : public ShopTest {
 protected:
  void OpenCoinPacks() {
    Open<ModalType::modal_mini_shop>();
    Drive("scroll modal_mini_shop/coin_pack_1");
  }
  static Store& TheStore() { return Platform::Get().GetStore(); }

  // Unlike DismissRewards, which first waits for a rewards modal to come, this returns at once
  // when none is shown, and it closes as many as there are.
  void DismissAllRewards() {
    while (Shown("modal_show_rewards")) DismissRewards();
  }
  // An order leaves this list when it is confirmed, not when it is granted, so 1 can also mean
  // that the coins have already arrived.
  static size_t Unconfirmed() { return TheStore().PendingOrders().size(); }

  const std::string kBuy = "modal_mini_shop/coin_pack_1/purchase";
};

TEST_F(Purchases, ACoinPackBoughtTwiceIsGrantedTwiceAndAFailedOneNever) {
  EnterLobby();
  OpenCoinPacks();
  const int before = CoinsHeld();
  // Order and not Buy, because Buy goes on to wait for a rewards modal, which a refused purchase
  // does not bring.
  Order(kBuy, "cancel");
  Order(kBuy, "decline");
  EXPECT_EQ(CoinsHeld(), before);

  Buy(kBuy);
  Buy(kBuy);
  // The pack holds 1000 coins, so two purchases add 2000 and the two refused orders nothing.
  EXPECT_EQ(CoinsHeld(), before + 2000);
  EXPECT_EQ(Shop().GetNumberBought(coin_pack_1), 2);
  EXPECT_EQ(PlayerDataContext::TrackingData().GetIapCount(), 2);
  // Two orders at 1.99 make 3.98; the tolerance absorbs floating-point rounding.
  EXPECT_NEAR(PlayerDataContext::TrackingData().TotalIAPRevenue(), 3.98, 0.001);
  EXPECT_TRUE(TheStore().PendingOrders().empty());
  // The cancelled and the declined order count here as well: 2 refused + 2 bought = 4 clicks,
  // whatever the outcome.
  EXPECT_EQ(EventParams("analytics", "purchase_click").size(), 4u);
}

TEST_F(Purchases, ADeferredOrderIsGrantedOnceWhenItIsApproved) {
  EnterLobby();
  OpenCoinPacks();
  Order(kBuy, "pay_later");
  EXPECT_FALSE(Shop().HasBought(coin_pack_1));
  // The approval falls due in this time. The restore that follows may meet the same order again,
  // so a count of exactly 1 shows that it is not granted by both.
  RunFor(LocalStore::kApprovalSeconds);
  IAPManager::RestorePurchases();
  RunFor(1);
  EXPECT_EQ(Shop().GetNumberBought(coin_pack_1), 1);
}

TEST_F(Purchases, WithoutTheStorePricesFallBackAndATapTriesAgain) {
  Drive("fail store on");
  EnterLobby();
  OpenCoinPacks();
  // With the store failing, the button shows the fallback price, with the sign after the number,
  // and the tap ends in a toast instead of the sheet.
  Drive(fmt::format("expect {0}/price 1.99$\n tap {0}\n until toast/message\n wait 1", kBuy));
  EXPECT_FALSE(Shown("purchase_sheet"));

  Drive("fail store off\n wait 3");
  IAPManager::PurchasePack(coin_pack_1, ProductPosition::shop);
  // Asked for while the first purchase is still under way. The one sheet that is answered below
  // belongs to coin_pack_1.
  IAPManager::PurchasePack(coin_pack_2, ProductPosition::shop);
  Drive("until purchase_sheet\n tap purchase_sheet/buy");
  DismissRewards();
  // Once the store has answered, its own localized price takes the place of the fallback on the
  // same button.
  Drive(fmt::format("expect {}/price {}", kBuy, IAPManager::FindProduct("coin_pack_1")->localizedPriceString));
  EXPECT_TRUE(Shop().HasBought(coin_pack_1));
  // The tap and the two direct calls make three attempts, yet two clicks are expected, so one of
  // the three goes unreported.
  EXPECT_EQ(EventParams("analytics", "purchase_click").size(), 2u);

  Drive(fmt::format("wait 3\n offline on\n tap {}\n until toast/message", kBuy));
  EXPECT_FALSE(Shown("purchase_sheet"));
}

TEST_F(Purchases, TheRemoteCatalogueIsMergedAndAGiftCountsAsAPurchase) {
  SetRemoteConfig("iap_products_remote_config",
                  R"({"products": [{"gameProductId": 5, "googlePlayId": "cheap", "googlePlayPrice": 0.49}]})");
  EnterLobby();
  // The remote catalogue names a single product, so finding all the others shows that it is laid
  // over the packaged rows and does not replace them.
  for (const GameProductId id : EnumValues<GameProductId>())
    EXPECT_EQ(IAPManager::FindProduct(NameOf(id)) != nullptr, id != none) << NameOf(id);
  EXPECT_EQ(IAPManager::FindProduct("coin_pack_1")->storeSpecificId, "cheap");

  // No product has this name. A failed lookup leaves a zeroed row, and zero is the id of
  // remove_ad, so the check below makes sure that an unknown gift does not grant that pack.
  IAPManager::GiftCodeIAPPack("coin_pack_9");
  IAPManager::GiftCodeIAPPack("coin_pack_1");
  EXPECT_FALSE(Shop().HasBought(remove_ad));
  EXPECT_EQ(PlayerDataContext::TrackingData().GetIapCount(), 1);
  // The gift is booked at the remote price of 0.49, not at the packaged one.
  EXPECT_NEAR(PlayerDataContext::TrackingData().TotalIAPRevenue(), 0.49, 0.001);
}

// A gift of a pack confirms no paid order of that pack before the order is granted, so that none is lost or doubled.
TEST_F(Purchases, AGiftAndAPaidOrderOfOnePackAreGrantedOnceEachInEitherOrder) {
  EnterLobby();
  OpenCoinPacks();
  const int before = CoinsHeld();

  // The gift comes while the paid order waits for its report: the order stays in the store until it is granted.
  Drive(fmt::format("tap {}\n until purchase_sheet\n tap purchase_sheet/buy", kBuy));
  ASSERT_EQ(Unconfirmed(), 1u);
  IAPManager::GiftCodeIAPPack("coin_pack_1");
  EXPECT_EQ(Unconfirmed(), 1u);
  RunFor(2);
  EXPECT_EQ(Unconfirmed(), 0u);
  // 1000 coins from the gift and 1000 from the paid order.
  EXPECT_EQ(CoinsHeld(), before + 2000);
  DismissAllRewards();

  // The paid order is granted first and its confirmation waits for the disk: the gift grants only itself.
  Drive(fmt::format("tap {}\n until purchase_sheet\n tap purchase_sheet/buy", kBuy));
  {
    // Saves fail as long as this object lives. The block ends before the retry is awaited, so that
    // the retry can succeed.
    const RefusingDisk full;
    RunFor(2);
    // The grant reaches the player in memory even though it cannot be saved; only the confirmation
    // is held back.
    EXPECT_EQ(CoinsHeld(), before + 3000);
    ASSERT_EQ(Unconfirmed(), 1u);
    IAPManager::GiftCodeIAPPack("coin_pack_1");
    EXPECT_EQ(CoinsHeld(), before + 4000);
    EXPECT_EQ(Unconfirmed(), 1u);
  }
  // One second past the retry interval, so that the retry has surely run.
  RunFor(DeviceSaveWatch::kRetrySeconds + 1);
  EXPECT_EQ(Unconfirmed(), 0u);
  EXPECT_EQ(CoinsHeld(), before + 4000);
  // Two gifts and two paid orders.
  EXPECT_EQ(PlayerDataContext::TrackingData().GetIapCount(), 4);
}

TEST(ProductCatalogue, ARepeatedIdKeepsItsFirstRowAndANameWithoutOneFindsZeros) {
  const LogCapture log;
  // The second row leaves out its price, and the third repeats the id of the first under another
  // store id.
  IAPProductsData packaged{.rows = {{coin_pack_1, "one", 0.99f}, {coin_pack_2, "two"}, {coin_pack_1, "again"}}};
  packaged.ConvertData();
  EXPECT_EQ(log.Count("[CSV IAP] Duplicate Game Product Id=coin_pack_1"), 1);
  EXPECT_EQ(packaged.ToRemoteData().products.size(), 2u);

  const IAPProductsRemoteData table({{coin_pack_2, "two"}, {coin_pack_1, "one"}, {coin_pack_2, "later"}});
  IAPProductCsv row;
  ASSERT_TRUE(table.TryGetProductData("coin_pack_2", row));
  EXPECT_EQ(row.googlePlayId, "two");
  EXPECT_EQ(log.Count("[IAP Remote] Duplicate Game Product Id=coin_pack_2"), 1);
  // "later" stood only in the dropped row, so a lookup by store id must not find it either.
  EXPECT_EQ(table.GetGameProductID("later"), "");
  EXPECT_EQ(table.GetAllProducts().size(), 2u);

  // The first name is no product id at all, the second is an id without a row in this table; both
  // miss in the same way.
  for (const char* name : {"coin_pack_9", "black_friday"}) {
    EXPECT_FALSE(table.TryGetProductData(name, row)) << name;
    // The row still held coin_pack_2 from the lookup above, so this shows that a miss overwrites
    // it. Zero reads as remove_ad, which is why callers must look at the returned bool and not at
    // the id.
    EXPECT_EQ(row.gameProductId, remove_ad);
    EXPECT_EQ(row.googlePlayId, "");
    EXPECT_EQ(row.googlePlayPrice, 0);
  }
  EXPECT_EQ(log.Count("[IAP Remote] Duplicate"), 1) << "the table is made once";
}

TEST_F(Purchases, AnOrderIsConfirmedOnlyOnceItsGrantIsOnTheDisk) {
  EnterLobby();
  OpenCoinPacks();
  const int before = CoinsHeld();
  Drive(fmt::format("tap {}\n until purchase_sheet\n tap purchase_sheet/buy", kBuy));
  ASSERT_EQ(TheStore().PendingOrders().size(), 1u);
  {
    const RefusingDisk full;
    // The player is told once the rewards, which would cover the toast, have gone.
    DismissRewards();
    Drive("until activity_toast/message 10");
    EXPECT_EQ(Shown("activity_toast/message")->Get<Text>()->PlainText(),
              "Your phone's storage is full. Keep playing: your progress is kept and saved once there is room.");
    EXPECT_EQ(CoinsHeld(), before + 1000);
    EXPECT_EQ(TheStore().PendingOrders().size(), 1u);
  }
  // The retry writes the grant, and the order is confirmed then, without another change.
  RunFor(DeviceSaveWatch::kRetrySeconds + 1);
  EXPECT_TRUE(TheStore().PendingOrders().empty());
  EXPECT_TRUE(Platform::Get().Prefs().CanSave());
  // A second Preferences object reads the file afresh, so the comparison is between the disk and
  // the memory of the running game.
  EXPECT_EQ(Preferences(DataDir() / "device.db").GetString("player_money"), Prefs().GetString("player_money"));
}

/// Orders that a killed run left unconfirmed: one had been granted and saved, the other not yet.
TEST_F(Purchases, AnOrderLeftUnconfirmedIsGrantedAtStartUnlessItWasAlready) {
  // The same word ends the name of the collection store_orders_kept below, so the two must be
  // changed together.
  Prefs().SetString("device_unique_id", "kept");
  // The list of granted orders is kept as MessagePack in base64. It names the first order only,
  // which makes the second the one still owed.
  Prefs().SetString("iap_granted_orders_mp", ToBase64(ToMessagePack(std::vector<std::string>{"ORDER-000001"})));
  Prefs().Save();
  std::filesystem::create_directories(DataDir() / "backend");
  {
    // The inner block closes this database before the game starts and opens its own.
    DocumentStore backend(DataDir() / "backend" / "backend.db");
    for (const char* id : {"ORDER-000001", "ORDER-000002"}) {
      backend.Put("store_orders_kept", id,
                  Value::Object({{"state", 1},
                                 {"transactionId", std::string("t.") + id},
                                 {"productId", "coin_pack_1"},
                                 {"storeSpecificId", "com.zizovaza.coin_pack_1"},
                                 {"price", 1.99},
                                 {"currency", "USD"},
                                 {"priceText", "$1.99"}}));
    }
  }
  EnterLobby();
  RunFor(3);
  EXPECT_TRUE(TheStore().PendingOrders().empty());
  // Both orders leave the pending list, but only ORDER-000002 is granted, hence 1 and not 2.
  EXPECT_EQ(Shop().GetNumberBought(coin_pack_1), 1);
  EXPECT_EQ(PlayerDataContext::TrackingData().GetIapCount(), 1);
}

}  // namespace
}  // namespace zv
