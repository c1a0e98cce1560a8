// The common path and the user properties. The builders are in events/, by subject.

#include "analytics/firebase_tracker.h"

#include "analytics/analytics_event.h"
#include "analytics/firebase_updater.h"
#include "analytics/player_figures.h"
#include "analytics/tracking/tracking_data_repository.h"
#include "core/log/log_helper.h"
#include "core/types/attribution_keys.h"
#include "platform/analytics/analytics_sdk.h"
#include "platform/analytics/attribution_sdk.h"
#include "platform/platform.h"
#include "platform/preferences.h"
#include "playerdata/auth/player_auth_service.h"
#include "playerdata/context/player_data_context.h"
#include "playerdata/records/save_load_helper.h"
#include "playerdata/services/player_service.h"

namespace zv {
namespace {

// The pre-fetch pass and the later updates share these names, so the loaded figures overwrite the
// ones read from the device's save.
constexpr std::string_view kMaxLevel = "max_level";
constexpr std::string_view kIapCount = "iap_count";
constexpr std::string_view kRewardedCount = "rewarded_count";
constexpr std::string_view kInterCount = "inter_count";

// Properties are sent as text, so 12 goes out as "12". The temporary string lives until the call
// returns, which is as long as the view into it is needed here.
void SetNumber(std::string_view property, int number) {
  FirebaseTracker::SetUserProperty(property, std::to_string(number));
}

}  // namespace

// Without `forcePush` the event goes to the updater, and it is dropped when no updater has been
// created yet. The handlers cover what runs inside this call; a queued action runs later, from the
// updater's frame.
void FirebaseTracker::LogEvent(Action onLog, bool forcePush) {
  // Checked when the event is logged, not when it is sent: events already in the queue still go
  // out.
  if (PlayerService::IsCheating) return;
  try {
    if (forcePush) {
      // A queued event gets the same refresh in `SendOldest`, so in both cases the balances are
      // those at the time of sending.
      SetBalanceUserProperties();
      if (onLog) onLog();
    } else if (FirebaseUpdater* updater = FirebaseUpdater::TryGetInstance()) {
      updater->Enqueue(std::move(onLog));
    }
  } catch (const std::exception& error) {
    LogHelper::LogException(error);
  } catch (...) {
    LogHelper::LogError("FirebaseTracker: an event failed with an unknown error");
  }
}

void FirebaseTracker::LogEvent(std::string_view eventName) { AnalyticsEvent(eventName).Queue(); }

// Goes straight to the service, without the cheating check or the queue that events pass through.
void FirebaseTracker::SetUserProperty(std::string_view property, std::string_view value) {
  Platform::Get().Analytics().SetUserProperty(property, value);
}

void FirebaseTracker::SetPreFetchUserProperties() {
  // With no save to load, the three counts below go out as 0, while the level is left unset if no
  // source is registered.
  const auto tracking = SaveLoadHelper::LoadFromDevice<PlayerTrackingCollection>();
  if (const auto& savedLevel = PlayerFigures::Get().savedLevel) SetNumber(kMaxLevel, savedLevel());
  SetNumber(kIapCount, tracking ? tracking->IAPCount : 0);
  SetNumber(kRewardedCount, tracking ? tracking->RewardedCount : 0);
  SetNumber(kInterCount, tracking ? tracking->InterCount : 0);
}

void FirebaseTracker::FirstSetUserProperties() {
  // Ends the early return in `SetBalanceUserProperties`. The updates below read the tracking
  // record, so call this only once the player's data has loaded.
  IsLoadData = true;
  UpdateMaxLevel();
  UpdateIapCount();
  UpdateRewardedCount();
  UpdateInterCount();
  const std::string installId(Platform::Get().Attribution().InstallId());
  const std::string playerId(PlayerAuthService::GetPlayerId());
  SetAttributionUserProperties();
  SetUserProperty("appsflyer_id", installId);
  SetUserProperty("player_id", playerId);
}

void FirebaseTracker::UpdateMaxLevel() {
  if (const auto& currentLevel = PlayerFigures::Get().currentLevel) SetNumber(kMaxLevel, currentLevel());
}

void FirebaseTracker::UpdateIapCount() { SetNumber(kIapCount, PlayerDataContext::TrackingData().GetIapCount()); }

void FirebaseTracker::UpdateRewardedCount() {
  SetNumber(kRewardedCount, PlayerDataContext::TrackingData().GetRewardedCount());
}

void FirebaseTracker::UpdateInterCount() { SetNumber(kInterCount, PlayerDataContext::TrackingData().GetInterCount()); }

void FirebaseTracker::SetAttributionUserProperties() {
  using namespace attribution_key;
  // Each key is both the preference that is read and the property that is set, so renaming one
  // renames the other.
  for (const std::string_view key : {kAdGroupId, kMediaSource, kCampaign, kStatus, kAdSet}) {
    SetUserProperty(key, Platform::Get().Prefs().GetString(key));
  }
}

void FirebaseTracker::SetConsentUserProperties(std::string_view geo, std::string_view attStatus) {
  SetUserProperty("geo", geo);
  SetUserProperty("att_status", attStatus);
}

void FirebaseTracker::SetLocalNotifyUserProperty(LocalNotifyStatus status) {
  SetUserProperty("local_noti", NameOf(status));
}

void FirebaseTracker::SetCoinBalance() {
  if (const auto& coins = PlayerFigures::Get().coins) SetNumber("coin_balance", coins());
}

void FirebaseTracker::SetCoinTotal() { SetNumber("coin_total", PlayerDataContext::TrackingData().TotalCoinEarn()); }

// Sets one property for each booster: number 3 with a stock of 5 sets "booster_balance_3" to "5".
void FirebaseTracker::SetBoosterBalance() {
  const auto& boosters = PlayerFigures::Get().boosters;
  if (!boosters) return;
  for (const auto& [type, stock] : boosters()) SetNumber(fmt::format("booster_balance_{0}", type), stock);
}

void FirebaseTracker::SetBalanceUserProperties() {
  // Events can be sent before loading is done, and this keeps them from reading the tracking
  // record too early.
  if (!IsLoadData) return;
  SetCoinBalance();
  SetCoinTotal();
  SetBoosterBalance();
}

}  // namespace zv
