// With ZIZOVAZA_GALLERY=/tmp/shop.png the gallery test also writes a screenshot of every view, next to that name.

#include "commerce/shop/shop_test.h"

#include <cstdlib>

#include "commerce/purchases/iap_manager.h"
#include "commerce/shop/mini_pack_controller.h"
#include "commerce/shop/modal_minishop.h"
#include "commerce/shop/offers/modal_black_friday.h"
#include "commerce/shop/offers/modal_halloween_offer.h"
#include "commerce/shop/offers/modal_remove_ads.h"
#include "commerce/shop/offers/modal_starter_pack.h"
#include "core/messenger/world_messenger.h"
#include "drive/screen_query.h"
#include "engine/base/log.h"
#include "engine/render/camera.h"
#include "engine/strings/string_tables.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "seasonal/halloween/halloween_messages.h"
#include "seasonal/season_pass/battle_pass_collection.h"
#include "seasonal/season_pass/battle_pass_service.h"
#include "support/temp_folder.h"

namespace zv {
namespace {

using enum GameProductId;

constexpr char kRulesKey[] = "shop_unlock_feature_remote_config";

/// What the shop announces, in order.
struct ShopNews : Tracked {
  // Subscribes on construction, so only news from that moment on is recorded. Tests create it
  // after EnterLobby to leave out what the start of the game announces.
  ShopNews() {
    WorldMessenger::Sub<ShopUnlockPackMessage>(this,
                                               [this](ShopUnlockPackMessage m) { Add("unlock", m.GameProductId); });
    WorldMessenger::Sub<ShopLockPackMessage>(this, [this](ShopLockPackMessage m) { Add("lock", m.GameProductId); });
    WorldMessenger::Sub<ShopBundleTimeoutMessage>(this,
                                                  [this](ShopBundleTimeoutMessage m) { Add("end", m.gameProductId); });
  }
  // Each entry ends in a semicolon, as in "end small_pack;", so one comparison of the text checks
  // the kind, the order and the number of messages.
  void Add(std::string_view what, GameProductId id) { text += fmt::format("{} {};", what, id); }

