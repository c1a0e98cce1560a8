#pragma once

#include <cstdint>
#include <vector>

namespace zv {

class EventLog;
class OutsideWorld;
struct HapticPattern;

/// The device's vibration motor. The stand-in records what it is told under the sink "haptics"; told to fail, every
/// call but `Init` throws `ServiceError`, as a phone's vibrator can.
class Vibrator {
 public:
  Vibrator(EventLog& events, const OutsideWorld& world) : _events(events), _world(world) {}

  void Init();
  void Vibrate(std::int64_t milliseconds);
  /// Pauses and pulses in turn, repeated from the index `repeat`; -1 plays them once.
  void Vibrate(const std::vector<std::int64_t>& timings, int repeat);
  /// Replaces the pattern that is playing.
  void Play(const HapticPattern& pattern);
  void Cancel();

 private:
  void RequireMotor() const;

  EventLog& _events;
  const OutsideWorld& _world;
};

}  // namespace zv
