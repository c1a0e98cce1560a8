/*
 * Plays through linking a guest to an account, from the account picker to the state left on the
 * device and in the cloud. The fixture boots a guest into the lobby, and Bind runs one whole
 * linking flow. Tests that need a conflict call LinkElsewhere first, so that the identity already
 * has an owner with a save at level 30. They then answer modal_conflict_data: confirm takes the
 * cloud save, cancel keeps the device's. The last test meets the same choice during start-up
 * instead.
 */
#include "campaign/boosters/booster_service.h"
#include "campaign/hearts/heart_service.h"
#include "campaign/level/campaign_service.h"
#include "commerce/purchases/iap_manager.h"
#include "core/messenger/world_messenger.h"
#include "engine/serial/json.h"
#include "engine/ui/canvas.h"
#include "lobby/account/binding_helper.h"
#include "lobby/account/modal_account.h"
#include "platform/cloud/cloud_user.h"
#include "playerdata/account_game_test.h"
#include "playerdata/auth/binding_data_selected_message.h"
#include "playerdata/auth/player_auth_service.h"
#include "playerdata/cloud/store_data_service.h"
#include "playerdata/services/player_service.h"
#include "ui/overlay/loading_screen.h"
#include "ui/service/ui_service.h"

namespace zv {

namespace {

constexpr char kOwner[] = "owner";

// The constructor does the shared setup, so each test body starts with the lobby booted and the
// account modal open.
class BindingTest : public AccountGameTest {
 protected:
  BindingTest() {
    BootToLobby();
    // Taken before any linking, so tests can tell whether the player id survived it.
    guestId = PlayerAuthService::GetPlayerId();
    WorldMessenger::Sub<BindingDataSelectedMessage>(
        &listener, [this](BindingDataSelectedMessage message) { keptLocal.push_back(message.SelectLocal); });
    Await(UIService::OpenModalAsync<ModalType::modal_account>({}));
  }

  /// What another device leaves on the back end by linking at level 30.
  static void LinkElsewhere() {
    // Picking "alex" now leads to kOwner. Without this entry the identity is fresh and no conflict
    // arises.
    Backend().Put("identity_owners", "alex", ToValue(CloudUser{.Id = kOwner, .ProviderIds = {kGoogleProviderId}}));
    Backend().Put("player_auth", kOwner, Value::Object({{"DeviceId", "another device"}}));
    Backend().Put("player_campaign", kOwner, Value::Object({{"CurrentLevel", 30}}));
  }
  static Value CloudLevel(const std::string& playerId) {
    // A player without a campaign document gives an empty value instead of an error, so a
    // comparison with a level simply fails.
    return Backend().Get("player_campaign", playerId).value_or(Value())["CurrentLevel"];
  }

  // Returns once the flow has ended, whether it succeeded or not. The loading cover must be up as
  // soon as the flow is started, before the picker is answered, and down again at the end.
  void Bind(const std::string& button, Action onSuccess = {}) {
    const Task<> flow = BindingHelper::Binding([this](bool shown) { isLoading = shown; }, std::move(onSuccess));
    EXPECT_TRUE(isLoading);
    Drive("until account_picker\n tap account_picker/" + button);
    Await(flow);
    EXPECT_FALSE(isLoading);
  }

