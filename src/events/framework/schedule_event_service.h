#pragma once

#include "events/framework/base_event_service.h"
#include "events/schedule/event_schedule_window.h"

namespace zv {

/// An event with one season for each window of the live-ops schedule. A save that still holds a locally timed season
/// finishes that one first.
class ScheduleEventService : public BaseEventService {
 public:
  virtual LiveOpsEventType EventType() const = 0;
  bool IsActiveEvent() const override;
  DateTime EventEndTime() const override;

 protected:
  void OnAfterLoadData() override { MigrateToLiveOps(); }
  bool CanStartNewSeason() const override;
  DateTime SeasonStartTime() const override;
  bool PollForOpen() const override { return true; }

  bool IsInLegacyEvent() const;
  bool IsNotMigrated() const;
  std::optional<EventWindow> TryGetWindow() const { return EventScheduleWindow::TryGetWindow(EventType()); }

 private:
  void MigrateToLiveOps();
  bool IsOpenByOwnClock() const;
};

}  // namespace zv
