#pragma once

#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>

#include "engine/serial/value.h"
#include "engine/values/enum.h"

namespace zv {

/// A parameter in one of the service's three kinds: a flag becomes 1 or 0, a float a double, and an enumeration its
/// name.
struct EventParam {
  EventParam(std::string_view name, std::string_view text) : name(name), value(text) {}
  EventParam(std::string_view name, std::nullopt_t) : name(name) {}
  EventParam(std::string_view name, std::integral auto number) : name(name), value(static_cast<int64_t>(number)) {}
  EventParam(std::string_view name, std::floating_point auto number) : name(name), value(static_cast<double>(number)) {}
  EventParam(std::string_view name, NamedEnum auto enumerator) : name(name), value(NameOf(enumerator)) {}

  std::string_view name;
  Value value;
};

/// An event as a builder of `FirebaseTracker` puts it together. It holds copies, in the order of adding.
class AnalyticsEvent {
 public:
  explicit AnalyticsEvent(std::string_view name, std::initializer_list<EventParam> params = {});

  void Add(std::initializer_list<EventParam> params);
  void Queue() const { Log(false); }
  /// Ahead of all that are queued.
  void SendAtOnce() const { Log(true); }

 private:
  void Log(bool forcePush) const;

  std::string _name;
  Value _params = Value::Object();
};

}  // namespace zv
