/*
 * Counts the player's purchases, ads and coins and derives attribution events from them.
 * `Initialize` settles the session and runs the day check once itself before subscribing to later
 * day changes. The purchase and ad counters are stored first and then passed to `FirebaseTracker`,
 * so the property carries the new count. An interstitial only arms a pending state, which is sent
 * when play resumes.
 */
#include "analytics/tracking/tracking_service.h"

#include "analytics/attribution/apps_flyer_service.h"
#include "analytics/firebase_tracker.h"
#include "analytics/player_figures.h"
#include "analytics/tracking/tracking_data_repository.h"
#include "core/messenger/world_messenger.h"
#include "core/time/new_day_message.h"
#include "core/time/time_service.h"
#include "playerdata/context/player_data_context.h"

namespace zv {
namespace {

TrackingDataRepository& Data() { return PlayerDataContext::TrackingData(); }

}  // namespace

Task<> TrackingService::Initialize() {
  CheckSession();
  OnNewDay();
  WorldMessenger::Sub<NewDayMessage>(&TrackingService::OnNewDay);
  return BaseService::Initialize();
}

// Moves one step for each call, from None to First to Other, where it stays. A second call in the
// first run would end the First session early.
void TrackingService::CheckSession() {
  if (Data().SessionType() == SessionType::None) {
    Data().SetSessionType(SessionType::First);
  } else if (Data().SessionType() == SessionType::First) {
    Data().SetSessionType(SessionType::Other);
  }
}

void TrackingService::OnNewDay() {
  if (!TimeService::IsOnNewDay(Data().TimeRefresh())) return;
  AppsFlyerService::LogEventDailyOpen();
  // Stores today as the refresh day, which the check above compares against next time.
  Data().NewDay();
}

void TrackingService::AddTotalGoldEarn(int earnCount) { Data().AddTotalGoldEarn(earnCount); }

void TrackingService::IncreaseIAP() {
  const auto& currentLevel = PlayerFigures::Get().currentLevel;
  // A purchase made while no level source is registered is recorded at level 0.
  Data().IncreaseIAP(currentLevel ? currentLevel() : 0);
  FirebaseTracker::UpdateIapCount();
}

void TrackingService::AddIAPRevenue(float price) { Data().AddIAPRevenue(price); }

void TrackingService::MarkClickedIAP() { Data().MarkClickedIAP(); }

void TrackingService::IncreaseRewarded() {
  Data().IncreaseRewarded();
  FirebaseTracker::UpdateRewardedCount();
}

void TrackingService::IncreaseInter() {
  Data().IncreaseInter();
  FirebaseTracker::UpdateInterCount();
  CheckChangeAfInterState();
}

// The second step needs a count of exactly 2 and the first event already sent, so the events keep
// their order.
void TrackingService::CheckChangeAfInterState() {
  if (Data().SessionType() != SessionType::First) return;
  if (Data().GetInterCount() == 1 && Data().AfInterState() == AfInterState::None) {
    Data().SetAfInterState(AfInterState::Pending_Send_First);
  } else if (Data().GetInterCount() == 2 && Data().AfInterState() == AfInterState::Sent_First) {
    Data().SetAfInterState(AfInterState::Pending_Send_Second);
  }
}

void TrackingService::CheckSendAfInterResumeGameplay() {
  if (Data().SessionType() != SessionType::First) return;
  if (Data().AfInterState() == AfInterState::Pending_Send_First) {
    AppsFlyerService::LogInter1ResumeGameplay();
    // Leaving the pending state keeps the next resume from sending the event again.
    Data().SetAfInterState(AfInterState::Sent_First);
  } else if (Data().AfInterState() == AfInterState::Pending_Send_Second) {
    AppsFlyerService::LogInter2ResumeGameplay();
    Data().SetAfInterState(AfInterState::Sent_Second);
  }
}

}  // namespace zv
