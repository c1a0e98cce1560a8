/*
 * Drives the in-level boosters through the real buttons and checks what reaches the stock, the
 * board, the coins and the analytics. A test boots a level, usually a late one with the boosters
 * unlocked, then acts with driver scripts or published messages and reads the result from the
 * services. Stock and coins are shared state in those services, so tests that need an exact amount
 * set it after the level has started. The recurring rule is that a tap which achieves nothing
 * costs nothing.
 */
#include "campaign/boosters/booster_data_repository.h"
#include "campaign/boosters/booster_messages.h"
#include "campaign/boosters/booster_service.h"
#include "campaign/level/player_campaign_collection.h"
#include "campaign/money/money_service.h"
#include "core/messenger/world_messenger.h"
#include "engine/ui/image.h"
#include "play/manager/game_play_manager.h"
#include "playerdata/context/player_data_context.h"
#include "playerdata/services/player_service.h"
#include "support/board_test.h"

namespace zv {
namespace {

using enum BoosterType;

class BoostersTest : public BoardTest {
 protected:
  /// Every booster is unlocked there.
  static constexpr int kLateLevel = 19;

  // Three mixed pens and an empty fourth. The layout matters to the tests: pen 0 starts as
  // RRRRBBBB, and pen 3 is the empty one that the shuffle has nothing to do with.
  void PlayAt(int level) {
    VarUrizlevelData farm = Farm({Pen("RRRRBBBB"), Pen("BBBBGGGG"), Pen("GGGGRRRR"), Pen()});
    farm.id = level;
    Play(farm);
    RunFor(1);
  }
  static BoosterService& Boosters() { return PlayerService::BoosterService(); }
  static int Coins() { return MoneyService::GetMoney(MoneyType::coin); }
  static void SetCoins(int coins) {
    // Takes away exactly what is held before adding, so the balance ends at the given number
    // whatever the opening coins were.
    MoneyService::SubMoney(MoneyType::coin, Coins());
    MoneyService::AddMoney(MoneyType::coin, coins);
  }
  // Asks for far more than a test ever holds. It relies on the stock stopping at zero, as later
  // counts start from there: a purchase of three must then read three.
  static void Empty(BoosterType type) { Boosters().UseBoosterData(type, 99); }
  // Lets the toast come up first, then looks for its text anywhere in the dump of the node tree,
  // so neither its node nor its place matters.
  void ExpectToast(const std::string& text) {
    RunFor(0.3f);
    EXPECT_NE(Drive("tree").find(text), std::string::npos) << text;
  }
};

TEST_F(BoostersTest, TheOpeningStockComesOnceAndMayBeSetRemotely) {
  SetRemoteConfig("opening_booster", R"({"defaultValue": {"EXTRA_CAPACITY": 9}})");
  PlayAt(3);
  EXPECT_EQ(Boosters().GetCount(EXTRA_CAPACITY), 0);
  // The levels rise, fall back to 3 and rise again, so an unlock at 4 or 5 is passed twice. The
  // count must still be 9, not 18.
  for (const int level : {4, 5, 3, 8}) Campaign().SetLevel(level);
  EXPECT_EQ(Boosters().GetCount(EXTRA_CAPACITY), 9);
  // The remote value names one booster and no other, so shuffle gets no stock here and its use is
  // refused.
  EXPECT_EQ(Boosters().GetCount(SHUFFLE), 0);
  EXPECT_FALSE(Boosters().Use(SHUFFLE, ""));
}

TEST_F(BoostersTest, AGrantBelowNothingLeavesNoneAndTheNextGrantCounts) {
  PlayAt(kLateLevel);
  Empty(UNDO);
  Boosters().AddBooster(UNDO, 2);
  // 2 - 7 would be -5. The stock stops at 0 and keeps no debt, so the next grant of 1 gives 1 and
  // not -4.
  Boosters().AddBooster(UNDO, -7);
  EXPECT_EQ(Boosters().GetCount(UNDO), 0);
  Boosters().AddBooster(UNDO, 1);
  EXPECT_EQ(Boosters().GetCount(UNDO), 1);
}

// As after a cloud restore, which brings the stock but no list of what is unlocked.
TEST_F(BoostersTest, BoostersFoundUnlockedAtStartComeWithoutTheirOpeningStock) {
  PlayerCampaignCollection saved;
  saved.CurrentLevel = kLateLevel;
  Seed(saved);
  Drive("until screen_main_menu");
  // One more level up gives the unlock check a chance to pay the stock late. The boosters must
  // count as unlocked and still hold nothing.
  Campaign().SetLevel(kLateLevel + 1);
  for (const BoosterType type : BoosterService::BoosterTypes) {
    EXPECT_TRUE(PlayerDataContext::BoosterData().IsUnlockBooster(type)) << NameOf(type);
    EXPECT_EQ(Boosters().GetCount(type), 0) << NameOf(type);
  }
}

TEST_F(BoostersTest, ALockedBoosterShowsItsLevelAndToasts) {
  PlayAt(3);
  Drive("expect undo/unlock_level Lv.12\n tap undo/button");
  ExpectToast("Unlock at Level 12");
  EXPECT_FALSE(Shown("modal_buy_booster"));
}

TEST_F(BoostersTest, UndoIsSpentOnlyWhenThereIsAMove) {
  PlayAt(kLateLevel);
  Drive("tap undo/button");
  ExpectToast("No move to undo");
  // The refused tap leaves the opening stock of three whole.
  EXPECT_EQ(Boosters().GetCount(UNDO), 3);

  Move(0);
  Drive("tap undo/button\n wait 2\n expect undo/count 2");
  EXPECT_EQ(Contents(0), "RRRRBBBB");
  // Both taps are reported, the refused one as well as the one that was spent.
  EXPECT_EQ(EventParams("analytics", "booster_click").size(), 2u);
}

TEST_F(BoostersTest, AMagnetWithNothingToPullIsKept) {
  PlayAt(kLateLevel);
  // Replacing the check forces the refusal whatever lies on the board.
  ZizoVazaGamePlayManager::CheckRemoveItemBoosterAvailable = [] { return false; };
  Drive("tap remove_item/button");
  ExpectToast("No valid items to remove");
  // The refusal must also leave the active flag down, because a raised flag blocks the other
  // boosters.
  EXPECT_FALSE(ZizoVazaGamePlayManager::IsBoosterActive);
  EXPECT_EQ(Boosters().GetCount(REMOVE_ITEM), 2);
  EXPECT_EQ(EventParams("analytics", "booster_click").at(0)["status"], 0);
}

TEST_F(BoostersTest, ShuffleIsSpentOnlyWhenABoxIsPicked) {
  PlayAt(kLateLevel);
  // Opening the guide spends nothing yet. Tapping the empty pen 3 closes it with the count still
  // at 3, and so does tapping another booster's button.
  Drive("tap shuffle/button\n until activity_booster_guide");
  Tap(3);
  Drive("gone activity_booster_guide\n expect shuffle/count 3");
  Drive("tap shuffle/button\n until activity_booster_guide\n tap extra_capacity/button\n gone activity_booster_guide");

  Drive("tap shuffle/button\n until activity_booster_guide");
  // Pen 0 has animals in it, so this pick goes through: the count drops from 3 to 2 and the pen's
  // order changes.
  Tap(0);
  Drive("gone activity_booster_guide\n wait 2\n expect shuffle/count 2");
  EXPECT_NE(Contents(0), "RRRRBBBB");
}

TEST_F(BoostersTest, ExtraCapacityShowsOnTheCounterWhenItLands) {
  PlayAt(kLateLevel);
  Drive("tap extra_capacity/button\n expect path_count 0/12");
  // The path itself grows at once, from 12 to 14, while the counter still reads 12. The display
  // catches up after the wait, so the two must not be compared in between.
  EXPECT_EQ(Path().Capacity(), 14);
  Drive("wait 1\n expect path_count 0/14\n expect extra_capacity/count 2");
}

// The shuffle's cover may be up when a new booster flies in; the fly-in puts it away as it found it.
TEST_F(BoostersTest, ANewBoosterFliesInFromTheMiddleAndPutsTheCoverAway) {
  PlayAt(kLateLevel);
  Node& cover = Manager().BlackCover();
  Image& coverImage = *cover.Get<Image>();
  const Color colour = coverImage.GetColor();
  cover.SetActive(true);
  // The callback writes to this local by reference, so it has to run before the test ends.
  bool closed = false;
  WorldMessenger::Pub(ModalNewBoosterClosedMessage{SHUFFLE, [&closed] { closed = true; }});
  const Node* copy = Shown("new_booster");
  ASSERT_NE(copy, nullptr);
  // The copy must start well away from the button, or there would be no flight to see.
  EXPECT_GT(glm::distance(Vec2(copy->Position()), Vec2(Shown("shuffle/button")->Position())), 1.0f);
  // Changes the colour in mid-flight. The end has to bring back the colour read before the
  // message, not this one.
  coverImage.SetColor(Color{0, 0, 0, 0.2f});
  RunFor(2);
  EXPECT_TRUE(closed);
  EXPECT_FALSE(Shown("new_booster"));
  EXPECT_FALSE(cover.IsActiveSelf());
  EXPECT_EQ(coverImage.GetColor(), colour);
}

TEST_F(BoostersTest, NoBoosterWorksWhileTheMagnetDoes) {
  PlayAt(kLateLevel);
  // The magnet is spent, from 2 to 1, and is still at work when the second tap comes. That tap is
  // dropped, so the extra capacity stays at 3.
  Drive("tap remove_item/button\n tap extra_capacity/button");
  EXPECT_TRUE(ZizoVazaGamePlayManager::IsBoosterActive);
  EXPECT_EQ(Boosters().GetCount(REMOVE_ITEM), 1);
  EXPECT_EQ(Boosters().GetCount(EXTRA_CAPACITY), 3);
}

TEST_F(BoostersTest, TapsRightAfterAResumeAreIgnored) {
  PlayAt(kLateLevel);
  // The tap directly after the resume changes nothing, and the same tap half a second later is
  // spent.
  Drive("pause\n resume\n tap extra_capacity/button\n expect extra_capacity/count 3");
  Drive("wait 0.5\n tap extra_capacity/button\n expect extra_capacity/count 2");
}

TEST_F(BoostersTest, AnEmptyBoosterIsSoldOnceTheCoinsSuffice) {
  PlayAt(kLateLevel);
  Empty(UNDO);
  // One coin short of the price of 200. The buy button then opens the shop and takes no coins.
  SetCoins(199);
  Drive("tap undo/button\n until modal_buy_booster/mini_pack\n wait 1\n tap modal_buy_booster/buy");
  Drive("until modal_mini_shop\n wait 1\n tap modal_mini_shop/close\n gone modal_mini_shop");
  EXPECT_EQ(Coins(), 199);

  // Exactly the price is enough. The offer is still open under the shop, so it can be tapped again
  // without a new visit to the booster.
  SetCoins(200);
  Drive("gone modal_buy_booster/mini_pack\n wait 0.5\n tap modal_buy_booster/buy");
  // The coins go at the tap, before the boosters have arrived.
  EXPECT_EQ(Coins(), 0);
  // What was paid for arrives even so.
  LeaveToLobby();
  RunFor(2);
  EXPECT_EQ(Boosters().GetCount(UNDO), 3);
}

TEST_F(BoostersTest, ThePathCounterSellsOnItsOwnTermsAndUsesOneAtOnce) {
  PlayAt(kLateLevel);
  Empty(EXTRA_CAPACITY);
  SetCoins(150);
  // The message carries its own quantity and price, 4 for 150, in place of the usual offer. One of
  // the four is used on the spot, which leaves 3 in stock and takes the path from 12 to 14.
  WorldMessenger::Pub(TryUseBoosterMessage{EXTRA_CAPACITY, 4, 150, true});
  Drive("until modal_buy_booster\n wait 1\n expect coin_offer/quantity x4\n tap modal_buy_booster/buy");
  EXPECT_EQ(Coins(), 0);
  EXPECT_EQ(Boosters().GetCount(EXTRA_CAPACITY), 3);
  EXPECT_EQ(Path().Capacity(), 14);
}

}  // namespace
}  // namespace zv
