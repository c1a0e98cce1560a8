/*
 * Holds the player services in one `Services` object, made at the first use, and starts them
 * together. The accessors of `PlayerService` return references into that object, so all callers
 * share its state. `Initialize` sets up money, ads and unlocking first, then starts the rest in
 * the order of `all`, waits for them and tells the purchases. The configuration and the player's
 * data have to be loaded before that.
 */
#include "playerdata/services/player_service.h"

#include "analytics/tracking/tracking_service.h"
#include "campaign/boosters/booster_service.h"
#include "campaign/hearts/heart_service.h"
#include "campaign/level/campaign_service.h"
#include "campaign/money/money_service.h"
#include "campaign/tutorial/tutorial_service.h"
#include "campaign/unlock/unlock_feature_service.h"
#include "commerce/ads/ads_service.h"
#include "commerce/notifications/mobile_notification_service.h"
#include "commerce/purchases/iap_manager.h"
#include "commerce/rate_us/rate_us_service.h"
#include "commerce/shop/shop_service.h"
#include "commerce/shop/shop_unlock_feature_service.h"
#include "core/config/config_service.h"
#include "core/messenger/world_messenger.h"
#include "engine/base/process_state.h"
#include "events/balloon_rise/balloon_rise_service.h"
#include "events/boat_race/boat_race_service.h"
#include "events/sky_race/sky_race_service.h"
#include "lobby/adventure/adventure_service.h"
#include "lobby/leaderboard/leaderboard_service.h"
#include "lobby/profile/user_profile_service.h"
#include "seasonal/chain_offer/chain_offer_service.h"
#include "seasonal/halloween/halloween_service.h"
#include "seasonal/season_pass/battle_pass_service.h"
#include "seasonal/win_streak/win_streak_service.h"
#include "ui/account/device_save_watch.h"
#include "ui/localization/localize_service.h"
#include "ui/settings/setting_service.h"

namespace zv {
namespace {

// Members are constructed from top to bottom and destroyed in reverse. `all` only stores
// addresses, so its order is free to differ: the pass is constructed before the profile but starts
// after it.
struct Services {
  /// Before the services, as their first use makes them.
  PlayerService::LevelTable remoteLevels;
  // Read and written through `CheatFlag` and `ChangeCheatStatus`. Nothing here saves it, so it
  // begins as false at each launch.
  bool isCheating = false;

  CampaignService campaign;
  ShopUnlockFeatureService shopUnlockFeature;
  ShopService shop;
  // Not in `all`: `Initialize` starts it on its own with the ads controller, and
  // `ChangeServiceState` doesn't reach it.
  AdsService ads;
  LocalizeService localize;
  HeartService heart;
  BoosterService booster;
  SettingService setting;
  TrackingService tracking;
  TutorialService tutorial;
  WinStreakService winStreak;
  BattlePassService battlePass;
  MobileNotificationService mobileNotification;
  RateUsService rateUs;
  UserProfileService userProfile;
  BoatRaceService boatRace;
  SkyRaceService skyRace;
  BalloonRiseService balloonRise;
  ChainOfferService chainOffer;
  HalloweenService halloween;
  LeaderboardService leaderboard;
  AdventureService adventure;

