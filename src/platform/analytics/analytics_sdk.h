#pragma once

#include <map>
#include <string>
#include <string_view>

#include "engine/serial/value.h"

namespace zv {

class EventLog;

/// The analytics service's kit. The stand-in records events under the sink "analytics", and each change of a user
/// property under "user_property", as `{"value": TEXT}`.
class AnalyticsSdk {
 public:
  explicit AnalyticsSdk(EventLog& events) : _events(events) {}

  /// `params` is a map of texts, integers and doubles.
  void LogEvent(std::string_view name, Value params = Value::Object());
  void SetUserProperty(std::string_view name, std::string_view value);
  /// Recorded as the property "user_id".
  void SetUserId(std::string_view id) { SetUserProperty("user_id", id); }

 private:
  EventLog& _events;
  std::map<std::string, std::string> _userProperties;
};

}  // namespace zv
