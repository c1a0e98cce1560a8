#pragma once

#include "events/framework/base_player_event_component.h"
#include "playerdata/records/base_data_repository.h"

namespace zv {

/// The part of an event's repository that its seasons run on.
class IEventDataRepository {
 public:
  virtual ~IEventDataRepository() = default;
  virtual bool IsUnlockEvent() const = 0;
  virtual DateTime TimeStartEvent() const = 0;
  virtual DateTime LegacyEventEndTime() const = 0;
  virtual bool IsMigratedLiveOps() const = 0;
  virtual void StartEvent(DateTime start) = 0;
  /// Without a legacy season (`DateTime::MinValue`), the last season's start is forgotten too.
  virtual void SetLiveOpsMigrated(DateTime legacyEndTime) = 0;
};

/// Base of the repository of a record that derives from `BasePlayerEventComponent`.
template <class T>
class EventDataRepository : public BaseDataRepository<T>, public IEventDataRepository {
 public:
  using BaseDataRepository<T>::BaseDataRepository;

  bool IsUnlockEvent() const override { return this->PlayerData().IsUnlockEvent; }
  DateTime TimeStartEvent() const override { return this->PlayerData().TimeStartEvent; }
  DateTime LegacyEventEndTime() const override { return this->PlayerData().LegacyEventEndTime; }
  bool IsMigratedLiveOps() const override { return this->PlayerData().IsMigratedLiveOps; }

  void StartEvent(DateTime start) override {
    this->MutablePlayerData().StartEvent(start);
    this->Save();
  }
  void SetLiveOpsMigrated(DateTime legacyEndTime) override {
    T& record = this->MutablePlayerData();
    record.LegacyEventEndTime = legacyEndTime;
    record.IsMigratedLiveOps = true;
    if (legacyEndTime == DateTime::MinValue()) record.TimeStartEvent = DateTime::MinValue();
    this->Save();
  }
};

}  // namespace zv
