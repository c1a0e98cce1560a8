/*
 * Checks when the player's records go from the device to the cloud, and which save wins when the
 * two differ. `StoreDataService` uploads on a clock that `canAutoSave` can stop, and both keep
 * their state between calls. A conflict is reported by `Start` or `LoadDataAfterBinding` and stays
 * open until `Choose` settles it. `FailCloud` makes the document service fail, while
 * `InternetChecker::HaveInternet` tells the game it has no connection.
 */
#include "platform/device_info.h"
#include "playerdata/auth/auth_data_repository.h"
#include "playerdata/cloud/store_data_service.h"
#include "playerdata/player_data_test.h"
#include "support/record_fixture.h"
#include "ui/settings/setting_data_repository.h"

namespace zv {

namespace {

class CloudSaveTest : public PlayerDataTest {
 protected:
  // Each test begins with a registered guest at level 3 on the device and no campaign record in
  // the cloud.
  CloudSaveTest() {
    Start();
    SetLevel(3);
  }

  // Level 30 against the device's 3 shows which save was taken. The device id decides what a start
  // makes of it: another device's id is a conflict, this device's own is not.
  void PutSaveInCloud(const std::string& deviceId) {
    PutInCloud("player_auth", Value::Object({{"DeviceId", deviceId}}));
    PutInCloud("player_campaign", Value::Object({{"CurrentLevel", 30}}));
  }
  Value CloudLevel() const { return InCloud("player_campaign")["CurrentLevel"]; }
  void FailCloud(bool failing) { platform.World().SetFailing(OutsideService::Documents, failing); }
  // Gives the upload clock the whole span in one call, then steps twice so that an upload it began
  // can finish.
  void PassSeconds(float seconds) {
    StoreDataService::Instance().UpdateRealTime(seconds);
    Step(2);
  }
  // Tries four ways to upload: the clock, the purchase save, choosing the device save and the
  // forced save. Auto-save is switched on first, so that the switch cannot be what holds uploads
  // back. An upload that got through would turn the 30 into 4.
  void ExpectNothingIsUploaded() {
    StoreDataService::canAutoSave = true;
    SetLevel(4);
    PassSeconds(600);
    StoreDataService::Instance().ForceSaveAllPurchased();
    Choose(true);
    EXPECT_FALSE(Await(PlayerDataContext::ForceSave()));
    EXPECT_EQ(CloudLevel(), 30);
  }
};

TEST_F(CloudSaveTest, ANewPlayerIsRegisteredAndFoundAgain) {
  const Value auth = OnDevice("player_auth");
  EXPECT_EQ(auth["DeviceId"], platform.Device().Id);
  EXPECT_TRUE(auth["PlayerName"].AsText().starts_with("Player_"));
  EXPECT_TRUE(auth["Email"].IsNil());

  // Time passes so that registering a second time would show as a different register time.
  RunFor(2);
  EXPECT_FALSE(Start());
  EXPECT_EQ(Level(), 3);
  EXPECT_EQ(OnDevice("player_auth"), auth);
}

TEST_F(CloudSaveTest, AnAnonymousPlayerUploadsOnlyByTheSaveButton) {
  // Runs past the ten-minute mark: neither the clock nor the purchase save uploads for a player
  // who is not linked.
  RunFor(605);
  StoreDataService::Instance().ForceSaveAllPurchased();
  Step(2);
  EXPECT_TRUE(CloudLevel().IsNil());

  FailCloud(true);
  EXPECT_FALSE(Await(PlayerDataContext::ForceSave()));
  FailCloud(false);
  EXPECT_TRUE(Await(PlayerDataContext::ForceSave()));
  EXPECT_EQ(CloudLevel(), 3);
}

TEST_F(CloudSaveTest, ALinkedPlayerUploadsWhatWasSavedEveryTenMinutes) {
  Link();
  // Loads the settings without saving them. The timed upload skips such a record, while
  // `ForceSaveAllPurchased` writes it too.
  PlayerDataContext::SettingData().PlayerData();
  RunFor(595);
  EXPECT_TRUE(CloudLevel().IsNil());
  RunFor(15);
  EXPECT_EQ(CloudLevel(), 3);
  EXPECT_TRUE(InCloud("player_setting").IsNil());

  StoreDataService::Instance().ForceSaveAllPurchased();
  Step(2);
  EXPECT_FALSE(InCloud("player_setting").IsNil());
}

TEST_F(CloudSaveTest, AnOfflinePassIsSpentAndTheSwitchStopsTheClock) {
  Link();
  // The pass due at 600 seconds finds no connection and is used up, so counting starts again from
  // 0. Then 500 count, the 1200 with the switch off do not, 50 more make 550 with nothing
  // uploaded, and the last 50 reach 600.
  InternetChecker::HaveInternet = false;
  PassSeconds(600);
  InternetChecker::HaveInternet = true;
  PassSeconds(500);
  StoreDataService::canAutoSave = false;
  PassSeconds(1200);
  StoreDataService::canAutoSave = true;
  PassSeconds(50);
  EXPECT_TRUE(CloudLevel().IsNil());
  PassSeconds(50);
  EXPECT_EQ(CloudLevel(), 3);
}

TEST_F(CloudSaveTest, TakingTheCloudSaveReplacesEveryRecord) {
  RecordFixture::Edit(PlayerDataContext::SettingData()).SettingMusic = false;
  PlayerDataContext::SettingData().Save();
  PutSaveInCloud("another device");
  ASSERT_TRUE(Start());
  // Until the player chooses, auto-save is off and the device save stays in use.
  EXPECT_FALSE(StoreDataService::canAutoSave);
  EXPECT_EQ(Level(), 3);

  Choose(false);
  EXPECT_EQ(Level(), 30);
  // The cloud has no settings document, so taking its save puts the settings back to their
  // defaults and does not keep the device's.
  EXPECT_TRUE(PlayerDataContext::SettingData().PlayerData().SettingMusic);
  EXPECT_FALSE(Start());
  EXPECT_EQ(Level(), 30);
}

TEST_F(CloudSaveTest, KeepingTheDeviceSaveOverwritesTheCloud) {
  PutSaveInCloud("another device");
  ASSERT_TRUE(Start());
  Choose(true);
  EXPECT_EQ(CloudLevel(), 3);
  EXPECT_FALSE(Start());
}

TEST_F(CloudSaveTest, AChoiceLeftOpenAfterLinkingIsAskedAgain) {
  // With this device's id the start sees no conflict, but loading after linking does report one.
  // Left unanswered, it must come up at the next start although the id still matches.
  PutSaveInCloud(platform.Device().Id);
  ASSERT_FALSE(Start());
  ASSERT_EQ(Await(PlayerDataContext::LoadDataAfterBinding()).LogicCode, LogicCode::DATA_CONFLICTED);
  EXPECT_TRUE(Start());
}

TEST_F(CloudSaveTest, AFailedReadAtStartOverwritesNothing) {
  Link();
  PutSaveInCloud("another device");
  FailCloud(true);
  // False here only means that no conflict could be read. Uploads stay blocked until a later start
  // has read the cloud, or level 3 would overwrite the 30.
  EXPECT_FALSE(Start());
  FailCloud(false);
  EXPECT_EQ(Level(), 3);
  ExpectNothingIsUploaded();
  EXPECT_TRUE(Start());
}

TEST_F(CloudSaveTest, OneUnreadableDocumentFailsTheWholeLoad) {
  Link();
  PutSaveInCloud("another device");
  // Text where a number belongs makes this one record unreadable. The whole load then fails, and
  // choosing the cloud save changes nothing.
  PutInCloud("player_heart", Value::Object({{"CurrentHeart", "five"}}));
  EXPECT_EQ(Await(PlayerDataContext::LoadDataAfterBinding()).LogicCode, LogicCode::FAILED);
  Choose(false);
  EXPECT_EQ(Level(), 3);
  ExpectNothingIsUploaded();
}

TEST_F(CloudSaveTest, ACloudLevelOfTheWrongTypeReplacesNothingAndOneBelowOneIsOne) {
  const std::string device = platform.Prefs().GetString("player_campaign");
  // Text, a fraction, nil and 2^63, which is one more than a signed 64-bit integer can hold. None
  // may become a level, and the stored text on the device must stay exactly the same.
  for (const Value& level : {Value("thirty"), Value(30.5), Value(), Value(uint64_t{1} << 63)}) {
    PutInCloud("player_auth", Value::Object({{"DeviceId", "another device"}}));
    PutInCloud("player_campaign", Value::Object({{"CurrentLevel", level}}));
    EXPECT_FALSE(Start()) << "no save can be chosen";
    Choose(false);
    EXPECT_EQ(Level(), 3);
    EXPECT_EQ(platform.Prefs().GetString("player_campaign"), device);
  }

  // A whole number is readable however low, so the save can be chosen and -500 is raised to 1. The
  // foreign `player_auth` from the loop is still in the cloud and makes the conflict.
  PutInCloud("player_campaign", Value::Object({{"CurrentLevel", -500}}));
  ASSERT_TRUE(Start());
  Choose(false);
  EXPECT_EQ(Level(), 1);
}

TEST_F(CloudSaveTest, ALinkCutShortIsFinishedAtTheNextStart) {
  Link();
  FailCloud(true);
  EXPECT_EQ(Await(PlayerDataContext::LoadDataAfterBinding()).LogicCode, LogicCode::FAILED);
  FailCloud(false);
  // The interrupted link left no conflict to settle, so this start finishes it: the device save is
  // uploaded and the choice counts as made.
  EXPECT_FALSE(Start());
  Step(2);
  EXPECT_EQ(CloudLevel(), 3);
  EXPECT_TRUE(PlayerDataContext::AuthData().IsSelectedConflictData());
}

TEST_F(CloudSaveTest, NothingIsWrittenAfterADeletion) {
  Link();
  ASSERT_TRUE(Await(PlayerDataContext::ForceSave()));
  // Not awaited yet, so level 4 is saved while the deletion is under way. Afterwards a save, a
  // first read of the settings and a full clock interval must not bring a record back either.
  const Task<> deleting = PlayerDataContext::DeleteAllPlayerData();
  SetLevel(4);
  Await(deleting);
  SetLevel(5);
  PlayerDataContext::SettingData().PlayerData();
  PassSeconds(600);
  for (const char* collection : {"player_auth", "player_campaign", "player_setting"}) {
    EXPECT_FALSE(platform.Prefs().HasKey(collection)) << collection;
    EXPECT_TRUE(InCloud(collection).IsNil()) << collection;
  }
}

TEST_F(CloudSaveTest, AFailedDeletionReachesTheCallerAndSavingGoesOn) {
  FailCloud(true);
  EXPECT_THROW(Await(PlayerDataContext::DeleteAllPlayerData()), ServiceError);
  // A failed deletion must not leave saving blocked, so this level has to reach the device.
  SetLevel(4);
  EXPECT_EQ(OnDevice("player_campaign")["CurrentLevel"], 4);
}

}  // namespace

}  // namespace zv
