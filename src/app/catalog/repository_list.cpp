/*
 * Builds one player's repositories and hands them out by type. InitializeData makes one repository
 * per record for the given player id and puts it in a list that owns it; the PlayerDataContext
 * accessors ask Registry() for a repository type and return a reference. A new repository
 * therefore needs its include, a line in InitializeData and, where callers reach it by name, an
 * accessor.
 */
#include "analytics/tracking/tracking_data_repository.h"
#include "campaign/boosters/booster_data_repository.h"
#include "campaign/hearts/heart_data_repository.h"
#include "campaign/level/campaign_data_repository.h"
#include "campaign/money/money_data_repository.h"
#include "campaign/tutorial/tutorial_data_repository.h"
#include "commerce/ads/ads_data_repository.h"
#include "commerce/notifications/notification_data_repository.h"
#include "commerce/rate_us/rate_us_data_repository.h"
#include "commerce/shop/shop_data_repository.h"
#include "events/balloon_rise/balloon_rise_data_repository.h"
#include "events/boat_race/boat_race_data_repository.h"
#include "events/sky_race/sky_race_data_repository.h"
#include "lobby/adventure/adventure_data_repository.h"
#include "lobby/profile/user_profile_data_repository.h"
#include "playerdata/auth/auth_data_repository.h"
#include "playerdata/context/player_data_context.h"
#include "playerdata/context/player_data_repository.h"
#include "playerdata/records/save_load_helper.h"
#include "seasonal/chain_offer/chain_offer_data_repository.h"
#include "seasonal/halloween/halloween_data_repository.h"
#include "seasonal/season_pass/battle_pass_data_repository.h"
#include "seasonal/win_streak/win_streak_data_repository.h"
#include "ui/settings/setting_data_repository.h"

// The one file that knows every record, and so the one in which their stored forms are compiled.

namespace zv {

// The record type is not passed in but derived from the repository's own Collection type, so a
// line in InitializeData cannot pair a repository with the wrong record. As the template's body is
// in this source file, calls to Add belong here too, where it can be instantiated. The list holds
// each repository through a unique_ptr, so a repository keeps its address when the list grows.
template <class Repository>
void PlayerDataRepository::Add(const std::string& playerId) {
  _all.push_back(std::make_unique<Repository>(RecordTypeOf<typename Repository::Collection>(), playerId));
}

// Only appends: it neither clears the list nor looks for duplicates, so a second call on the same
// object would leave two repositories of each type in it. The order of these lines is the order of
// the list, with the auth repository first. Every type that an accessor below asks for has its
// line here; keep the two in step.
void PlayerDataRepository::InitializeData(const std::string& playerId) {
  Add<AuthDataRepository>(playerId);
  Add<BoosterDataRepository>(playerId);
  Add<MoneyDataRepository>(playerId);
  Add<ShopDataRepository>(playerId);
  Add<AdsDataRepository>(playerId);
  Add<HeartDataRepository>(playerId);
  Add<CampaignDataRepository>(playerId);
  Add<SettingDataRepository>(playerId);
  Add<TrackingDataRepository>(playerId);
  Add<TutorialDataRepository>(playerId);
  Add<WinStreakDataRepository>(playerId);
  Add<BattlePassDataRepository>(playerId);
  Add<RateUsDataRepository>(playerId);
  Add<NotificationDataRepository>(playerId);
  Add<UserProfileDataRepository>(playerId);
  Add<BoatRaceDataRepository>(playerId);
  Add<SkyRaceDataRepository>(playerId);
  Add<ChainOfferDataRepository>(playerId);
  Add<BalloonRiseDataRepository>(playerId);
  Add<HalloweenDataRepository>(playerId);
  Add<AdventureDataRepository>(playerId);
}

// The template argument alone picks the repository, so a new accessor copied from a neighbour
// needs its type changed in both the return type and the Get call. The registry is asked again on
// each call and nothing is cached here. The caller gets a reference and no ownership, so it must
// not keep it longer than the repository lives.
AuthDataRepository& PlayerDataContext::AuthData() { return Registry().Get<AuthDataRepository>(); }
BoosterDataRepository& PlayerDataContext::BoosterData() { return Registry().Get<BoosterDataRepository>(); }
// Accessor names end in Data or in Repo, but the ending makes no difference: both kinds return the
// repository itself.
MoneyDataRepository& PlayerDataContext::MoneyRepo() { return Registry().Get<MoneyDataRepository>(); }
ShopDataRepository& PlayerDataContext::ShopRepo() { return Registry().Get<ShopDataRepository>(); }
AdsDataRepository& PlayerDataContext::AdsRepo() { return Registry().Get<AdsDataRepository>(); }
HeartDataRepository& PlayerDataContext::HeartData() { return Registry().Get<HeartDataRepository>(); }
CampaignDataRepository& PlayerDataContext::CampaignData() { return Registry().Get<CampaignDataRepository>(); }
SettingDataRepository& PlayerDataContext::SettingData() { return Registry().Get<SettingDataRepository>(); }
TrackingDataRepository& PlayerDataContext::TrackingData() { return Registry().Get<TrackingDataRepository>(); }
TutorialDataRepository& PlayerDataContext::TutorialData() { return Registry().Get<TutorialDataRepository>(); }
WinStreakDataRepository& PlayerDataContext::WinStreakData() { return Registry().Get<WinStreakDataRepository>(); }
BattlePassDataRepository& PlayerDataContext::BattlePassData() { return Registry().Get<BattlePassDataRepository>(); }
RateUsDataRepository& PlayerDataContext::RateUsData() { return Registry().Get<RateUsDataRepository>(); }
NotificationDataRepository& PlayerDataContext::NotificationRepo() {
  return Registry().Get<NotificationDataRepository>();
}
UserProfileDataRepository& PlayerDataContext::UserProfileData() { return Registry().Get<UserProfileDataRepository>(); }
BoatRaceDataRepository& PlayerDataContext::BoatRaceData() { return Registry().Get<BoatRaceDataRepository>(); }
SkyRaceDataRepository& PlayerDataContext::SkyRaceData() { return Registry().Get<SkyRaceDataRepository>(); }
ChainOfferDataRepository& PlayerDataContext::ChainOfferRepo() { return Registry().Get<ChainOfferDataRepository>(); }
BalloonRiseDataRepository& PlayerDataContext::BalloonRiseData() { return Registry().Get<BalloonRiseDataRepository>(); }
HalloweenDataRepository& PlayerDataContext::HalloweenData() { return Registry().Get<HalloweenDataRepository>(); }
AdventureDataRepository& PlayerDataContext::AdventureData() { return Registry().Get<AdventureDataRepository>(); }

}  // namespace zv
