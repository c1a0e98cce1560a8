#pragma once

#include <string>

#include "engine/values/date_time.h"

namespace zv {

/// One entry of the schedule.
struct NotificationData {
  /// The id of its row, in decimal.
  std::string intentData;
  /// In the device's time zone.
  DateTime timeNoti;
  std::string title;
  std::string description;

  /// The same notification at the same moment, whatever its texts.
  friend bool operator==(const NotificationData& a, const NotificationData& b) {
    return a.intentData == b.intentData && a.timeNoti == b.timeNoti;
  }
};

}  // namespace zv
