/*
 * Compares what a save puts on the device and in the cloud with fixed key lists and bytes, and
 * checks what a load makes of incomplete or damaged entries. The broad tests seed the collections
 * of one table with empty records, start the player data and read the stores back. The narrower
 * ones convert, save or load a single record directly, or write an entry into the preferences by
 * hand and start on top of it. A device entry is Base64 text around MessagePack, so a hand-made
 * one must pass both layers before its keys are looked at.
 */
#include <gmock/gmock.h>

#include "campaign/boosters/player_booster_collection.h"
#include "campaign/money/player_money_collection.h"
#include "commerce/ads/player_ads_collection.h"
#include "commerce/shop/player_shop_collection.h"
#include "core/log/log_helper.h"
#include "engine/serial/json.h"
#include "engine/values/text.h"
#include "playerdata/player_data_test.h"
#include "playerdata/records/save_load_helper.h"
#include "support/refusing_disk.h"
#include "ui/settings/setting_data_repository.h"

namespace zv {

namespace {

/// What players' devices and cloud saves hold. Every record ends in "player_id last_save_time".
struct StoredForm {
  // Serves both as the key of the entry in the device preferences and as the name of the
  // collection in the cloud.
  std::string collection;
  // Separated by spaces and listed in the order in which the record writes them, because the
  // device comparison is ordered.
  std::string deviceKeys;
  // Separated by spaces, in an order that does not matter. The names may differ from those on the
  // device, and an empty text means that the cloud document holds just the two base fields.
  std::string cloudFields;
};

// A list that runs over several literals needs the space at the end of each piece: the compiler
// joins the pieces as they stand, so without it two keys would fuse into one. A key can be in one
// list and missing from the other, as IsSelectedConflictData is on the device but not in the
// cloud. Changing a name here means that entries already stored under the old name are no longer
// matched by a load.
const StoredForm kForms[] = {
    {"player_auth", "PlayerName DeviceId DeviceModel RegisterTime IsRename Email IsSelectedConflictData",
     "PlayerName DeviceId DeviceModel RegisterTime IsRename Email"},
    {"player_booster", "booster_in_game is_unlock_booster", "booster_in_game"},
    {"player_money", "Moneys", "moneys"},
    {"player_shop", "ProductTrigger ProductBought ProductDurationInfo MiniPackBought PopupShownDay PopupShownInDay",
     "product_bought product_duration_info product_trigger_pack mini_pack_bought popup_shown_day popup_shown_in_day"},
    {"player_ads",
     "RemoveAdActiveTime RemoveAdDuration AdCountInterstitial AdCountRewarded TimeRefresh InfoRewardedInDay "
     "IdPackActive IsActivePack FirstPlayTime InterShownInDay RemoveAdsPopupShownInDay RewardedAdRevenues "
     "RewardedAdElapsedSeconds SegmentIds",
     "RemoveAdActiveTime RemoveAdDuration AdCountInterstitial AdCountRewarded TimeRefresh IdPackActive IsActivePack "
     "FirstPlayTime InterShownInDay RemoveAdsPopupShownInDay RewardedAdRevenues RewardedAdElapsedSeconds SegmentIds "
     "InfoRewardedInDayFirestore"},
    {"player_heart", "HeartUpdateTime TimeHeartInfinity CurrentHeart ExtraMaxHeart",
     "HeartUpdateTime TimeHeartInfinity CurrentHeart ExtraMaxHeart"},
    {"player_campaign",
     "CurrentLevel Attempt NumberLose CurrentLoopLevelId IsRevivedOnce IsRevivedbyAds Version Levelgapwithlastversion "
     "LevelPlayed ThemeStartLevel",
     "CurrentLevel Attempt NumberLose CurrentLoopLevelId IsRevivedOnce IsRevivedbyAds Version Levelgapwithlastversion "
     "LevelPlayedList ThemeStartLevel"},
    {"player_setting", "SettingSound SettingMusic SettingNotification SettingVibration FanpageRewardClaimed",
     "SettingSound SettingMusic SettingNotification SettingVibration FanpageRewardClaimed"},
    {"player_tracking",
     "IAPCount RewardedCount InterCount TotalCoinEarn TimeRefresh SessionType AfInterState HasClickedIAP "
     "TotalIAPRevenue IAPPurchaseLevels",
     "iap_count rewarded_count inter_count total_coin_earn has_clicked_iap total_iap_revenue iap_purchase_levels"},
    {"player_tutorial", "tut_has_showed", "tut_has_showed"},
    {"player_win_streak",
     "HasOpenWinStreak CurrentConsecutiveWin CurrentPoint MileStonesClaimed TimeStartEvent PointNeedToAdd "
     "IsUnlockEvent LegacyEventEndTime IsMigratedLiveOps PendingRewardMileStones IsBannerShown",
     "HasOpenWinStreak CurrentConsecutiveWin CurrentPoint MileStonesClaimed TimeStartEvent PointNeedToAdd "
     "IsUnlockEvent LegacyEventEndTime IsMigratedLiveOps PendingRewardMileStones IsBannerShown"},
    {"player_battle_pass",
     "TimeStartEvent Level Token PurchasedPremium NormalRewardsClaimed PremiumRewardsClaimed BonusBankGold IsShowTut "
     "IsUnlockEvent NeedCollectGoldEndEvent",
     "TimeStartEvent Level Token PurchasedPremium NormalRewardsClaimed PremiumRewardsClaimed BonusBankGold IsShowTut "
     "IsUnlockEvent NeedCollectGoldEndEvent"},
    {"player_rate_us", "LastTimeShowRateUs HasRated", ""},
    {"player_notification", "LocalDayKey FiredCountToday PendingTicks PendingIds SessionCount PermissionPopupShown",
     ""},
    {"player_user_profile",
     "PlayerName AvatarId FrameId NotificationIds OwnedFrames FirstTryWin MaxWinStreak CurrentWinStreak "
     "NumberFinishedBoatRace OwnedAvatars FrameNotificationIds IsProfileOpened HasMigratedLevelAvatars",
     "PlayerName AvatarId FrameId NotificationIds OwnedFrames FirstTryWin MaxWinStreak CurrentWinStreak "
     "NumberFinishedBoatRace OwnedAvatars FrameNotificationIds IsProfileOpened HasMigratedLevelAvatars"},
    {"player_boat_race",
     "CurrentStageIndex Bots IsShowTutorial EventIndex PlayerProgress LastProgress FinishRank RewardClaimed "
     "StageStarted StageFinished LobbyLastProgress TotalProcess FireEndEvent TotalPlayStage TotalPlayTime "
     "LobbyLastRank BannerShown TimeStartEvent IsUnlockEvent LegacyEventEndTime IsMigratedLiveOps",
     "stage_index is_show_tutorial event_index bots player_progress last_progress finish_rank reward_claimed "
     "stage_started stage_finished lobby_last_progress total_process fire_end_event total_play_stage total_play_time "
     "lobby_last_rank banner_shown time_start_event is_unlock_event legacy_event_end_time is_migrated_live_ops"},
    {"player_sky_race",
     "CurrentStageIndex Bots IsShowTutorial EventIndex PlayerProgress LastProgress FinishRank RewardClaimed "
     "StageStarted StageFinished LobbyLastProgress TotalProcess FireEndEvent TotalPlayStage TotalPlayTime "
     "LobbyLastRank LevelCountPlay LevelCountWin BannerShown TimeStartEvent IsUnlockEvent LegacyEventEndTime "
     "IsMigratedLiveOps",
     "stage_index is_show_tutorial event_index bots player_progress last_progress finish_rank reward_claimed "
     "stage_started stage_finished lobby_last_progress total_process fire_end_event total_play_stage total_play_time "
     "lobby_last_rank level_count_play level_count_win banner_shown time_start_event is_unlock_event "
     "legacy_event_end_time is_migrated_live_ops"},
    {"player_chain_offer", "StepBought PopupShown TimeStartEvent IsUnlockEvent LegacyEventEndTime IsMigratedLiveOps",
     "step_bought popup_shown time_start_event is_unlock_event legacy_event_end_time is_migrated_live_ops"},
    {"player_balloon_rise",
     "EventIndex IsShowTutorial MilestoneReached CurrentWinStreak ClaimedMilestone LastMilestone LastWinStreak "
     "LobbyLastMilestone LobbyLastWinStreak HasLastReward EventStarted PendingRewardFrom PendingRewardTo "
     "LevelCountPlay BoosterUsed FireEndEvent ValueTouchCounts ClaimedMilestonesAbove PendingClaimedMilestones "
     "BannerShown BannerEverShown TimeStartEvent IsUnlockEvent LegacyEventEndTime IsMigratedLiveOps",
     "event_index is_show_tutorial milestone_reached current_win_streak claimed_milestone last_milestone "
     "last_win_streak lobby_last_milestone lobby_last_win_streak has_last_reward event_started pending_reward_from "
     "pending_reward_to level_count_play booster_used fire_end_event value_touch_counts claimed_milestones_above "
     "pending_claimed_milestones banner_shown banner_ever_shown time_start_event is_unlock_event legacy_event_end_time "
     "is_migrated_live_ops"},
    {"player_halloween",
     "EventIndex IsShowTutorial EventStarted DusterCount CompletedStage ClaimedStage RevealedCells PendingFlyDuster "
     "IsOldUserChecked IsOldUserPending OldUserUnlockLevel IsStartDusterReceived TimeStartEvent IsUnlockEvent "
     "LegacyEventEndTime IsMigratedLiveOps",
     "event_index is_show_tutorial event_started duster_count completed_stage claimed_stage revealed_cells "
     "pending_fly_duster is_old_user_checked is_old_user_pending old_user_unlock_level start_duster_received "
     "time_start_event is_unlock_event legacy_event_end_time is_migrated_live_ops"},
    {"player_adventure",
     "ClaimedNodeIds SelectedBackground UsedBackgrounds HasSeenBackgroundTransition UnlockLoggedNodeIds",
     "claimed_node_ids selected_background used_backgrounds has_seen_background_transition unlock_logged_node_ids"},
};

// Keeps the order in which the map holds its entries, which lets the caller decide whether order
// counts.
std::vector<std::string> KeysOf(const Value& map) {
  std::vector<std::string> keys;
  for (const Value::Entry& entry : map.AsMap()) keys.push_back(entry.key.AsText());
  return keys;
}

// The base keys go last, as they do in a stored record. For an empty list the joined text begins
// with a space, which would split into an empty first part; dropping empty parts leaves exactly
// player_id and last_save_time.
std::vector<std::string> WithBaseKeys(const std::string& keys) {
  return Split(keys + " player_id last_save_time", ' ', EmptyParts::Drop);
}

class StoredFormTest : public PlayerDataTest {
 protected:
  // The seeds are empty maps, so any key that a test finds afterwards was written after the
  // seeding and did not come from the seed itself. The seeds have to be in place before Start,
  // which is what loads them.
  void StoreEveryRecord() {
    for (const StoredForm& form : kForms) PutOnDevice(form.collection, Value::Object());
    Start();
    Choose(true);
  }
};

TEST_F(StoredFormTest, EveryRecordKeepsItsKeys) {
  StoreEveryRecord();
  for (const StoredForm& form : kForms) {
    SCOPED_TRACE(form.collection);
    // An ordered comparison: a key that moves within the record fails here even if no key is added
    // or lost.
    EXPECT_EQ(KeysOf(OnDevice(form.collection)), WithBaseKeys(form.deviceKeys));
    // The order of the cloud's fields is left open, but a missing, extra or repeated field still
    // fails.
    EXPECT_THAT(KeysOf(InCloud(form.collection)), testing::UnorderedElementsAreArray(WithBaseKeys(form.cloudFields)));
  }
}

// Pins the encoding itself, where the key lists would not notice a changed number format, date
// format or string header. Three fields are set so that the record holds a false among its trues,
// a text and a real date.
TEST_F(StoredFormTest, SettingsAreStoredByteForByte) {
  SettingCollection settings;
  settings.SettingMusic = false;
  settings.PlayerId = "abc";
  settings.LastSaveTime = DateTime(2024, 1, 1);
  SaveLoadHelper::SaveToDevice(RecordTypeOf<SettingCollection>(), settings);

  // The literal is broken before "FanpageRewardClaimed" and "abc" because a \x escape takes in all
  // the hex digits that follow it: \xB4 would swallow the F, and \xA3 the whole of abc. The bytes
  // before the keys carry lengths, for example \xAC for the 12 characters of SettingSound, so
  // renaming a key changes its header too.
  const std::string text =
      "\x87\xACSettingSound\xC3\xACSettingMusic\xC2\xB3SettingNotification\xC3\xB0SettingVibration\xC3\xB4"
      "FanpageRewardClaimed\xC2\xA9player_id\xA3"
      "abc\xAElast_save_time";
  // The date is appended as hex because it contains a zero byte, at which a std::string built from
  // a literal would end. Going through hex on both sides is just a way to join the two parts.
  const Bytes expected = FromHex(ToHex(AsBytes(text)) + "d6ff65920080");
  // The text part is 119 bytes and the date 6. Checking the sum first tells a miswritten
  // expectation apart from a changed encoding.
  EXPECT_EQ(expected.size(), 125u);
  EXPECT_EQ(platform.Prefs().GetString("player_setting"), ToBase64(expected));

  // An absent id has to stay distinguishable from an empty text, so it is followed both ways: it
  // is stored as nil and comes back as no value.
  settings.PlayerId.reset();
  SaveLoadHelper::SaveToDevice(RecordTypeOf<SettingCollection>(), settings);
  EXPECT_EQ(OnDevice("player_setting")["player_id"], Value(nullptr)) << "a record of nobody holds nil, not a text";
  EXPECT_EQ(SaveLoadHelper::LoadFromDevice<SettingCollection>()->PlayerId, std::nullopt);
}

// The log may report a change of state, but not each save. Two stretches are needed to show that a
// recovery rearms the error: with one, a message that is logged once per process would pass as
// well.
TEST_F(StoredFormTest, AFullDiskIsLoggedOncePerStretch) {
  const LogCapture log;
  // The flag is static and outlives this test, so the former value is kept and put back at the
  // end. The checks in between are EXPECTs, which do not leave the test early and skip that.
  const bool showed = std::exchange(LogHelper::ShowLog, true);
  SettingCollection settings;
  const auto saveOften = [&] {
    for (int save = 0; save < 5; ++save) {
      // Flipping the value gives consecutive saves different contents, so none of them can be
      // passed over as unchanged.
      settings.SettingMusic = !settings.SettingMusic;
      SaveLoadHelper::SaveToDevice(RecordTypeOf<SettingCollection>(), settings);
    }
  };
  for (int stretch = 1; stretch <= 2; ++stretch) {
    {
      // The braces set the length of the stretch: the disk accepts saves again once this object is
      // destroyed, which has to happen before the second saveOften.
      const RefusingDisk full;
      saveOften();
    }
    // The counts run over the whole test, so five refused saves add one line: 1 after the first
    // stretch and 2 after the second. The line about the recovery is counted in the same way.
    EXPECT_EQ(log.Count("[SAVE TO DEVICE] ERROR: the disk refused it"), stretch);
    saveOften();
    EXPECT_EQ(log.Count("[SAVE TO DEVICE] The disk takes saves again"), stretch);
  }
  // Shows that the accepted saves really reached the disk, and that the last one is what a load
  // returns.
  EXPECT_EQ(SaveLoadHelper::LoadFromDevice<SettingCollection>()->SettingMusic, settings.SettingMusic);
  LogHelper::ShowLog = showed;
}

// Key names are matched with their case. The entry "settingsound" is therefore an unknown key like
// "Later", and SettingSound keeps its default of true, while SettingMusic is read as false.
TEST_F(StoredFormTest, MissingKeysKeepTheirDefaultsAndUnknownOnesAreIgnored) {
  PutOnDevice("player_setting", ParseJson(R"({"Later": [1, 2], "settingsound": false, "SettingMusic": false})"));
  const auto settings = SaveLoadHelper::LoadFromDevice<SettingCollection>();
  ASSERT_TRUE(settings);
  EXPECT_TRUE(settings->SettingSound);
  EXPECT_FALSE(settings->SettingMusic);

  // A stored nil gives no record at all, unlike a map without known keys, which gives one made of
  // defaults.
  PutOnDevice("player_setting", nullptr);
  EXPECT_FALSE(SaveLoadHelper::LoadFromDevice<SettingCollection>());
}

// LastSaveTime is not assigned here, so its initial value is what gets stored. The two stores
// encode dates separately, and the smallest date is the one most likely to fall outside a format's
// range.
TEST_F(StoredFormTest, TheMinimumDateSurvivesBothStores) {
  const RecordType& type = RecordTypeOf<SettingCollection>();
  SettingCollection unsaved;
  // The id is needed for the cloud half: the load at the end looks the document up by it and
  // dereferences it.
  unsaved.PlayerId = FirebaseService::GetPlayerId();
  SaveLoadHelper::SaveToDevice(type, unsaved);
  ASSERT_TRUE(Await(SaveLoadHelper::SaveToFirestore(type, unsaved)));
  for (const Value& stored : {OnDevice("player_setting"), InCloud("player_setting")}) {
    EXPECT_EQ(stored["last_save_time"], Value(DateTime::MinValue()));
  }
  EXPECT_EQ(Await(SaveLoadHelper::LoadFromFirestore(type, *unsaved.PlayerId))->LastSaveTime, DateTime::MinValue());
}

// After each kind of damage the settings come back as defaults, while the level of 12 and the
// stored texts of the other collections stay as they were.
TEST_F(StoredFormTest, ADamagedEntryCostsOnlyItsOwnRecord) {
  StoreEveryRecord();
  SetLevel(12);
  // Taken after SetLevel, so that the snapshot of the campaign entry already holds level 12.
  std::map<std::string, std::string> others;
  for (const StoredForm& form : kForms) others[form.collection] = platform.Prefs().GetString(form.collection);
  // Extracting does two things at once: it takes the settings out of the entries that must not
  // change, and it keeps their intact text as raw material for the damage.
  const std::string sound = others.extract("player_setting").mapped();

  // The four fail at successive layers. The first is not Base64. The second is valid Base64, since
  // 40 is a multiple of 4, but its 30 bytes end just after two of the seven fields. The third is
  // complete MessagePack holding a number where a map is expected. The fourth is a map with a text
  // where SettingSound takes a truth value.
  for (const std::string& damaged : {std::string("not Base64!"), sound.substr(0, 40), ToBase64(ToMessagePack(7)),
                                     ToBase64(WriteMessagePack(Value::Object({{"SettingSound", "loud"}})))}) {
    platform.Prefs().SetString("player_setting", damaged);
    EXPECT_FALSE(Start());
    EXPECT_TRUE(PlayerDataContext::SettingData().PlayerData().SettingSound);
    EXPECT_EQ(Level(), 12);
    for (const auto& [collection, stored] : others) EXPECT_EQ(platform.Prefs().GetString(collection), stored);
  }
  // One line for each of the four damaged texts.
  EXPECT_EQ(log.Count("[LOAD FROM DEVICE] player_setting ERROR: "), 4);
}

// Separates two cases: an entry with a value of the wrong kind is given up whole and its text kept
// under another key, while a readable number that is too low is corrected and the rest of the
// record survives.
TEST_F(StoredFormTest, AnEntryThatCannotBeReadIsSetAsideAndALevelBelowOneIsOne) {
  const auto withLevel = [](Value level) {
    return ToBase64(WriteMessagePack(Value::Object({{"CurrentLevel", std::move(level)}, {"Attempt", 4}})));
  };
  // A text, a fraction, a nil and 2 to the power of 63, which is one more than a signed 64-bit
  // number can hold. None of them is rounded, parsed or cut down to a level.
  const std::string damaged[] = {withLevel("12"), withLevel(12.5), withLevel(nullptr), withLevel(uint64_t{1} << 63)};
  for (const std::string& entry : damaged) {
    platform.Prefs().SetString("player_campaign", entry);
    Start();
    EXPECT_EQ(Level(), 1);
  }
  EXPECT_EQ(log.Count("It has been set aside as player_campaign.unreadable"), 4);
  // The first copy has no number and the next ones count from 2, so an earlier copy is not
  // overwritten by a later one.
  const std::string asides[] = {"player_campaign.unreadable", "player_campaign.unreadable-2",
                                "player_campaign.unreadable-3", "player_campaign.unreadable-4"};
  // The copies are the damaged texts unchanged, so nothing is lost by starting over with level 1.
  for (size_t i = 0; i < std::size(asides); ++i) EXPECT_EQ(platform.Prefs().GetString(asides[i]), damaged[i]);

  // This text already lies under the first name. Without the comparison, an entry that fails at
  // each start would fill the preferences with copies.
  platform.Prefs().SetString("player_campaign", damaged[0]);
  Start();
  EXPECT_FALSE(platform.Prefs().HasKey("player_campaign.unreadable-5")) << "the same entry is kept once";

  // -500 is a proper whole number, so the record loads and just the level is raised to 1. The
  // Attempt of 4 proves that this is not a fresh record.
  platform.Prefs().SetString("player_campaign", withLevel(-500));
  Start();
  EXPECT_EQ(Level(), 1);
  EXPECT_EQ(PlayerDataContext::CampaignData().PlayerData().Attempt, 4) << "the rest of the record stays";
}

// The numbers on the device tie the enumerators to their values: default_ is 0 and rv_booster is
// 3, so reordering the enumeration would change the meaning of stored entries. In the cloud the
// name counts instead, and default_ appears there without its underscore.
TEST_F(StoredFormTest, EnumerationKeysAreNumbersOnTheDeviceAndNamesInTheCloud) {
  PlayerAdsCollection ads;
  ads.InfoRewardedInDay = {{RewardedAdPlacement::default_, 1}, {RewardedAdPlacement::rv_booster, 2}};
  EXPECT_EQ(ToValue(ads)["InfoRewardedInDay"], Value::Object({{0, 1}, {3, 2}}));
  EXPECT_EQ(ToCloudDocument(ads)["InfoRewardedInDayFirestore"], ParseJson(R"({"default": 1, "rv_booster": 2})"));

  // The entry under HAMMER is dropped without failing the read, and SHUFFLE beside it is kept.
  const auto boosters =
      FromCloudDocument<PlayerBoosterCollection>(ParseJson(R"({"booster_in_game": {"HAMMER": 9, "SHUFFLE": 2}})"));
  EXPECT_EQ(boosters.BoosterInGame.Keys(), std::vector{BoosterType::SHUFFLE});
}

// Records inside a map are read by their own rules, and the key in the document is not necessarily
// what identifies them.
TEST_F(StoredFormTest, NestedRecordsFollowTheirOwnCloudRules) {
  const auto readMoney = [](std::string_view json) {
    return FromCloudDocument<PlayerMoneyCollection>(ParseJson(json));
  };
  // The money_type inside the record decides. An entry stored under "gold" with type 0 is written
  // back under "coin", so the name in the document is not carried along.
  const auto money = readMoney(R"({"moneys": {"gold": {"money_type": 0, "value": 70}}})");
  EXPECT_EQ(ToCloudDocument(money)["moneys"], ParseJson(R"({"coin": {"money_type": 0, "value": 70}})"));
  // Both entries claim type 0 and would land on the same key. Throwing avoids choosing silently
  // which amount to keep.
  EXPECT_THROW(readMoney(R"({"moneys": {"a": {"money_type": 0}, "b": {"money_type": 0}}})"), SerialError);

  // An empty nested record takes its defaults, here an IsTimeOut of true, and a stored false
  // overrides that.
  const auto shop = FromCloudDocument<PlayerShopCollection>(
      ParseJson(R"({"product_duration_info": {"small_pack": {}, "ultra_pack": {"time_out": false}}})"));
  EXPECT_TRUE(shop.ProductDurationInfo.at(GameProductId::small_pack).IsTimeOut);
  EXPECT_FALSE(shop.ProductDurationInfo.at(GameProductId::ultra_pack).IsTimeOut);
}

}  // namespace

}  // namespace zv