  std::string text;
};

TEST_F(ShopTest, TheStarterPackIsOnSaleFromItsFirstShowingUntilItsTimeIsUp) {
  EnterLobby(11);
  ASSERT_TRUE(Shop().CanBuyProduct(starter_pack));
  ShopNews news;
  // 258900 seconds are three days less 300. The offer must still stand here, and the 400 seconds
  // added below carry the clock past three days, to 259300.
  Drive("tap screen_main_menu/starter_pack\n until modal_starter_pack\n clock +258900\n wait 2");
  EXPECT_TRUE(Shown("modal_starter_pack"));

  Drive("clock +400\n gone modal_starter_pack");
  EXPECT_TRUE(news.text.contains("end starter_pack;"));
  EXPECT_FALSE(Rules().CanShowButton(starter_pack));
}

TEST_F(ShopTest, RemoveAdsKeepsItsModalWhenAPeriodOfSaleGivenToItEnds) {
  // Id 0 is remove_ad. Its period of 100 seconds is over once the clock jumps by 200.
  SetRemoteConfig("shop_remote_config", R"({"bundlePacks": [{"gameProductId": 0, "limitedBuy": 1, "duration": 100}]})");
  EnterLobby(12);
  ShopNews news;
  Drive("tap screen_main_menu/remove_ads\n until modal_remove_ads\n clock +200\n wait 2");
  // Only the end of the sale is announced and no lock, so the modal has no reason to close.
  EXPECT_EQ(news.text, "end remove_ad;");
  EXPECT_TRUE(Shown("modal_remove_ads"));
}

TEST_F(ShopTest, ASaleEndsOnceButNotDuringASaveConflict) {
  SetRemoteConfig("shop_remote_config",
                  R"({"bundlePacks": [{"gameProductId": 2, "limitedBuy": -1, "duration": 100}]})");
  EnterLobby();
  ShopNews news;
  // The pending state stands for the conflict. The clock then passes the 100 seconds of the sale,
  // but the pack must stay on sale until the state is back to initialized.
  PlayerService::ChangeServiceState(ServiceState::PENDING);
  Drive("clock +200\n wait 2");
  EXPECT_TRUE(Shop().CanBuyProduct(small_pack));

  PlayerService::ChangeServiceState(ServiceState::INITIALIZED);
  // Several seconds, so that an end announced repeatedly would show up as more than one entry.
  RunFor(3);
  EXPECT_FALSE(Shop().CanBuyProduct(small_pack));
  EXPECT_EQ(news.text, "end small_pack;");
}

TEST_F(ShopTest, PermanentRemoveAdsClosesItsModalAndTakesItsOffersAway) {
  EnterLobby(12);
  Drive("tap screen_main_menu/remove_ads\n until modal_remove_ads\n wait 1");
  EXPECT_FALSE(Shown("tap_to_close"));
  Buy("modal_remove_ads/purchase");
  EXPECT_FALSE(Shown("modal_remove_ads"));
  EXPECT_FALSE(Shown("screen_main_menu/remove_ads"));
  Open<ModalType::modal_mini_shop>();
  // The starter pack goes too, although only remove_ad was bought.
  EXPECT_FALSE(Shown("modal_mini_shop/remove_ad") || Shown("modal_mini_shop/starter_pack"));
}

TEST_F(ShopTest, APassThatStartsInTheLobbyLeavesTheOpenShopOnceItIsBought) {
  EnterLobby(24);
  ASSERT_TRUE(PlayerService::BattlePassService().IsOpenEvent());
  Open<ModalType::modal_mini_shop>();
  ASSERT_TRUE(Shown("modal_mini_shop/battle_pass_premium"));
  ShopNews news;
  IAPManager::GiftCodeIAPPack("battle_pass_premium");
  // The pass started while the game was running, so its purchase is news to the rules and they
  // lock the pack; the open shop drops the card on that message.
  EXPECT_EQ(news.text, "lock battle_pass_premium;");
  EXPECT_FALSE(Shown("modal_mini_shop/battle_pass_premium"));
  // The shop's own count does not record the pass as bought, so nothing may use HasBought to
  // decide whether it is still for sale.
  EXPECT_FALSE(Shop().HasBought(battle_pass_premium));
}

// The rules take each pack's state once, before the pass has started; only the pass's own news changes it after.
TEST_F(ShopTest, APassRunningAtStartIsNoLongerSoldOnceBoughtThoughNothingIsAnnounced) {
  BattlePassCollection season;
  // Begun a day before the game's clock and seeded ahead of EnterLobby, so the pass is already
  // running when the rules first look.
  season.StartEvent(options.now.AddDays(-1));
  Seed(season);
  EnterLobby(24);
  ASSERT_TRUE(Shop().CanBuyProduct(battle_pass_premium));
  ShopNews news;
  IAPManager::GiftCodeIAPPack("battle_pass_premium");
  EXPECT_EQ(news.text, "");
  // With no message sent, the answer has to come from asking again at the time of the call.
  EXPECT_FALSE(Shop().CanBuyProduct(battle_pass_premium));
}

TEST_F(ShopTest, BlackFridayFollowsItsWindow) {
  // Id 25 is black_friday, given here without any conditions, so that its window alone decides.
  SetRemoteConfig(kRulesKey, R"({"shopUnlockFeatures": [{"gameProductId": 25}]})");
  EnterLobby();
  ShopNews news;
  // Before the window opens there is no end time, which is expressed as the minimum date.
  EXPECT_EQ(Shop().GetTimeEndPack(black_friday), DateTime::MinValue());
  // Four days ahead the window is open; two more days, 172800 seconds, take the clock past its
  // end.
  Drive("clock +345600\n wait 2");
  EXPECT_TRUE(Shop().CanBuyProduct(black_friday));
  Open<ModalType::modal_black_friday>();
  Drive("clock +172800\n gone modal_black_friday\n wait 2");
  // The order matters: the pack is locked first and its end announced after that.
  EXPECT_EQ(news.text, "unlock black_friday;lock black_friday;end black_friday;");
}

TEST_F(ShopTest, RulesLimitPopupsAndLockPacks) {
  SetRemoteConfig(kRulesKey, R"({"shopUnlockFeatures": [
      {"gameProductId": 2, "popupConditions": [{"conditionType": 0, "conditionParams": [5]}]},
      {"gameProductId": 3, "popupConditions": [{"conditionType": 4, "conditionParams": [3]},
                                               {"conditionType": 6, "conditionParams": [2]}]},
      {"gameProductId": 4, "unlockConditions": [{"conditionType": 1, "conditionParams": [5]}]},
      {"gameProductId": 6, "unlockConditions": [{"conditionType": 0}]},
      {"gameProductId": 7, "unlockConditions": [{"conditionType": 99, "conditionParams": [1]}]}]})");
  EnterLobby();
  const auto popups = [](GameProductId id) {
    // Counts how many popups are let through, each one using up part of the allowance. The cap of
    // 10 keeps the loop finite should a pack have no limit.
    int count = 0;
    while (count < 10 && Rules().TryConsumePopup(id)) ++count;
    return count;
  };
  EXPECT_EQ(popups(small_pack), 1);
  // Two limits apply to this pack, 3 and 2, and the smaller one stops it on the first day. A day
  // later one more is let through, not two, because 2 + 1 reaches the limit of 3.
  EXPECT_EQ(popups(medium_pack), 2);
  // No rule mentions coin_pack_1, and a pack without a rule gets no popup.
  EXPECT_EQ(popups(coin_pack_1), 0);
  Drive("clock +86400");
  EXPECT_EQ(popups(medium_pack), 1);

