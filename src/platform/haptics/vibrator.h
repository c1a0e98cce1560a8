#pragma once

#include <cstdint>

namespace zv {

class EventLog;

/// The device's vibration motor. The stand-in records what it is told under the sink "haptics".
class Vibrator {
 public:
  explicit Vibrator(EventLog& events) : _events(events) {}

  void Init();
  void Vibrate(std::int64_t milliseconds);
  void Cancel();

 private:
  EventLog& _events;
};

}  // namespace zv