  /// In the order in which they start. The profile comes before the pass, which may take back an avatar frame.
  const std::vector<BaseService*> all{&campaign,
                                      &shopUnlockFeature,
                                      &shop,
                                      &localize,
                                      &heart,
                                      &booster,
                                      &setting,
                                      &tracking,
                                      &tutorial,
                                      &winStreak,
                                      &userProfile,
                                      &battlePass,
                                      &mobileNotification,
                                      &rateUs,
                                      &boatRace,
                                      &skyRace,
                                      &balloonRise,
                                      &chainOffer,
                                      &halloween,
                                      &leaderboard,
                                      &adventure};
};

/// Constructs every service at the first use, in the order of the fields above. They end with the process state, after
/// the engine and the platform, so their destructors lean on neither.
Services& Get() {
  // A service's constructor must not use a `PlayerService` accessor: that would enter this
  // initialization again, which C++ leaves undefined.
  static const Owned<Services> services;
  return *services;
}

}  // namespace

Task<> PlayerService::Initialize(std::shared_ptr<ApplovinController> adsController) {
  DeviceSaveWatch::Start();
  MoneyService::Initialize();
  // Inside the class, `AdsService` means the accessor and not the type of the same name.
  AdsService().Initialize(std::move(adsController));
  UnlockFeatureService::Initialize(ConfigService::Get<UnlockFeatureConfigData>());

  std::vector<Task<>> starting;
  // Starting in order isn't finishing in order. Each service runs to its first wait before the
  // next one starts, so it can count only on what the earlier ones did up to theirs.
  for (BaseService* service : Get().all) {
    starting.push_back(service->Initialize());
    // Rethrows a failure that came at once, so that later services don't start. If `shop` fails
    // so, the two before it have been started and `localize` onwards never are. A failure after
    // the first wait shows in `WhenAll`.
    if (starting.back().HasFailed()) starting.back().Result();
  }
  co_await WhenAll(std::move(starting));

  // Only reached when every service has started without an exception.
  IAPManager::OnPlayerServicesReady();
}

// The save conflict in the boot flow calls this before `Initialize`, so services must take a new
// state before their own start.
void PlayerService::ChangeServiceState(ServiceState state) {
  for (BaseService* service : Get().all) service->SetState(state);
}

// Flips the flag and then publishes the change, so listeners read the new value. Assigning through
// `CheatFlag` publishes nothing.
void PlayerService::ChangeCheatStatus() {
  Get().isCheating = !Get().isCheating;
  WorldMessenger::Pub<CheatStatusChangeMessage>();
}

PlayerService::CheatFlag::operator bool() const { return Get().isCheating; }

// Const, because the assignment changes nothing in the flag object; the value lives in `Services`.
const PlayerService::CheatFlag& PlayerService::CheatFlag::operator=(bool isCheating) const {
  Get().isCheating = isCheating;
  return *this;
}

PlayerService::LevelTable& PlayerService::RemoteLevels() { return Get().remoteLevels; }

// The return type is looked up outside the class and so means the service type; after
// `PlayerService::` the same name is the accessor. The references stay valid until the process
// state ends.
CampaignService& PlayerService::CampaignService() { return Get().campaign; }
ShopUnlockFeatureService& PlayerService::ShopUnlockFeatureService() { return Get().shopUnlockFeature; }
ShopService& PlayerService::ShopService() { return Get().shop; }
AdsService& PlayerService::AdsService() { return Get().ads; }
LocalizeService& PlayerService::LocalizeService() { return Get().localize; }
HeartService& PlayerService::HeartService() { return Get().heart; }
BoosterService& PlayerService::BoosterService() { return Get().booster; }
SettingService& PlayerService::SettingService() { return Get().setting; }
TrackingService& PlayerService::TrackingService() { return Get().tracking; }
TutorialService& PlayerService::TutorialService() { return Get().tutorial; }
WinStreakService& PlayerService::WinStreakService() { return Get().winStreak; }
BattlePassService& PlayerService::BattlePassService() { return Get().battlePass; }
MobileNotificationService& PlayerService::MobileNotificationService() { return Get().mobileNotification; }
RateUsService& PlayerService::RateUsService() { return Get().rateUs; }
UserProfileService& PlayerService::UserProfileService() { return Get().userProfile; }
BoatRaceService& PlayerService::BoatRaceService() { return Get().boatRace; }
SkyRaceService& PlayerService::SkyRaceService() { return Get().skyRace; }
BalloonRiseService& PlayerService::BalloonRiseService() { return Get().balloonRise; }
ChainOfferService& PlayerService::ChainOfferService() { return Get().chainOffer; }
HalloweenService& PlayerService::HalloweenService() { return Get().halloween; }
LeaderboardService& PlayerService::LeaderboardService() { return Get().leaderboard; }
AdventureService& PlayerService::AdventureService() { return Get().adventure; }

}  // namespace zv