  // A pack whose condition cannot be evaluated stays locked: coin_pack_2, id 6, has a condition
  // without its parameters.
  for (const GameProductId id : {coin_pack_2, coin_pack_3, chain_offer_1, starter_pack})
    EXPECT_FALSE(Shop().CanBuyProduct(id)) << NameOf(id);

  ShopNews news;
  Open<ModalType::modal_mini_shop>();
  IAPManager::GiftCodeIAPPack("coin_pack_1");
  // The condition on id 4, ultra_pack, names 5, which is coin_pack_1. Getting that pack breaks the
  // condition, so the other one is locked and leaves the open shop.
  EXPECT_EQ(news.text, "lock ultra_pack;");
  EXPECT_FALSE(Shown("modal_mini_shop/ultra_pack"));
}

TEST_F(ShopTest, ACardReportsOneViewForEachShowing) {
  EnterLobby();
  // Lets five seconds pass before counting, so a card that reported again while it stayed in sight
  // would raise the number.
  const auto views = [this](GameProductId id) {
    RunFor(5);
    return std::ranges::count_if(EventParams("analytics", "product_view"),
                                 [id](const Value& params) { return params["product_id"].AsText() == NameOf(id); });
  };
  Drive("tap tab_shop");
  EXPECT_EQ(views(remove_ad), 1);
  // The card exists but lies below the visible part of the list, so it has not been viewed until
  // it is scrolled to.
  EXPECT_EQ(views(coin_pack_6), 0);
  Drive("scroll coin_pack_6");
  EXPECT_EQ(views(coin_pack_6), 1);
  Drive("tap tab_home\n wait 1\n tap tab_shop");
  // Leaving the tab and coming back starts a new showing, so the count goes from 1 to 2.
  EXPECT_EQ(views(remove_ad), 2);

  // The small shop shows the same cards.
  Drive("tap tab_home\n wait 1");
  Open<ModalType::modal_mini_shop>();
  EXPECT_EQ(views(remove_ad), 3);
  // Two visits to the tab and one opening of the small shop.
  EXPECT_EQ(EventParams("ads", "game_shop_enter").size(), 3u);
}

