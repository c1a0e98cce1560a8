/*
 * Checks the points where the boot can stop: the offline gate, the store gate and a required
 * update, and then the consent popup events. Each test sets up a failure, lets the boot run into
 * it, and ends with ExpectHeld, ExpectFirstLevel or its own checks.
 */
#include "commerce/purchases/iap_manager.h"
#include "core/network/internet_checker.h"
#include "playerdata/auth/player_auth_collection.h"
#include "playerdata/context/player_data_context.h"
#include "support/game_test.h"
#include "ui/overlay/loading_screen.h"

namespace zv {
namespace {

// A tap fails on a covered node, so each tap on a modal here also shows that it is above the loading screen.
class GameBootFlowTest : public GameTest {
 protected:
  /// Cuts the connection after the offline gate and before the store starts.
  void ReachTheStoreGate() {
    // Going offline before this point would stop the boot at the offline gate and not at the
    // store.
    RunUntil([] { return *InternetChecker::HaveInternet; }, 1);
    Drive("offline on\n until modal_no_internet 20\n wait 1");
    ExpectHeld();
  }
  void ExpectHeld() {
    EXPECT_TRUE(LoadingScreen::Instance().IsShowing());
    EXPECT_FALSE(PlayerDataContext::IsInitialized());
    EXPECT_EQ(LoadingScreen::Instance().Progress(), 0) << "only scene loads move the bar";
  }
  // The limits differ on purpose: eight seconds for the boot, one for the first tile, and none for
  // the modal, which must be gone by then.
  void ExpectFirstLevel() { Drive("gone loading_screen 8\n until level_tile 1\n gone modal_no_internet 0"); }
  /// How many events of that name speak of that popup.
  int PopupEvents(std::string_view name, std::string_view popup) const {
    int count = 0;
    // The comparison adds 1 for a match and 0 otherwise.
    for (const Value& params : EventParams("analytics", name)) count += params["popup_name"] == Value(popup);
    return count;
  }
};

TEST_F(GameBootFlowTest, OfflineItWaitsUnderAModalUntilARetrySucceeds) {
  Drive("offline on\n until modal_no_internet 5\n wait 1");
  // This modal has no close button, unlike the one at the store gate, so a retry is the only way
  // on.
  EXPECT_EQ(Shown("modal_no_internet/close"), nullptr);
  Drive("tap 5 5\n tap modal_no_internet/retry");
  RunUntil([this] { return Drive("tree").contains("No internet!"); }, 4);

  // The connection alone does not resume the boot, even after five seconds; it takes another tap
  // on retry.
  Drive("offline off\n wait 5");
  ExpectHeld();

  Drive("tap modal_no_internet/retry");
  ExpectFirstLevel();
  EXPECT_EQ(PopupEvents("popup_show", "no_internet"), 1);
  EXPECT_EQ(PopupEvents("popup_show", "modal_no_internet"), 0) << "nothing is known of the player yet";
  // One for each retry tap, the failed one included, while the popup counts as shown just once.
  EXPECT_EQ(PopupEvents("popup_interact", "no_internet"), 2);
}

TEST_F(GameBootFlowTest, AFailedTimeSyncAloneDoesNotHoldIt) {
  Drive("fail time on\n gone loading_screen 3");
  EXPECT_TRUE(InternetChecker::HaveInternet);
}

TEST_F(GameBootFlowTest, AFailedStoreWithAConnectionDoesNotHoldIt) {
  Drive("fail store on");
  ExpectFirstLevel();
  EXPECT_FALSE(IAPManager::IsReady());
}

TEST_F(GameBootFlowTest, ARetryAtTheStoreGateStartsTheStore) {
  ReachTheStoreGate();
  Drive("offline off\n tap modal_no_internet/retry");
  ExpectFirstLevel();
  EXPECT_TRUE(IAPManager::IsReady());
  // A retry at the store gate is not reported, unlike one at the offline gate.
  EXPECT_EQ(PopupEvents("popup_interact", "no_internet"), 0);
}

TEST_F(GameBootFlowTest, ClosingTheStoreGateGoesOnWithoutTheStore) {
  ReachTheStoreGate();
  Drive("tap modal_no_internet/close");
  ExpectFirstLevel();
  EXPECT_FALSE(IAPManager::IsReady());
}

TEST_F(GameBootFlowTest, ARequiredUpdateHoldsItForGood) {
  SetRemoteConfig("game_version", "99.0.0");
  // Neither a tap outside the modal nor the update button lets the player past it.
  Drive("until modal_force_update 3\n wait 1\n tap 5 5\n tap modal_force_update/update\n wait 5");
  EXPECT_NE(Shown("modal_force_update"), nullptr);
  ExpectHeld();
  EXPECT_EQ(PopupEvents("popup_show", "force_update"), 1);
}

TEST_F(GameBootFlowTest, AFirstLaunchReportsTheConsentPopupAndItsAnswer) {
  ExpectFirstLevel();
  EXPECT_EQ(PopupEvents("popup_show", "gdpr"), 1);
  // Takes the answers of every popup, so the size check also rules out any other popup being
  // answered during the boot.
  const std::vector<Value> answers = EventParams("analytics", "popup_interact");
  ASSERT_EQ(answers.size(), 1u);
  EXPECT_EQ(answers[0]["popup_name"], Value("gdpr"));
  EXPECT_EQ(answers[0]["action"], Value("apply"));
}

TEST_F(GameBootFlowTest, ALaterLaunchReportsNoConsentPopup) {
  // A saved record with default values is enough to make this a later launch.
  Seed(PlayerAuthCollection{});
  ExpectFirstLevel();
  EXPECT_EQ(PopupEvents("popup_show", "gdpr"), 0);
  EXPECT_EQ(PopupEvents("popup_interact", "gdpr"), 0);
}

}  // namespace
}  // namespace zv
