/*
 * Records each analytics event as it comes, but a user property only when its value differs from
 * the last one.
 */
#include "platform/analytics/analytics_sdk.h"

#include "platform/event_log.h"

namespace zv {

void AnalyticsSdk::LogEvent(std::string_view name, Value params) {
  _events.Record("analytics", name, std::move(params));
}

void AnalyticsSdk::SetUserProperty(std::string_view name, std::string_view value) {
  const auto [property, isNew] = _userProperties.try_emplace(std::string(name));
  // A new entry starts out empty, so without the check on newness a first value that is empty
  // would go unrecorded.
  if (!isNew && property->second == value) return;
  property->second = value;
  _events.Record("user_property", name, Value::Object({{"value", value}}));
}

}  // namespace zv