TEST_F(ShopTest, APacksTagFollowsAChangeOfLanguage) {
  const TempFolder folder;
  folder.Write("pt-BR/locale.json", R"json({"nativeName": "Português (Brasil)"})json");
  folder.Write("pt-BR/Shop/all.json", R"json({"hot": "QUENTE", "x_off": "{0} A MENOS"})json");
  EnterLobby();
  StringTables::Get().AddLocales(folder.Path());
  Drive("tap tab_shop");
  // Both cards are built with the shop, whether or not they have been scrolled to.
  const auto tagOf = [](std::string_view pack) -> std::string {
    // Looks the label up anew on each call; an empty string stands for a card or tag that is not
    // active.
    const std::vector<Node*> tags = FindActive(fmt::format("{}/tag/text", pack));
    return tags.empty() ? "" : tags.front()->Get<Text>()->GetText();
  };
  EXPECT_EQ(tagOf("medium_pack"), "HOT");
  EXPECT_EQ(tagOf("ultra_pack"), "40% OFF");

  ASSERT_TRUE(StringTables::Get().SelectLocale("pt-BR"));
  EXPECT_EQ(tagOf("medium_pack"), "QUENTE");
  // The number is put into the translated pattern again: "{0} A MENOS" with 40% gives "40% A
  // MENOS".
  EXPECT_EQ(tagOf("ultra_pack"), "40% A MENOS");
  // The string tables are shared by the whole process, so the language is put back for the tests
  // that follow.
  StringTables::Get().SelectLocale("en");
}

TEST_F(ShopTest, ASmallPackWithoutBoostersShowsItsTwoRowsLargerAndItsRightOneBare) {
  // The id is written as a name here and as a number in other tests; the config accepts both.
  // Money and hearts fill the two outer places, and with no booster the middle one stays empty.
  SetRemoteConfig("shop_remote_config", R"({"bundlePacks": [{"gameProductId": "small_pack", "limitedBuy": -1,
      "duration": -1, "resourceItems": [{"resourceType": "money", "resourceValue": 2500},
      {"resourceType": "unlimited_heart", "resourceValue": 3600}]}]})");
  EnterLobby();
  Drive("tap tab_shop\n scroll small_pack\n wait 1");
  // Taking the front needs at least one match, so the centre, which must be absent, is looked up
  // without this helper.
  const auto card = [](std::string_view pack, std::string_view part) {
    return FindActive(fmt::format("{}/rewards{}", pack, part)).front();
  };
  EXPECT_FALSE(FindActive("small_pack/rewards/center").size());
  // Only the frame's image is switched off. The node stays active, since the column of rewards
  // hangs below it.
  EXPECT_FALSE(card("small_pack", "/right")->Get<Image>()->IsEnabled());
  EXPECT_TRUE(FindActive("small_pack/rewards/right/column").size()) << "its rewards still show";
  EXPECT_GT(card("small_pack", "")->LocalScale().x, 1);

  // With boosters in the middle, the row takes the card's width at its own scale.
  EXPECT_TRUE(card("medium_pack", "/right")->Get<Image>()->IsEnabled());
  EXPECT_EQ(card("medium_pack", "")->LocalScale().x, 1);
  // Without boosters the row is narrower and scaled up; with them it is wider and keeps a scale of
  // 1.
  EXPECT_GT(card("medium_pack", "")->Size().x, card("small_pack", "")->Size().x);
}

