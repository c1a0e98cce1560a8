/*
 * Follows leaderboard data from a won level to the rows on screen. Wins gather in a pending record
 * on the device, are submitted in the background and are taken off once the server has them.
 * Boards come back through the service, which merges in the player's own row and keeps a cache for
 * times without a connection. Tests reach each layer separately: the handler for the server, the
 * cache for stored state, and the sheet for what is drawn.
 */
#include "campaign/level/campaign_data_repository.h"
#include "campaign/level/campaign_messages.h"
#include "core/messenger/world_messenger.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "lobby/leaderboard/leaderboard_cache.h"
#include "lobby/leaderboard/leaderboard_cell_view.h"
#include "lobby/leaderboard/leaderboard_handler.h"
#include "lobby/leaderboard/leaderboard_service.h"
#include "lobby/profile/user_profile_service.h"
#include "platform/outside_world.h"
#include "platform/platform.h"
#include "playerdata/auth/binding_data_selected_message.h"
#include "playerdata/cloud/firebase_service.h"
#include "playerdata/context/player_data_context.h"
#include "playerdata/location/ip_country.h"
#include "playerdata/services/player_service.h"
#include "support/lobby_test.h"
#include "support/record_fixture.h"
#include "support/refusing_disk.h"
#include "ui/account/device_save_watch.h"

namespace zv {
namespace {

using enum LeaderboardScope;

class LeaderboardTest : public LobbyTest {
 protected:
  // Edits the record in place, so no level message is sent and nothing is submitted by this alone.
  static void SetLevel(int level) { RecordFixture::Edit(PlayerDataContext::CampaignData()).CurrentLevel = level; }
  static LeaderboardPending Pending() { return LeaderboardCache::LoadPending(FirebaseService::GetPlayerId()); }

  // A win takes both messages, in this order: the end of the level with its 30 of play time, then
  // the change of level.
  static void Win() {
    WorldMessenger::Pub(EndGameStatusMessage{.Status = EndGameStatus::WIN, .Attempt = 1, .PlayTime = 30});
    WorldMessenger::Pub<ChangeLevelMessage>();
  }

