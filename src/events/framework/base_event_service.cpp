/*
 * Drives a timed event's seasons from two sides. CheckOpenEvent closes the old season's books and
 * opens a new one, while UpdateInGameTime ticks the open season and notices when it closes. They
 * share _isEventRunning, which remembers whether the last tick saw an open event.
 */
#include "events/framework/base_event_service.h"

#include <algorithm>

#include "campaign/level/campaign_data_repository.h"
#include "campaign/level/campaign_messages.h"
#include "core/messenger/world_messenger.h"
#include "core/time/time_service.h"
#include "core/time/time_update_service.h"
#include "events/framework/event_data_repository.h"
#include "events/framework/old_user_unlock_rule.h"
#include "playerdata/context/player_data_context.h"

namespace zv {
namespace {

// Null for a record without old-user data, so callers must check the result.
IOldUserUnlockData* OldUserDataOf(IEventDataRepository& data) { return dynamic_cast<IOldUserUnlockData*>(&data); }

int CurrentLevel() { return PlayerDataContext::CampaignData().CurrentLevel(); }

}  // namespace

Task<> BaseEventService::Initialize() {
  LoadData();
  OnAfterLoadData();
  // Settled before the first CheckOpenEvent, which begins by asking whether an old user is still
  // pending.
  if (IOldUserUnlockData* oldUser = OldUserDataOf(EventData()); oldUser && !oldUser->IsOldUserChecked()) {
    oldUser->MarkOldUserChecked(true);
  }
  TimeUpdateService::RegisterUpdateInGameTime(this);
  WorldMessenger::Sub<ChangeLevelMessage>(this, &BaseEventService::CheckOpenEvent);
  CheckOpenEvent();
  RegisterEvent();
  return BaseService::Initialize();
}

void BaseEventService::UpdateInGameTime(float deltaTime) {
  if (State() != ServiceState::INITIALIZED) return;
  if (PollForOpen()) CheckOpenEvent();

  if (IsOpenEvent()) {
    _isEventRunning = true;
    OnUpdateEvent(deltaTime);
  } else if (std::exchange(_isEventRunning, false)) {
    OnEventEnded();
  }
}

int BaseEventService::LevelUnlock() const {
  const IOldUserUnlockData* oldUser = OldUserDataOf(EventData());
  return OldUserUnlockRule::GetLevelUnlock(EventConfig().LevelUnlock(), oldUser ? oldUser->OldUserUnlockLevel() : 0);
}

bool BaseEventService::IsUnlock() const {
  // Tests the configured level itself, not the old-user one: -1 locks the event for everybody,
  // even a player whose record says unlocked.
  return EventConfig().LevelUnlock() >= 0 && (CurrentLevel() >= LevelUnlock() || EventData().IsUnlockEvent());
}

TimeSpan BaseEventService::GetTimeRemaining() const {
  // The end may itself be a reading of the clock, so it is taken first.
  const DateTime end = EventEndTime();
  return std::max(end - TimeService::CurrentTime(), TimeSpan::Zero());
}

void BaseEventService::CheckOpenEvent() {
  ResolvePendingOldUser();
  OnCheckOpenEvent();
  if (!IsUnlock() || !CanStartNewSeason()) return;

  const bool wasRunning = _isEventRunning;
  // The order matters: the old season is closed before StartEvent overwrites its record. The
  // running flag is left set, so a season that rolls straight over causes no end on the next tick.
  OnEndEventLastSeason();
  EventData().StartEvent(SeasonStartTime());
  OnNewSeasonEventStarted(wasRunning);
}

void BaseEventService::ResolvePendingOldUser() {
  IOldUserUnlockData* oldUser = OldUserDataOf(EventData());
  const auto* config = dynamic_cast<const IOldUserUnlockConfig*>(&EventConfig());
  if (!oldUser || !oldUser->IsOldUserPending() || !config || config->LevelUnlockOldUser() <= 0) return;

  const int levelUnlock = EventConfig().LevelUnlock();
  // While the event is off or no season is active, the old user stays pending and is looked at
  // again on the next check.
  if (levelUnlock < 0 || !IsActiveEvent()) return;
  oldUser->ResolveOldUser(OldUserUnlockRule::Resolve(CurrentLevel(), levelUnlock, config->LevelUnlockOldUser()));
}

}  // namespace zv
