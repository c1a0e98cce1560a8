// The calls that a lower folder makes upward, through an interface that it owns: here each one learns who answers, and
// in what order.
#include "board/level/played_level.h"
#include "campaign/level/campaign_service.h"
#include "campaign/level/level_end_listener.h"
#include "campaign/lose/streak_at_stake.h"
#include "campaign/profile/player_profile.h"
#include "campaign/resources/mini_pack.h"
#include "campaign/resources/resource_owner.h"
#include "campaign/win/win_streak_strip.h"
#include "commerce/ads/ads_service.h"
#include "commerce/rate_us/rate_us_service.h"
#include "commerce/shop/mini_pack_controller.h"
#include "core/ads/ad_policy.h"
#include "events/balloon_rise/balloon_rise_service.h"
#include "events/boat_race/boat_race_service.h"
#include "events/sky_race/sky_race_service.h"
#include "lobby/profile/user_profile_service.h"
#include "playerdata/services/player_service.h"
#include "seasonal/halloween/halloween_service.h"
#include "seasonal/season_pass/battle_pass_service.h"
#include "seasonal/win_streak/bottom_win_streak_ui.h"
#include "seasonal/win_streak/current_win_streak_ui.h"
#include "seasonal/win_streak/win_streak_service.h"

namespace zv {

// The listeners come back in a fixed order, and a caller that walks the list tells them in it, the
// win streak first and Halloween last. The pointers lead to services that live until the process
// state ends, so the caller must not delete them.
std::vector<ILevelEndListener*> LevelEndListeners() {
  return {&PlayerService::WinStreakService(), &PlayerService::BattlePassService(), &PlayerService::RateUsService(),
          &PlayerService::BoatRaceService(),  &PlayerService::SkyRaceService(),    &PlayerService::BalloonRiseService(),
          &PlayerService::HalloweenService()};
}

// Null means that no service here owns the type, so callers have to test for it. Avatars and
// frames share one owner: both give the profile service.
IResourceOwner* ResourceOwnerOf(ResourceType type) {
  switch (type) {
    case ResourceType::remove_ad:
      return &PlayerService::AdsService();
    case ResourceType::halloween_duster:
      return &PlayerService::HalloweenService();
    case ResourceType::avatar:
    case ResourceType::frame:
      return &PlayerService::UserProfileService();
    default:
      return nullptr;
  }
}

// The board sees the campaign only through this interface, so it needs no include from the
// campaign folder for it.
IPlayedLevel& PlayedLevel() { return PlayerService::CampaignService(); }

IStreakAtStake& BalloonRiseStreak() { return PlayerService::BalloonRiseService(); }

IWinStreak& WinStreak() { return PlayerService::WinStreakService(); }

// Adds a new component on each call and hands back the strip inside it. The component belongs to
// the node, so the reference must not outlive the node.
IWinStreakStrip& AddWinStreakStrip(Node& node) { return node.Add<BottomWinStreakUI>().Strip(); }

int LastWinDusters() { return PlayerService::HalloweenService().LastWinDuster(); }

IAdPolicy& Ads() { return PlayerService::AdsService(); }

IPlayerProfile& PlayerProfile() { return PlayerService::UserProfileService(); }

// Also adds one component per call; `location` goes on to its constructor.
IMiniPack& AddMiniPack(Node& node, MiniPackLocation location) { return node.Add<MiniPackController>(location); }

}  // namespace zv