TEST_F(ShopTest, TheCarouselSlidesAndWorksThroughItsQueues) {
  SetRemoteConfig(
      "mini_pack_remote_config",
      R"({"locations": [{"location": 0, "tabs": [{"packs": [13, 5, 6]}, {"packs": [1]}, {"packs": [3]}]}]})");
  EnterLobby();
  Open<ModalType::modal_remove_ads>();
  // Placed inside an open modal so that the carousel has a visible parent to slide in.
  Node& host = UIService::GetTopModal()->GetNode().AddChild("carousel").Sized(1000, 460);
  std::vector<GameProductId> told;
  host.Add<MiniPackController>(MiniPackLocation::time_up).SetCallback([&told](GameProductId id) {
    told.push_back(id);
  });

  // The first queue begins with id 13 but shows coin_pack_1, id 5, so a pack that cannot be
  // offered is passed over. The carousel then moves on to medium_pack by itself, skipping the tab
  // that holds only id 1.
  Drive("until carousel/coin_pack_1 1\n wait 5.5\n until carousel/medium_pack 0.1");
  const Vec2 middle = Vec2(Camera::Main().ScreenSize()) / 2.0f;
  // A drag of 40 is too short and the card springs back, while the drag of 60 below turns the
  // page, from the last tab round to the first.
  Drive(fmt::format("drag {0} {2} {1} {2}\n wait 0.5", middle.x, middle.x - 40, middle.y));
  EXPECT_TRUE(Shown("carousel/medium_pack"));
  // The wait is shorter than the 5.5 seconds in which the carousel moved on unaided, so
  // coin_pack_1 must still be showing after it.
  Drive(fmt::format("drag {0} {2} {1} {2}\n wait 4.5", middle.x, middle.x - 60, middle.y));
  EXPECT_TRUE(Shown("carousel/coin_pack_1"));
  EXPECT_FALSE(Shown("carousel/medium_pack"));

  for (const GameProductId id : {coin_pack_1, coin_pack_2}) {
    // Reports the purchase to the shop directly, without the store. After coin_pack_1 the queue
    // advances to coin_pack_2; after that one nothing follows, and its last card stays.
    Shop().OnPurchaseBundle(id);
    EXPECT_TRUE(Shown("carousel/coin_pack_2"));
  }
  // The callback is told of both purchases, including the one that did not change the card.
  EXPECT_EQ(told, (std::vector{coin_pack_1, coin_pack_2}));
}

TEST_F(ShopTest, GalleryOfEveryViewHasItsArt) {
  // A fixed date makes the offers and the screenshots the same on every run; it is set ahead of
  // EnterLobby, like the rules.
  options.now = DateTime(2026, 1, 9, 10);
  SetRemoteConfig(kRulesKey, R"({"shopUnlockFeatures": [{"gameProductId": 12}, {"gameProductId": 25}]})");
  EnterLobby(12);
  const Tracked listener;
  // An error line logged while the listener lives fails the test, and this is how missing art
  // comes to light even when no screenshot is taken.
  Log::OnLine().Connect(&listener, [](const LogLine& line) { EXPECT_NE(line.level, LogLevel::Error) << line.text; });
  const auto look = [this](std::string_view name) {
    RunFor(1.5f);
    // The view runs first in either case, so its art is loaded without the variable too. With
    // /tmp/shop.png, the view "coins" is written to /tmp/shop_coins.png.
    if (const char* file = std::getenv("ZIZOVAZA_GALLERY"))
      Shot(std::filesystem::path(file).replace_extension().concat(fmt::format("_{}.png", name)));
  };

  for (const ModalKey<std::optional<ProductPosition>> offer :
       {kViewKey<ModalType::modal_starter_pack>, kViewKey<ModalType::modal_remove_ads>,
        kViewKey<ModalType::modal_black_friday>}) {
    Await(UIService::OpenModalAsync(offer, ProductPosition::win));
    look(NameOf(offer.Value()));
    DismissPopups();
  }
  Open<ModalType::modal_mini_shop>();
  look(NameOf(ModalType::modal_mini_shop));
  DismissPopups();

  ModalHalloweenOffer::Open(ProductPosition::candy_hunt);
  Drive("until modal_halloween_offer\n wait 1");
  Buy("trick_or_treat_1/purchase");
  EXPECT_TRUE(Shown("trick_or_treat_1/bought/text"));
  Drive("tap trick_or_treat_2/gift");
  look("modal_halloween_offer");
  // Ending the event must close the offer by itself, without a tap.
  WorldMessenger::Pub<EndHalloweenEventMessage>();
  Drive("gone modal_halloween_offer\n wait 1");
  DismissPopups();

  Node& carousel = Shown("screen_main_menu")->AddChild("carousel").Sized(1000, 460);
  carousel.Add<MiniPackController>(MiniPackLocation::time_up);
  look("carousel");
  // Removed before the shop's views are taken, so that the carousel does not appear in them.
  carousel.Destroy();

  Drive("tap tab_shop");
  look("offers");
  Drive("scroll medium_pack");
  look("bundles");
  Drive("scroll coin_pack_6");
  look("coins");
  Drive("tap coin_pack_6/purchase\n until purchase_sheet");
  look("sheet");
}

}  // namespace
}  // namespace zv
