#pragma once

#include <optional>
#include <string_view>

#include "analytics/event_arguments.h"
#include "core/types/booster_status.h"
#include "core/types/game_product_id.h"
#include "core/types/local_notify_status.h"
#include "core/types/product_position.h"
#include "core/types/tutorial_type.h"
#include "engine/base/process_state.h"
#include "engine/base/signal.h"
#include "engine/values/date_time.h"

namespace zv {

struct AdErrorInfo;
struct AdInfo;

/// The game's analytics events and user properties. A builder copies its arguments and never throws. Its event waits
/// in the `FirebaseUpdater`'s queue unless it is marked "at once", and in developer mode it is dropped.
class FirebaseTracker {
 public:
  /// The player's data has loaded, so the balances are refreshed before every event.
  static inline const Owned<bool> IsLoadData{false};

  /// The path of every event: `onLog` hands it to the service, now with `forcePush` and else in its turn.
  static void LogEvent(Action onLog, bool forcePush);
  /// An event without parameters.
  static void LogEvent(std::string_view eventName);

  // User properties. They are set at once, also in developer mode.

  static void SetUserProperty(std::string_view property, std::string_view value);
  /// From the device's saves, so that the remote configuration can target them before the player's data has loaded.
  static void SetPreFetchUserProperties();
  static void FirstSetUserProperties();
  static void UpdateMaxLevel();
  static void UpdateIapCount();
  static void UpdateRewardedCount();
  static void UpdateInterCount();
  static void SetAttributionUserProperties();
  static void SetConsentUserProperties(std::string_view geo, std::string_view attStatus);
  static void SetLocalNotifyUserProperty(LocalNotifyStatus status);
  static void SetCoinBalance();
  static void SetCoinTotal();
  static void SetBoosterBalance();
  /// The three above, once `IsLoadData`.
  static void SetBalanceUserProperties();

  // Play and economy.

  static void LogLevelStart(int levelId, int levelIndex, uint32_t levelVersion, int attemptCount);
  static void LogLevelEnd(const LevelEndEvent& event);
  static void LogBoosterClick(BoosterType boosterId, BoosterStatus boosterStatus, std::string_view levelTracking,
                              BoosterClickSource placement);
  /// `status`: the coins sufficed.
  static void LogBoosterClickedCoin(BoosterType boosterId, std::string_view levelTracking, bool status,
                                    BoosterClickSource placement);
  /// At once.
  static void LogBoosterClickedAd(BoosterType boosterId, std::string_view levelTracking, BoosterClickSource placement);
  static void LogTutorial(std::string_view tutorialStatus, TutorialType tutorialName, std::string_view tutorialType,
                          int tutorialNumber);
  /// A grant, under the name "earn_resource".
  static void LogResource(const ResourceEvent& event);
  static void LogBuyResource(const ResourceEvent& event, std::string_view sourceDetail);
  static void LogSpendResource(const ResourceEvent& event);

  // The adventure road.

  static void LogAdventureUnlocked(const AdventureUnlockedEvent& event);
  static void LogAdventureRewardClaimed(const AdventureRewardClaimedEvent& event);
  static void LogAdventureBackgroundSelected(const AdventureBackgroundSelectedEvent& event);

  // Live events. "RuziZaziva" is the balloon rise, and "CandyHunt" the Halloween board.

  static void LogWinStreakEventStartEnd(bool isStart, DateTime startTime, int totalPoints, int level);
  static void LogWinStreakRewardClaimed(int mileStone, DateTime startTime);
  static void LogWinStreakPointGained(int currentStreak, int point, int totalPoint, int level);
  static void LogBattlePassEvent(BattlePassAction action, int level, ProductPosition source = ProductPosition::none);
  static void LogBoatRaceEventStart(int eventIndex);
  static void LogBoatRaceEventEnd(const BoatRaceEndEvent& event);
  static void LogBoatRaceEventStageEnd(const BoatRaceStageEndEvent& event);
  static void LogBoatRaceEventPopup(int eventIndex);
  static void LogSkyRaceEventStart(int eventIndex);
  static void LogSkyRaceEventEnd(const SkyRaceEndEvent& event);
  static void LogSkyRaceEventUpdate(int eventIndex, int levelCountPlay, int levelCountWin, int rankId);
  static void LogSkyRaceEventPopup(int eventIndex, EventPopupName popupName);
  static void LogRuziZazivaEventStart(int eventIndex);
  static void LogRuziZazivaEventEnd(const RuziZazivaEndEvent& event);
  static void LogRuziZazivaMilestoneUpdate(const RuziZazivaMilestoneEvent& event);
  static void LogRuziZazivaMilestoneSave(int eventIndex, int milestoneValue, int milestoneId,
                                         RuziZazivaSaveAction action);
  static void LogRuziZazivaRewardClaimed(const RuziZazivaRewardEvent& event);
  static void LogRuziZazivaEventPopup(int eventIndex);
  static void LogCandyHuntEventStart(int eventIndex);
  static void LogCandyHuntTokenEarn(const CandyHuntTokenEvent& event);
  static void LogCandyHuntStage(int eventIndex, int eventStage, int balance);
  static void LogCandyHuntChest(int eventIndex, int stageId, int balance);

  // Ads and purchases. Nothing is logged for a null `adInfo`.

  /// A banner has no placement.
  static void LogAdCondition(AdType adType, std::optional<std::string_view> placement);
  static void LogAdRequest(AdType adType);
  static void LogAdRequestStatusSuccess(AdType adType, const AdInfo* adInfo, std::string_view adTier = {});
  static void LogAdRequestStatusFail(AdType adType, const AdErrorInfo& errorInfo);
  /// These four at once.
  static void LogAdShow(AdType adType, const AdInfo* adInfo);
  static void LogAdShowFail(const AdShowFailEvent& event);
  static void LogAdsImpression(const AdInfo* adInfo);
  static void LogSegmentEvaluated(const SegmentEvaluatedEvent& event);

  static void LogPurchaseClick(GameProductId productId, ProductPosition position);
  static void LogProductView(ProductPosition productPosition, GameProductId gameProductId);

  // Interface, notifications, consent and attribution.

  static void LogButtonClick(std::string_view category, std::string_view name);
  static void LogButtonClick(std::string_view category, std::string_view name, std::string_view detail);
  /// An empty `source` is still sent.
  static void LogPopupShow(std::string_view levelTracking, std::string_view popupName,
                           std::optional<std::string_view> source = std::nullopt);
  static void LogPopupInteract(std::string_view levelTracking, std::string_view popupName, std::string_view action);
  static void LogLocalNotifyShow(int notifyId);
  static void LogLocalNotifyOpen(int notifyId);
  static void LogConsentInitStart(bool isFirstOpen);
  static void LogConsentFlow(std::string_view geo, int waitMs, std::string_view attStatus, bool isFirstOpen);
  static void LogAfConversionData(std::string_view source, std::string_view afStatus, int durationMs,
                                  bool isCampaignApplied);
};

}  // namespace zv