  Tracked listener;
  std::string guestId;
  // One entry for each selection message, in order. An empty list shows that no side was selected.
  std::vector<bool> keptLocal;
  bool isLoading = false;
};

TEST_F(BindingTest, AFreshIdentityKeepsThePlayerIdAndGetsTheDeviceSave) {
  Bind("alex");
  ExpectToast("Binding successful");
  EXPECT_FALSE(Shown("modal_account"));
  EXPECT_EQ(PlayerAuthService::GetPlayerId(), guestId);
  EXPECT_TRUE(PlayerAuthService::IsAccountConnected(AuthBinding::google));
  EXPECT_FALSE(PlayerAuthService::IsAccountConnected(AuthBinding::google_play_game));
  EXPECT_EQ(CloudLevel(guestId), 3);
  // No choice is shown for a fresh identity, yet the message still goes out and names the device
  // save.
  EXPECT_EQ(keptLocal, std::vector{true});
  EXPECT_TRUE(StoreDataService::canAutoSave);
}

TEST_F(BindingTest, ALinkedPlayersPurchaseReachesTheCloudAtOnce) {
  Bind("alex");
  ExpectToast("Binding successful");
  const auto cloudMoney = [this] { return Backend().Get("player_money", guestId).value_or(Value()); };
  // Read after linking, so the difference seen later comes from the purchase and not from the
  // link's own upload.
  const Value before = cloudMoney();
  IAPManager::PurchasePack(GameProductId::coin_pack_1, ProductPosition::shop);
  Drive("until purchase_sheet\n tap purchase_sheet/buy\n until modal_show_rewards\n wait 1");
  EXPECT_NE(cloudMoney(), before) << "well before the next periodic save";
}

TEST_F(BindingTest, CancellingLeavesTheGuestSignedIn) {
  Bind("cancel");
  ExpectToast("Binding failed");
  EXPECT_EQ(PlayerAuthService::GetPlayerId(), guestId);
  EXPECT_FALSE(PlayerAuthService::IsAccountConnectedToAnyProvider());
}

// The exception comes from the success callback. Bind itself checks that the cover is hidden
// afterwards.
TEST_F(BindingTest, AnExceptionHidesTheCoverAndFails) {
  Bind("alex", [] { throw std::runtime_error("broken"); });
  ExpectToast("Binding failed");
}

TEST_F(BindingTest, AnUnreadableCloudSaveIsLeftAlone) {
  LinkElsewhere();
  // The failure starts after the owner's save is in place and covers the linking alone. Neither
  // side may change: the cloud stays at 30, the device at 3, and no selection is announced.
  Platform::Get().World().SetFailing(OutsideService::Documents, true);
  Bind("alex");
  Platform::Get().World().SetFailing(OutsideService::Documents, false);
  ExpectToast("Binding failed");
  EXPECT_EQ(CloudLevel(kOwner), 30);
  EXPECT_EQ(Level(), 3);
  EXPECT_TRUE(keptLocal.empty());
}

TEST_F(BindingTest, TakingTheCloudSaveRebuildsTheLobby) {
  LinkElsewhere();
  Bind("alex");
  Drive("until modal_conflict_data\n wait 1");
  // The heart service stays pending while the player has yet to choose, and is initialized once
  // the lobby is back.
  EXPECT_EQ(PlayerService::HeartService().State(), ServiceState::PENDING);

  // Waits for the lobby to disappear before waiting for it to show, since the old screen would
  // satisfy the second wait at once.
  Drive("tap modal_conflict_data/confirm\n gone screen_main_menu\n until screen_main_menu");
  EXPECT_FALSE(Shown("modal_account"));
  EXPECT_EQ(Level(), 30);
  EXPECT_EQ(keptLocal, std::vector{false});
  EXPECT_EQ(PlayerService::HeartService().State(), ServiceState::INITIALIZED);
  EXPECT_TRUE(StoreDataService::canAutoSave);
}

TEST_F(BindingTest, TakingTheCloudSaveGrantsNoOpeningStockAndFillsMissingHearts) {
  LinkElsewhere();
  // This save has boosters but no heart record, so the five hearts below have to be filled in on
  // loading.
  Backend().Put("player_booster", kOwner, Value::Object({{"booster_in_game", Value::Object({{"UNDO", 7}})}}));
  Bind("alex");
  Drive("until modal_conflict_data\n wait 1\n tap modal_conflict_data/confirm\n gone screen_main_menu");
  EXPECT_EQ(PlayerService::HeartService().GetValueHeart(), 5);

  // Moving on to level 31 must not hand out boosters: UNDO keeps the 7 from the save and SHUFFLE
  // stays at 0.
  PlayerService::CampaignService().SetLevel(31);
  EXPECT_EQ(PlayerService::BoosterService().GetCount(BoosterType::UNDO), 7);
  EXPECT_EQ(PlayerService::BoosterService().GetCount(BoosterType::SHUFFLE), 0);
}

TEST_F(BindingTest, KeepingTheDeviceSaveWritesItOverTheAccount) {
  LinkElsewhere();
  Bind("alex");
  Drive("until modal_conflict_data\n wait 1\n tap modal_conflict_data/cancel\n wait 1");
  // The account stood at level 30, so 3 proves that the device save replaced it.
  EXPECT_EQ(CloudLevel(kOwner), 3);
  EXPECT_EQ(keptLocal, std::vector{true});
}

using StartUpConflictTest = AccountGameTest;

// The device starts up already signed in as kOwner with a save at level 3. The cloud has an auth
// record naming another device but no campaign, and the choice must show that side as level 1.
TEST_F(StartUpConflictTest, ACloudSaveWithoutACampaignIsAtLevelOne) {
  Prefs().SetString("cloud_user", ToJson(CloudUser{.Id = kOwner, .ProviderIds = {kGoogleProviderId}}));
  Prefs().SetString("player_auth", ToBase64(WriteMessagePack(Value::Object())));
  Prefs().SetString("player_campaign", ToBase64(WriteMessagePack(Value::Object({{"CurrentLevel", 3}}))));
  Boot();
  Backend().Put("player_auth", kOwner, Value::Object({{"DeviceId", "another device"}}));

  // Looks the order up afresh on each call, as it is compared both during the choice and after it.
  const auto loadingOrder = [] { return LoadingScreen::Instance().GetNode().Get<Canvas>()->SortingOrder(); };
  Drive("until modal_conflict_data\n wait 1\n expect modal_conflict_data/level 1");
  EXPECT_EQ(loadingOrder(), LoadingScreen::kBehindModalsSortOrder) << "the choice shows above the loading screen";
  EXPECT_EQ(PlayerService::HeartService().State(), ServiceState::PENDING);

  Drive("tap modal_conflict_data/cancel\n until screen_main_menu");
  // The lowered order is temporary: once the choice is made, the loading screen is back on top.
  EXPECT_EQ(loadingOrder(), LoadingScreen::MAX_SORTORDER);
  EXPECT_EQ(Level(), 3);
  EXPECT_EQ(PlayerService::HeartService().State(), ServiceState::INITIALIZED);
  EXPECT_TRUE(StoreDataService::canAutoSave) << "what is played after the choice goes on reaching the cloud";
}

}  // namespace

}  // namespace zv
