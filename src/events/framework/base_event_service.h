#pragma once

#include "core/time/update_modules.h"
#include "engine/values/date_time.h"
#include "events/framework/event_config.h"
#include "events/framework/event_unlock.h"
#include "playerdata/services/base_service.h"

namespace zv {

class IEventDataRepository;

/// The life of a timed event's seasons: it unlocks the event, opens a season when one may start, ticks it in game time
/// and reports its close. An event derives from `ScheduleEventService` or `LocalEventService`, which say where seasons
/// come from, keeps its own typed configuration and repository, and fills in the hooks.
class BaseEventService : public BaseService, public IUpdateInGameTime, public IEventUnlock {
 public:
  Task<> Initialize() override;
  void UpdateInGameTime(float deltaTime) override;

  int LevelUnlock() const override;
  /// A player who once had a season keeps the event, unless it is switched off.
  bool IsUnlock() const override;
  /// A season is running, whether or not this player may take part.
  virtual bool IsActiveEvent() const = 0;
  bool IsOpenEvent() const { return IsUnlock() && IsActiveEvent(); }
  virtual DateTime EventEndTime() const = 0;
  /// Never negative.
  TimeSpan GetTimeRemaining() const;

  /// The only place where a season begins. Runs at the start and on every change of level.
  void CheckOpenEvent();

 protected:
  /// Resolves the configuration, before anything reads it.
  virtual void LoadData() = 0;
  virtual const IEventConfig& EventConfig() const = 0;
  virtual IEventDataRepository& EventData() const = 0;
  virtual void OnAfterLoadData() {}
  /// For the event's own subscriptions.
  virtual void RegisterEvent() {}

  virtual bool CanStartNewSeason() const = 0;
  /// What a season that opens now records as its start.
  virtual DateTime SeasonStartTime() const = 0;
  /// Every tick looks for a new season.
  virtual bool PollForOpen() const { return false; }

  virtual void OnCheckOpenEvent() {}
  /// Closes the books of the season before, while the record still holds it.
  virtual void OnEndEventLastSeason() = 0;
  /// `previousSeasonRolledOver`: the season before was still running, and gets no `OnEventEnded`.
  virtual void OnNewSeasonEventStarted(bool previousSeasonRolledOver) = 0;
  virtual void OnUpdateEvent(float deltaTime) = 0;
  /// Once, for a season that closes while the app runs.
  virtual void OnEventEnded() = 0;

 private:
  void ResolvePendingOldUser();

  bool _isEventRunning = false;
};

}  // namespace zv
