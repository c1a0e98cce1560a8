#include <vector>

#include "campaign/campaign_test.h"
#include "campaign/level/level_end_listener.h"
#include "campaign/resources/resource_owner.h"
#include "campaign/resources/resource_service.h"
#include "commerce/ads/ads_service.h"
#include "commerce/rate_us/rate_us_service.h"
#include "events/balloon_rise/balloon_rise_service.h"
#include "events/boat_race/boat_race_service.h"
#include "events/sky_race/sky_race_service.h"
#include "lobby/profile/user_profile_service.h"
#include "playerdata/services/player_service.h"
#include "seasonal/halloween/halloween_service.h"
#include "seasonal/season_pass/battle_pass_service.h"
#include "seasonal/win_streak/win_streak_service.h"

namespace zv {
namespace {

using enum ResourceType;

// The listeners hear of a level in the order that the game has always kept; one left out would never hear of a level
// again.
TEST_F(CampaignTest, EveryLevelEndListenerHearsInTheGamesOrder) {
  const std::vector<ILevelEndListener*> expected{
      &PlayerService::WinStreakService(), &PlayerService::BattlePassService(), &PlayerService::RateUsService(),
      &PlayerService::BoatRaceService(),  &PlayerService::SkyRaceService(),    &PlayerService::BalloonRiseService(),
      &PlayerService::HalloweenService()};
  EXPECT_EQ(LevelEndListeners(), expected);
}

TEST_F(CampaignTest, AGrantReachesTheServiceThatKeepsItsKind) {
  BootToLobby();
  const int dusters = PlayerService::HalloweenService().DusterCount();
  ResourceService::AddAll({{remove_ad, 0, 2}, {halloween_duster, 0, 3}, {avatar, 16, 1}, {frame, 4, 1}}, "test");

  EXPECT_TRUE(PlayerService::AdsService().CanActiveRemoveAd());
  EXPECT_EQ(PlayerService::HalloweenService().DusterCount(), dusters + 3);
  const UserProfileService& profile = PlayerService::UserProfileService();
  EXPECT_TRUE(profile.HasOwnedAvatar(16));
  EXPECT_TRUE(profile.HasOwnedFrame(4));
  // A look that is owned already is not offered again, and the others are.
  EXPECT_EQ(ResourceService::GetRewardFromCsv({{avatar, 16, 1}, {frame, 4, 1}, {halloween_duster, 0, 1}}),
            (std::vector<ResourceItem>{{halloween_duster, 0, 1}}));
  for (const ResourceType kept : {money, heart, booster, boat_race_token}) EXPECT_EQ(ResourceOwnerOf(kept), nullptr);
}

}  // namespace
}  // namespace zv
