/*
 * Checks which popups a lobby entry brings, in what order, and that a season's end is handled once
 * even if it is queued twice. DismissPopups closes the popups of an entry and returns their keys,
 * which are mapped to places and tested for being sorted. Going to the shop tab and back makes the
 * next entry.
 */
#include <gmock/gmock.h>

#include "lobby/home/sheet_adventure.h"
#include "playerdata/services/player_service.h"
#include "seasonal/season_pass/battle_pass_service.h"
#include "support/lobby_test.h"

namespace zv {
namespace {

using testing::Contains;
using testing::Not;

/// The places of the popups in an entry's order; a join banner and the Halloween invitation share one.
std::vector<int> PlacesInEntryOrder(const std::vector<std::string>& keys) {
  // Names match by ending, so any race's banner gets place 2. For example, modal_sky_race_banner,
  // modal_starter_pack and modal_remove_ads give 2, 4, 5, which is sorted. Keys that match nothing
  // are left out and do not affect the order.
  constexpr std::pair<std::string_view, int> kOrder[] = {
      {"modal_show_rewards", 0},   {"modal_user_profile", 1},           {"_banner", 2},
      {"modal_halloween_main", 2}, {"modal_battle_pass_new_season", 3}, {"modal_starter_pack", 4},
      {"modal_remove_ads", 5},     {"modal_black_friday", 6},           {"modal_rate_us", 7},
      {"modal_chain_offer", 8},    {"modal_halloween_offer", 9},        {"modal_noti_permission", 10}};
  std::vector<int> places;
  for (const std::string& key : keys) {
    for (const auto& [name, place] : kOrder) {
      if (key.ends_with(name)) places.push_back(place);
    }
  }
  return places;
}

class LobbyEntryPopupsTest : public LobbyTest {
 protected:
  // The profile is seeded before a test enters the lobby.
  LobbyEntryPopupsTest() { SeedOpenedProfile(); }

  void LeaveAndReturn() { Drive("tap tab_shop\n wait 0.5\n tap tab_home\n wait 0.5"); }
};

TEST_F(LobbyEntryPopupsTest, TheyComeInOrderWithOneInvitationAnEntry) {
  EnterHome(37);
  const std::vector<std::string> first = DismissPopups();
  const auto place = [&](const char* key) { return std::ranges::find(first, key) - first.begin(); };
  // These two must hold before the places are compared: a missing key would get the place past the
  // end, and a missing banner would leave an iterator that cannot be read.
  ASSERT_THAT(first, Contains(testing::EndsWith("_banner")).Times(1));
  ASSERT_THAT(first, Contains("modal_starter_pack"));
  const auto banner = std::ranges::find_if(first, [](const std::string& key) { return key.ends_with("_banner"); });
  EXPECT_LT(place(banner->c_str()), place("modal_starter_pack"));
  EXPECT_TRUE(std::ranges::is_sorted(PlacesInEntryOrder(first))) << testing::PrintToString(first);

  LeaveAndReturn();
  const std::vector<std::string> second = DismissPopups();
  EXPECT_THAT(second, Contains(testing::EndsWith("_banner")).Times(1));
  // The second entry must invite to another event, not repeat the first.
  EXPECT_THAT(second, Not(Contains(*banner)));
  EXPECT_TRUE(std::ranges::is_sorted(PlacesInEntryOrder(second))) << testing::PrintToString(second);
  Drive("tap play\n gone screen_main_menu");
}

TEST_F(LobbyEntryPopupsTest, ASeasonEndQueuedTwiceIsSettledOnce) {
  const auto pass = [] -> BattlePassService& { return PlayerService::BattlePassService(); };
  EnterHome(24);
  DismissPopups();
  ASSERT_TRUE(pass().IsOpenEvent());
  const Ref<SheetAdventure> home(Shown("sheet_adventure")->Get<SheetAdventure>());
  // Moves the clock three days, or 259200 seconds, past the end of the season.
  Drive(fmt::format("clock +{}\n wait 2", CeilToInt(pass().GetTimeRemainEvent().TotalSeconds()) + 3 * 24 * 3600));
  DismissPopups();

  // Both returns happen while the reveal is held open, so the season's end is queued twice before
  // finishing it lets the popups run.
  home->BeginBackgroundReveal();
  LeaveAndReturn();
  LeaveAndReturn();
  home->FinishBackgroundReveal();
  EXPECT_THAT(DismissPopups(), Contains("modal_battle_pass_new_season").Times(1));
  EXPECT_TRUE(pass().IsOpenEvent());
  EXPECT_FALSE(pass().IsEventTimeEnd());
}

}  // namespace
}  // namespace zv
