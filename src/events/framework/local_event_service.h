#pragma once

#include "events/framework/base_event_service.h"

namespace zv {

/// An event whose season lasts the configured duration from the moment it was opened. The next may open after the
/// configured interval, at the first `CheckOpenEvent`.
class LocalEventService : public BaseEventService {
 public:
  bool IsActiveEvent() const override;
  DateTime EventEndTime() const override;

 protected:
  bool CanStartNewSeason() const override;
  DateTime SeasonStartTime() const override;
};

}  // namespace zv
