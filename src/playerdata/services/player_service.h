#pragma once

#include <map>
#include <memory>

#include "engine/task/task.h"
#include "playerdata/services/service_state.h"

namespace zv {

class AdsService;
class AdventureService;
class ApplovinController;
class BalloonRiseService;
class BattlePassService;
class BoatRaceService;
class BoosterService;
class CampaignService;
class ChainOfferService;
class HalloweenService;
class HeartService;
class LeaderboardService;
class LocalizeService;
class MobileNotificationService;
class RateUsService;
class SettingService;
class ShopService;
class ShopUnlockFeatureService;
class SkyRaceService;
class TrackingService;
class TutorialService;
class UserProfileService;
class WinStreakService;
struct VarUrizlevelData;

/// `PlayerService::IsCheating` has been flipped.
struct CheatStatusChangeMessage {};

/// The way to every gameplay service. All are made when anything of this class is first touched, the flag and the level
/// table included, and live as long as the process state; their constructors must therefore neither ask for another
/// one nor read the player's data.
class PlayerService {
 public:
  using LevelTable = std::map<int, std::shared_ptr<const VarUrizlevelData>>;

  /// Reads and writes as a bool, kept with the services.
  class CheatFlag {
   public:
    operator bool() const;                              // NOLINT(google-explicit-constructor): it stands for the flag
    const CheatFlag& operator=(bool isCheating) const;  // NOLINT(misc-unconventional-assign-operator)
  };

  /// Developer mode: the cheat panel shows, and nothing is reported.
  static constexpr CheatFlag IsCheating{};

  /// Starts every service, once the player's data has loaded.
  static Task<> Initialize(std::shared_ptr<ApplovinController> adsController);
  static void ChangeServiceState(ServiceState state);
  static void ChangeCheatStatus();
  /// By id, the levels from remote configuration that stand in for packaged ones.
  static LevelTable& RemoteLevels();

  static zv::CampaignService& CampaignService();
  static zv::ShopUnlockFeatureService& ShopUnlockFeatureService();
  static zv::ShopService& ShopService();
  static zv::AdsService& AdsService();
  static zv::LocalizeService& LocalizeService();
  static zv::HeartService& HeartService();
  static zv::BoosterService& BoosterService();
  static zv::SettingService& SettingService();
  static zv::TrackingService& TrackingService();
  static zv::TutorialService& TutorialService();
  static zv::WinStreakService& WinStreakService();
  static zv::BattlePassService& BattlePassService();
  static zv::MobileNotificationService& MobileNotificationService();
  static zv::RateUsService& RateUsService();
  static zv::UserProfileService& UserProfileService();
  static zv::BoatRaceService& BoatRaceService();
  static zv::SkyRaceService& SkyRaceService();
  static zv::BalloonRiseService& BalloonRiseService();
  static zv::ChainOfferService& ChainOfferService();
  static zv::HalloweenService& HalloweenService();
  static zv::LeaderboardService& LeaderboardService();
  static zv::AdventureService& AdventureService();
};

}  // namespace zv
