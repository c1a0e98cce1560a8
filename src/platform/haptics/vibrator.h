#pragma once

#include <cstdint>
#include <vector>

namespace zv {

class EventLog;
struct HapticPattern;

/// The device's vibration motor. The stand-in records what it is told under the sink "haptics".
class Vibrator {
 public:
  explicit Vibrator(EventLog& events) : _events(events) {}

  void Init();
  void Vibrate(std::int64_t milliseconds);
  /// Pauses and pulses in turn, repeated from the index `repeat`; -1 plays them once.
  void Vibrate(const std::vector<std::int64_t>& timings, int repeat);
  /// Replaces the pattern that is playing.
  void Play(const HapticPattern& pattern);
  void Cancel();

 private:
  EventLog& _events;
};

}  // namespace zv
