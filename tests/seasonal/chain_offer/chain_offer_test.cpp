/*
 * Plays short offers through the lobby's modal and checks what each step pays, which steps can
 * still be taken and when the offer comes back. Each test starts with Open, which sets the steps
 * as remote config, enters the lobby and leaves the offer's modal open. Take and Buy then act on
 * the cards by zero-based step, while TryProcessPurchase hands an order straight to the service.
 * Coin checks are relative to the balance that Open records, so they hold whatever the player
 * starts with.
 */
#include "campaign/money/money_service.h"
#include "core/messenger/world_messenger.h"
#include "core/scene/open_lobby_message.h"
#include "engine/serial/json.h"
#include "playerdata/services/player_service.h"
#include "seasonal/chain_offer/chain_offer_service.h"
#include "support/lobby_test.h"

namespace zv {
namespace {

constexpr int kLevel = 11;
constexpr int kSeasonSeconds = 1000;
constexpr int kPauseSeconds = 500;

ChainOfferStepCsv Free(int coins) { return {.resourceItems = {{ResourceType::money, 0, coins}}}; }

ChainOfferStepCsv Paid(GameProductId product, ResourceItemCsv reward) {
  return {.priceType = ChainOfferPriceType::iap, .gameProductId = product, .resourceItems = {reward}};
}

class ChainOfferTest : public LobbyTest {
 protected:
  /// Ends in the offer's modal, opened from its button.
  void Open(std::vector<ChainOfferStepCsv> steps) {
    ChainOfferRemoteData config;
    config.commonConfigData = {kLevel, kSeasonSeconds, kPauseSeconds};
    config.steps = std::move(steps);
    SetRemoteConfig("chain_offer_remote_config", ToJson(config));
    EnterHome(kLevel);
    EXPECT_EQ(std::ranges::count(DismissPopups(), "modal_chain_offer"), 1);
    // Read once the popups are gone and before any step is taken, so that CoinsGained holds only
    // what came after the offer was opened.
    _openingCoins = MoneyService::GetMoney(MoneyType::coin);
    TapButton();
  }

  void TapButton() { Drive("tap sheet_adventure/chain_offer\n until modal_chain_offer\n wait 1"); }
  void Take(int step) { Drive(fmt::format("tap step_{}/buy\n wait 1.5", step)); }
  void Buy(int step) {
    Drive(fmt::format("tap step_{}/buy\n until purchase_sheet\n tap purchase_sheet/buy\n wait 3", step));
  }

  // Moving the clock alone does not open the next season; the offer reacts to the lobby message.
  // Zero seconds therefore still has an effect, as a plain return to the lobby.
  void ReturnAfter(int seconds) {
    Drive(fmt::format("clock +{}\n wait 2", seconds));
    WorldMessenger::Pub<OpenLobbyMessage>();
    RunFor(1);
  }

  int CoinsGained() const { return MoneyService::GetMoney(MoneyType::coin) - _openingCoins; }
  static ChainOfferService& Offer() { return PlayerService::ChainOfferService(); }

 private:
  int _openingCoins = 0;
};

TEST_F(ChainOfferTest, SellsInOrderResumesNextSeasonAndNeverReturns) {
  Open({Free(1), Paid(GameProductId::chain_offer_1, {ResourceType::money, 0, 20}), Free(300)});
  EXPECT_FALSE(Offer().CanBuyStep(2));
  Take(0);
  Buy(1);
  EXPECT_EQ(CoinsGained(), 21);
  EXPECT_FALSE(Shown("wood_connector"));

  // The season ends under the open modal, which must close by itself. The rewards modal then shows
  // 1 + 20 = 21, coins that were paid already, so nothing is added to the balance here.
  Drive(
      fmt::format("clock +{}\n gone modal_chain_offer\n until modal_show_rewards\n wait 2\n"
                  "expect modal_show_rewards/value 21",
                  kSeasonSeconds));
  DismissPopups();
  ReturnAfter(0);
  EXPECT_FALSE(Shown("sheet_adventure/chain_offer"));
  Drive(fmt::format("clock +{}\n wait 2", kPauseSeconds));
  EXPECT_FALSE(Offer().IsOpenEvent());
  ReturnAfter(0);
  EXPECT_TRUE(Offer().CanShowPopup());

  TapButton();
  // The new season goes on at step 2 instead of step 0, and 21 + 300 makes the 321 below.
  Take(2);
  Drive("gone modal_chain_offer 1");
  EXPECT_EQ(CoinsGained(), 321);
  DismissPopups();
  ReturnAfter(kSeasonSeconds + kPauseSeconds);
  EXPECT_FALSE(Offer().CanShowPopup());
  EXPECT_FALSE(Shown("sheet_adventure/chain_offer"));
}

TEST_F(ChainOfferTest, TakesOnlyOrdersOfItsPaidStepsAndEachOnce) {
  // A free step that also names a product: an order for that product must not count as buying the
  // step.
  ChainOfferStepCsv freeWithProduct = Free(1);
  freeWithProduct.gameProductId = GameProductId::remove_ad;
  Open({freeWithProduct, Paid(GameProductId::chain_offer_1, {ResourceType::money, 0, 20}), Free(300)});
  EXPECT_FALSE(Offer().TryProcessPurchase(GameProductId::remove_ad));
  EXPECT_FALSE(Offer().TryProcessPurchase(GameProductId::none));

  EXPECT_TRUE(Offer().TryProcessPurchase(GameProductId::chain_offer_1));
  // A repeated order is accepted but pays nothing more. The gain is 20 and not 21, because the
  // free step 0 is passed over without paying its coin.
  EXPECT_TRUE(Offer().TryProcessPurchase(GameProductId::chain_offer_1));
  EXPECT_EQ(CoinsGained(), 20);
  RunFor(2);
  EXPECT_FALSE(Shown("step_0"));
  EXPECT_TRUE(Offer().CanBuyStep(2));
}

TEST_F(ChainOfferTest, ALateOrderTakesTheCardsOfTheStepsItPassedAlong) {
  Open({Free(1), Free(2), Paid(GameProductId::chain_offer_1, {ResourceType::money, 0, 20}), Free(300)});
  ASSERT_TRUE(Offer().TryProcessPurchase(GameProductId::chain_offer_1));
  RunFor(2);
  // Steps 0 and 1 can no longer be taken, so their cards go with the bought one.
  for (const char* gone : {"step_0", "step_1", "step_2"}) EXPECT_FALSE(Shown(gone)) << gone;
  EXPECT_TRUE(Shown("step_3/buy"));
  EXPECT_TRUE(Offer().CanBuyStep(3));
}

TEST_F(ChainOfferTest, RemovingAdsForGoodDropsTheOtherStepsThatWould) {
  const ResourceItemCsv noAds{ResourceType::remove_ad, 0, -1};
  // Both paid steps hold the same item, so buying the first drops the last, and the offer is
  // complete after two of its three steps.
  Open({Paid(GameProductId::chain_offer_1, noAds), Free(1), Paid(GameProductId::chain_offer_2, noAds)});
  Buy(0);
  EXPECT_FALSE(Shown("step_2"));
  Take(1);
  EXPECT_TRUE(Offer().IsCompleted());
  EXPECT_FALSE(Shown("modal_chain_offer"));
}

}  // namespace

}  // namespace zv