  // Goes past the service and its cache, so it shows what the server itself holds.
  LeaderboardResult AskServer(int64_t since = 0) { return Await(LeaderboardHandler::FetchData(Global, "US", since)); }
  LeaderboardView Board(LeaderboardScope scope = Global) {
    return Await(PlayerService::LeaderboardService().GetLeaderboardAsync(scope, {})).value();
  }
  void OpenSheet() { Drive("tap tab_leaderboard\n wait 2"); }
  void ReopenSheet() {
    Drive("tap tab_home\n wait 1");
    OpenSheet();
  }
};

TEST_F(LeaderboardTest, BelowItsLevelItIsLockedAndCallsNothing) {
  EnterHome(12);
  SetLevel(39);
  Win();
  Win();
  OpenSheet();
  EXPECT_EQ(Shown("locked/message")->Get<Text>()->PlainText(), "Unlocks at Level 40");
  EXPECT_FALSE(LeaderboardCache::Load(Global, {}));
  // Wins below the unlock level are still counted, ready for when the board opens.
  EXPECT_EQ(Pending().Wins, 2);
  EXPECT_FALSE(AskServer().Me);
}

TEST_F(LeaderboardTest, WinsOnAFullDiskAreKeptAndSavedOnceThereIsRoom) {
  EnterHome(12);
  SetLevel(39);
  {
    const RefusingDisk full;
    Win();
    Win();
    EXPECT_EQ(Pending().Wins, 2);
    // A second store opened on the same file sees what reached the disk, not what the game holds
    // in memory.
    EXPECT_FALSE(Preferences(DataDir() / "device.db").HasKey("leaderboard_pending_mp"));
  }
  // The disk has room again once the scope ends; the save is then repeated after the retry
  // interval without another win.
  RunFor(DeviceSaveWatch::kRetrySeconds + 1);
  EXPECT_EQ(LeaderboardCache::LoadPending(FirebaseService::GetPlayerId()).Wins, 2);
  EXPECT_TRUE(Preferences(DataDir() / "device.db").HasKey("leaderboard_pending_mp"));
}

// One win alone is not sent; the second triggers a submit. When that fails both stay pending, so
// the next win sends three.
TEST_F(LeaderboardTest, WinsGoInPairsAndStayPendingUntilTheyHaveArrived) {
  EnterHome(12);
  SetLevel(40);
  Win();
  RunFor(1);
  EXPECT_FALSE(AskServer().Me);

  Drive("fail leaderboard on");
  Win();
  Drive("wait 1\n fail leaderboard off");
  EXPECT_EQ(Pending().Wins, 2);

  Win();
  Win();  // while the submit of the first three runs
  RunFor(1);
  // The fourth win came during the submit. What was sent is subtracted instead of the record being
  // cleared: 4 - 3 leaves 1 win with its play time of 30.
  EXPECT_EQ(Pending().Wins, 1);
  EXPECT_EQ(Pending().PlayTime, 30);
  EXPECT_EQ(AskServer().Me.value().UserLevel, 40);

  // Choosing the local data hands another account's pending wins to the current player; choosing
  // the other side drops them.
  LeaderboardCache::SavePending({.UserId = "former account", .Wins = 3});
  WorldMessenger::Pub(BindingDataSelectedMessage{.SelectLocal = true});
  EXPECT_EQ(Pending().Wins, 3);
  WorldMessenger::Pub(BindingDataSelectedMessage{.SelectLocal = false});
  EXPECT_EQ(Pending().Wins, 0);
}

TEST_F(LeaderboardTest, ThePlayersRowIsMergedInOnce) {
  EnterHome(12);
  SetLevel(40);
  // Rank 0 stands for a player who has no place on the board yet.
  EXPECT_EQ(Board().Me.Rank, 0);
  // The row carries the name that the player chose in the profile.
  ASSERT_TRUE(PlayerService::UserProfileService().CheckNameValid("Bob", 0, -1).IsSuccess());
  Await(PlayerService::LeaderboardService().CheatSubmitAsync());
  EXPECT_EQ(AskServer().Me.value().UserName, "Bob");
  // Moves past the age at which a board is renewed, so the next request sees the submitted row.
  Drive("clock +301\n wait 1");
  EXPECT_GT(Board().Me.Rank, 100);

  // The server's country board holds the player at level 40, and the device knows better.
  SetLevel(300);
  for (const LeaderboardScope scope : {Global, Country}) {
    const LeaderboardView view = Board(scope);
    EXPECT_LE(view.Entries.size(), 100u);
    EXPECT_EQ(std::ranges::count(view.Entries, view.Me.UserId, &LeaderboardData::UserId), 1);
    // Ranks count from 1, so the player's row sits at index Rank - 1. At level 300 the row must
    // move up and replace the server's old one, not appear beside it.
    EXPECT_EQ(view.Entries.at(view.Me.Rank - 1).UserId, view.Me.UserId);
    EXPECT_EQ(view.Me.UserLevel, 300);
    EXPECT_TRUE(std::ranges::is_sorted(view.Entries, std::greater(), &LeaderboardData::UserLevel));
  }
  for (const LeaderboardData& row : Board(Country).Entries) EXPECT_EQ(row.CountryCode, IpCountry::Code());
}

TEST_F(LeaderboardTest, TheServerKnowsItsOwnStamp) {
  EnterHome(12);
  const LeaderboardResult first = AskServer();
  EXPECT_EQ(first.Entries.size(), 100u);
  // Sending the stamp back unchanged gets a short answer with no entries; a later stamp means a
  // new board.
  const LeaderboardResult again = AskServer(first.CreatedAtMs);
  EXPECT_TRUE(again.NotModified);
  EXPECT_TRUE(again.Entries.empty());
  Drive("clock +301");
  EXPECT_GT(AskServer(first.CreatedAtMs).CreatedAtMs, first.CreatedAtMs);
}

TEST_F(LeaderboardTest, TheSheetFallsBackOnItsCache) {
  // The damaged cache cannot be read and the server fails, so there is nothing to fall back on and
  // the error shows.
  Prefs().SetString("leaderboard_cache_mp_global", "damaged");
  SetRemoteConfig("level_unlock_leaderboard", "10");
  EnterHome(12);
  Drive("fail leaderboard on");
  OpenSheet();
  EXPECT_TRUE(Shown("body/error"));

  Drive("fail leaderboard off");
  ReopenSheet();
  // The fetch that just succeeded filled the cache, so going offline still shows rows.
  Drive("expect my_row/rank 100+\n offline on");
  ReopenSheet();
  EXPECT_TRUE(Shown("rows/cell_0"));

  // Past its age, the cache is no longer shown offline. If the device is online and the server
  // fails, the same old cache is still used.
  Drive("clock +301");
  ReopenSheet();
  EXPECT_TRUE(Shown("body/no_internet"));
  EXPECT_FALSE(Shown("rows/cell_0"));

  Drive("offline off\n fail leaderboard on");
  ReopenSheet();
  EXPECT_TRUE(Shown("rows/cell_0"));
}

TEST_F(LeaderboardTest, RowsShowMedalsCappedRanksAndOnlyPicturesThatExist) {
  SetRemoteConfig("level_unlock_leaderboard", "10");
  EnterHome(12);
  LeaderboardResult board = AskServer();
  // No picture has the number 999: the avatar falls back to the default one, while the frame is
  // left empty.
  board.Entries[0].UserAvatar = 999;
  board.Entries[0].UserFrame = 999;
  board.Me = LeaderboardData{.UserId = FirebaseService::GetPlayerId(), .UserLevel = 1, .Rank = 1001};
  // Saving the changed board in the cache is what brings it to the sheet.
  LeaderboardCache::Save(Global, {}, board);
  OpenSheet();

  EXPECT_TRUE(Shown("cell_0/medal"));
  EXPECT_FALSE(Shown("cell_0/rank"));
  EXPECT_EQ(Shown("cell_3/rank")->Get<Text>()->PlainText(), "4");
  // The player's own rank of 1001 is over the cap.
  EXPECT_EQ(Shown("my_row/rank")->Get<Text>()->PlainText(), "1000+");
  EXPECT_EQ(Shown("cell_0/row/face/picture")->Get<Image>()->GetSprite(),
            PlayerService::UserProfileService().GetAvatarSprite(LeaderboardCellView::DEFAULT_AVATAR_ID));
  EXPECT_FALSE(Shown("cell_0/frame/picture")->Get<Image>()->GetSprite());
}

TEST_F(LeaderboardTest, TheCountryTabIsTitledByTheCountrysCodeOnceItIsKnown) {
  SetRemoteConfig("level_unlock_leaderboard", "10");
  EnterHome(12);
  OpenSheet();
  EXPECT_EQ(Shown("scopes/country/label")->Get<Text>()->PlainText(), IpCountry::Alpha3());
  EXPECT_NE(IpCountry::Alpha3(), "");

  // Storing the fallback code stands for a country that is not known, so the tab must not be
  // titled with it.
  Prefs().SetString(IpCountry::COUNTRY_CODE_PREF, std::string(IpCountry::FALLBACK_COUNTRY_CODE));
  ReopenSheet();
  EXPECT_EQ(Shown("scopes/country/label")->Get<Text>()->PlainText(), "");
}

TEST_F(LeaderboardTest, NamesAreNeverReadAsMarkup) {
  SetRemoteConfig("level_unlock_leaderboard", "10");
  EnterHome(12);
  LeaderboardResult board = AskServer();
  // The name must come out letter for letter; read as markup, the tag would vanish and change the
  // size of the row.
  board.Entries[0].UserName = "<size=300>Big";
  LeaderboardCache::Save(Global, {}, board);
  OpenSheet();
  EXPECT_EQ(Shown("cell_0/name")->Get<Text>()->PlainText(), "<size=300>Big");
}

}  // namespace

}  // namespace zv
