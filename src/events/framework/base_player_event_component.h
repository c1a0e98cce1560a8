#pragma once

#include "events/framework/event_tag.h"
#include "playerdata/records/base_player_component.h"

namespace zv {

/// What the record of every timed event holds.
struct BasePlayerEventComponent : BasePlayerComponent {
  /// The start of the current or last season.
  DateTime TimeStartEvent;
  /// A season has started for this player at some time.
  bool IsUnlockEvent = false;
  /// The end of a season that began before the event followed the schedule.
  DateTime LegacyEventEndTime;
  bool IsMigratedLiveOps = false;

  /// Begins a season. An override calls this first, and then resets its own season's fields.
  virtual void StartEvent(DateTime start) {
    TimeStartEvent = start;
    IsUnlockEvent = true;
  }

  static constexpr auto Fields = FieldsOver<BasePlayerComponent>(
      Field{"TimeStartEvent", &BasePlayerEventComponent::TimeStartEvent}.Cloud(EventTag::TIME_START_EVENT),
      Field{"IsUnlockEvent", &BasePlayerEventComponent::IsUnlockEvent}.Cloud(EventTag::IS_UNLOCK_EVENT),
      Field{"LegacyEventEndTime", &BasePlayerEventComponent::LegacyEventEndTime}.Cloud(EventTag::LEGACY_EVENT_END_TIME),
      Field{"IsMigratedLiveOps", &BasePlayerEventComponent::IsMigratedLiveOps}.Cloud(EventTag::IS_MIGRATED_LIVE_OPS));
};

}  // namespace zv
