#pragma once

#include <functional>
#include <string>

#include "core/result/result_code.h"
#include "engine/task/task.h"

namespace zv {

class AdsDataRepository;
class AdventureDataRepository;
class AuthDataRepository;
class BalloonRiseDataRepository;
class BattlePassDataRepository;
class BoatRaceDataRepository;
class BoosterDataRepository;
class CampaignDataRepository;
class ChainOfferDataRepository;
class HalloweenDataRepository;
class HeartDataRepository;
class MoneyDataRepository;
class NotificationDataRepository;
class PlayerDataRepository;
class RateUsDataRepository;
class SettingDataRepository;
class ShopDataRepository;
class SkyRaceDataRepository;
class TrackingDataRepository;
class TutorialDataRepository;
class UserProfileDataRepository;
class WinStreakDataRepository;

/// The way to every saved record. A repository may be kept for the whole run; its record may not, because choosing
/// between the device's save and the cloud's replaces it.
class PlayerDataContext {
 public:
  /// Loads the player's data and starts the periodic cloud save. True when the cloud holds a different save: the player
  /// has to choose, and the answer goes to `SelectSnapshot`. `onNewPlayer` runs once a new account's record is made.
  static Task<bool> Initialize(std::string playerId, std::function<void()> onNewPlayer = {});
  static bool IsInitialized();
  /// For developers: replaces all repositories by ones that hold another player's cloud save.
  static Task<> LoadUserData(std::string playerId);
  /// Loads the cloud save of the account just signed in to: DATA_CONFLICTED when there is one, SUCCESS when there is
  /// none, and FAILED when it could not be read.
  static Task<ResultCode> LoadDataAfterBinding();
  /// Keeps the device's save or takes the cloud's, and writes it to both places.
  static void SelectSnapshot(bool selectLocal);

  /// Sends every record to the cloud, whether or not the account is linked. True once all have been written.
  static Task<bool> ForceSave();
  /// Deletes every record from the device and the cloud; after that nothing is saved for the rest of the run. Throws
  /// when a cloud document could not be deleted.
  static Task<> DeleteAllPlayerData();

  /// Each throws `std::logic_error` before `Initialize`.
  static AuthDataRepository& AuthData();
  static BoosterDataRepository& BoosterData();
  static MoneyDataRepository& MoneyRepo();
  static ShopDataRepository& ShopRepo();
  static AdsDataRepository& AdsRepo();
  static HeartDataRepository& HeartData();
  static CampaignDataRepository& CampaignData();
  static SettingDataRepository& SettingData();
  static TrackingDataRepository& TrackingData();
  static TutorialDataRepository& TutorialData();
  static WinStreakDataRepository& WinStreakData();
  static BattlePassDataRepository& BattlePassData();
  static RateUsDataRepository& RateUsData();
  static NotificationDataRepository& NotificationRepo();
  static UserProfileDataRepository& UserProfileData();
  static BoatRaceDataRepository& BoatRaceData();
  static SkyRaceDataRepository& SkyRaceData();
  static ChainOfferDataRepository& ChainOfferRepo();
  static BalloonRiseDataRepository& BalloonRiseData();
  static HalloweenDataRepository& HalloweenData();
  static AdventureDataRepository& AdventureData();

 private:
  static PlayerDataRepository& Registry();
};

}  // namespace zv
